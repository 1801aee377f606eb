// What listing the journal costs: a full ring (191 events, the most its two
// indexes can span) against an empty one, once as lines of text and once into
// the Journal page's memo, offscreen. Not a test; run it by hand:
// build/release/tests/bench/bench_journal
#include "config/CfgImage.h"
#include "config/JournalRing.h"
#include "platform/qt/ExtPageControl.h"
#include "ui/editor/ConfigEditor.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Sound records of every class, kind and code, all 192 of them.
void FillRing(bool full)
{
    StartupReset();
    for (int i = 0; i < mm::JournalRecordCount; ++i) {
        std::uint8_t* r = CfgImage + mm::JournalRecords + mm::JournalRecordSize * i;
        const int month = 1 + i % 12, day = 1 + i % 31, hour = i % 24, minute = i % 60;
        r[0] = std::uint8_t(month << 4 | day >> 1);
        r[1] = std::uint8_t((day & 1) << 7 | hour << 2 | minute >> 4);
        r[2] = std::uint8_t((minute & 0x0F) << 4 | (i & 0x0F));
        r[3] = std::uint8_t(i * 37);
    }
    CfgImage[mm::JournalStartIndex] = full ? 1 : 0;
    CfgImage[mm::JournalEndIndex] = 0;
}

void ListRing(benchmark::State& state)
{
    FillRing(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListJournal());
    state.SetLabel(state.range(0) ? "191 events" : "empty");
}

void FillJournalPage(benchmark::State& state)
{
    FillRing(state.range(0));
    TExtPageControl tabs(nullptr, "ExtPageControl1");
    auto* editor = new ConfigEditor(&tabs, &tabs);
    tabs.AddPage(editor, "editor");
    editor->ShowPage("Journal");
    for (auto _ : state)
        editor->ExtPageControl2Change();
    state.SetLabel(state.range(0) ? "191 events" : "empty");
}

} // namespace

BENCHMARK(ListRing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillJournalPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
