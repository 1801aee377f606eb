#include "ui/editor/pages/TimerPage.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/TimerPageTexts.h"
#include "ui/editor/Bindings.h"
#include "ui/editor/MaskStrip.h"

#include <QLabel>

namespace {

// Row n's text stands at RowTop(n) + 6; the fields of the selected timer at
// RowTop(t), over its text.
constexpr int RowX = 74;
int RowTop(int timer) { return 40 + 24 * (timer - 1); }

// The row text is in the mark font. The four fields of a timer: the byte each
// edits, its range, and the character of the row text where its number stands.
struct TimeField {
    const char* name;
    int byte;
    int max;
    int column;
};
constexpr TimeField TimeFields[4] = {
    {"T_On_H", mm::timer::OnHour, 23, 0},
    {"T_On_M", mm::timer::OnMinute, 59, 5},
    {"T_Off_H", mm::timer::OffHour, 23, 26},
    {"T_Off_M", mm::timer::OffMinute, 59, 31},
};

// "HH : MM", 19 spaces, "HH : MM"; a number below 10 gets a leading 0, a
// larger one shows all its digits.
QString TimerRowText(const std::uint8_t* record)
{
    using namespace mm::timer;
    return QString::asprintf("%02d : %02d%19s%02d : %02d", record[OnHour], record[OnMinute], "",
                             record[OffHour], record[OffMinute]);
}

} // namespace

TimerPage::TimerPage(ConfigEditor& editor)
    : EditorPage(editor, "Timer", mm::Timers)
{
}

void TimerPage::BuildControls()
{
    const auto& t = txt::timerPageTexts();

    NewLabel(this, "Label22", Q(t.Label22), RowX - 4, 20);
    NewLabel(this, "Label23", Q(t.Label23), RowX + MarkCharWidth * TimeFields[2].column - 4, 20);
    for (int n = 1; n <= mm::Timers; ++n) {
        NewLabel(this, QString("Label%1").arg(23 + n), Q(t.Timer[n - 1]), 8, RowTop(n) + 4);
        QLabel* row = NewMarkLabel(this, QString("T_T%1").arg(n), QString(), RowX, RowTop(n) + 6);
        row->setFixedWidth(MarkCharWidth * 36);
        rowTexts_[n - 1] = row;
    }

    TSpinEdit** fields[4] = {&T_On_H, &T_On_M, &T_Off_H, &T_Off_M};
    for (int k = 0; k < 4; ++k) {
        const TimeField& spec = TimeFields[k];
        TSpinEdit* field =
            NewSpinEdit(this, spec.name, 0, spec.max, RowX + MarkCharWidth * spec.column - 5, RowTop(1), 2);
        field->resize(34, field->height());
        *fields[k] = field;
        times_[k] = new SpinByte(field, ItemAddress(mm::TimerRecords + spec.byte, mm::TimerRecordSize));
    }

    // The global times.
    const int labelX = 326;
    const int fieldX = 474;
    const int unitX = 526;
    auto globalTime = [&](const char* label, const char* caption, const char* name, int min, int y,
                          const char* unit, int offset) {
        NewLabel(this, label, Q(caption), labelX, y + 3);
        TSpinEdit* field = NewSpinEdit(this, name, min, 255, fieldX, y, 3);
        NewLabel(this, unit, Q(t.Seconds), unitX, y + 3);
        return new SpinByte(field, Fixed(offset));
    };
    entryTime_ = globalTime("Label39", t.Label39, "SpinEdit7", 0, 40, "Label42", mm::EntryTime);
    alarmTime_ = globalTime("Label40", t.Label40, "SpinEdit8", 0, 68, "Label43", mm::KeypadAlarmTime);
    restoreDelay_ = globalTime("Label41", t.Label41, "SpinEdit9", 0, 96, "Label44", mm::ZoneRestoreDelay);
    returnTime_ = globalTime("Label35", t.Label35, "SpinEdit10", 15, 124, "Label36", mm::KeypadReturnTime);

    NewLabel(this, "Label87", Q(t.Label87), labelX, 167);
    TSpinEdit* rtc = NewSpinEdit(this, "SpinEdit28", 0, 255, fieldX, 164, 3);
    Label88 = NewMarkLabel(this, "Label88", QString(), fieldX, 192);
    Label88->setFixedWidth(MarkCharWidth * 14);
    rtcCorrection_ = new SpinByte(rtc, Fixed(mm::RtcCorrection),
                                  [this](int value, bool empty) { SpinEdit28Change(value, empty); });
}

// The clock correction: bit 7 set corrects the clock backwards, bits 0..6 are
// the seconds per day.
void TimerPage::SpinEdit28Change(int value, bool empty)
{
    const int v = empty ? 0 : value;
    Label88->setText(QString::asprintf("%s%3d", v & 0x80 ? "- " : "+ ", v & 0x7F)
                     + Q(txt::timerPageTexts().PerDay));
}

void TimerPage::ShowTimerRows()
{
    for (int n = 1; n <= mm::Timers; ++n)
        rowTexts_[n - 1]->setText(TimerRowText(CfgImage + mm::TimerRecords + mm::TimerRecordSize * (n - 1)));
}

void TimerPage::FillTimerPage()
{
    if (!ItemInRange())
        return;
    const int timer = Item();
    for (SpinByte* global : {entryTime_, alarmTime_, restoreDelay_, returnTime_, rtcCorrection_})
        global->Fill();
    // The rows show what is stored, also a time the fields cannot show; the
    // fields' corrections appear in the rows at the next fill.
    ShowTimerRows();
    for (SpinByte* time : times_) {
        time->Fill();
        time->Field()->move(time->Field()->x(), RowTop(timer));
    }
    for (SpinByte* global : {entryTime_, alarmTime_, restoreDelay_, returnTime_, rtcCorrection_})
        global->Store();
    for (SpinByte* time : times_)
        time->Store();
}
