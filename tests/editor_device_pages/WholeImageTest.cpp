#include "config/CfgImage.h"
#include "support/FormFixture.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

// What showing a page may do to a byte: a field that cannot show the stored
// value stores the value it shows instead. Every other byte must stay as it was.
struct Rule {
    int first;
    int stride;
    int count;
    std::function<int(int)> stored;
};

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        // keypad k's assigned partition, field 1..8
        {mm::KeypadRecords, mm::KeypadRecordSize, mm::Keypads, [](int v) { return Clamp(v, 1, 8); }},
        // UART protocol 0..3 and speed index 0..4
        {mm::UartProtocol, 1, 1, [](int v) { return Clamp(v, 0, 3); }},
        {mm::UartSpeedIndex, 1, 1, [](int v) { return Clamp(v, 0, 4); }},
        // output o's function 0..16
        {mm::OutputRecords, mm::OutputRecordSize, mm::Outputs, [](int v) { return Clamp(v, 0, 16); }},
    };
    return rules;
}

int Stored(int offset, int before)
{
    for (const Rule& r : Rules())
        if (offset >= r.first && (offset - r.first) % r.stride == 0 && (offset - r.first) / r.stride < r.count)
            return r.stored(before);
    return before;
}

const char* const Pages[] = {"Keypad", "UART", "Output"};

} // namespace

class WholeImageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    // Shows every item of every page and checks each byte against the rules.
    void sweepAndCheck()
    {
        std::vector<std::uint8_t> before(CfgImage, CfgImage + mm::ImageSize);
        for (const char* page : Pages)
            SweepPage(*f, page);
        for (int i = 0; i < mm::ImageSize; ++i)
            if (CfgImage[i] != Stored(i, before[i]))
                QFAIL(qPrintable(QString("byte %1: %2 became %3").arg(i).arg(before[i]).arg(CfgImage[i])));
    }

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void imageOfFFBytes()
    {
        std::memset(CfgImage, 0xFF, mm::ImageSize);
        sweepAndCheck();
    }

    void randomImages_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void randomImages()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        for (std::uint8_t& b : CfgImage)
            b = std::uint8_t(random());
        sweepAndCheck();
    }

    // Once the pages have been shown every byte lies in range, and showing
    // them again changes nothing.
    void bytesInRangeStayAsTheyAre()
    {
        std::mt19937 random(7);
        for (std::uint8_t& b : CfgImage)
            b = std::uint8_t(random());
        for (const char* page : Pages)
            SweepPage(*f, page);
        for (const char* page : Pages)
            QVERIFY(SweepPage(*f, page).empty());
    }
};

QTEST_MAIN(WholeImageTest)
#include "WholeImageTest.moc"
