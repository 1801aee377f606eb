// The frame-strip animation offscreen: which frame a value shows, when the
// frame change is told, playing once forwards and backwards, an interval
// that starts it late, and what it paints.
#include "controls/Animated.h"
#include "support/QtTestMain.h"

#include <QSignalSpy>
#include <QImage>
#include <QTest>

namespace {

// A strip of frames of 4 x 3 pixels, frame k filled with the grey k * 40,
// with one olive pixel in its top-left corner.
QImage Strip(int frames)
{
    QImage strip(4 * frames, 3, QImage::Format_RGB32);
    for (int k = 0; k < frames; ++k)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                strip.setPixel(4 * k + x, y, qRgb(k * 40, k * 40, k * 40));
    for (int k = 0; k < frames; ++k)
        strip.setPixel(4 * k, 0, qRgb(128, 128, 0));
    return strip;
}

// A few frames come within milliseconds, or seconds on a busy machine; an
// animation that has not shown them in a minute never will.
constexpr int Patience = 60000;

// The frames told by OnChangeFrame.
struct FrameLog {
    explicit FrameLog(TAnimated& a)
    {
        QObject::connect(&a, &TAnimated::OnChangeFrame, [this, &a] { frames.push_back(a.Frame()); });
    }
    QList<int> frames;
};

} // namespace

class AnimatedTest : public QObject {
    Q_OBJECT

private slots:
    void aFrameValueIsTakenModuloTheCountAndToldOnlyWhenItChanges()
    {
        TAnimated a;
        a.SetFrameCount(5);
        FrameLog log(a);
        const struct {
            int set;
            int shown;
        } cases[] = {{-1, 4}, {7, 2}, {2, 2}, {0, 0}, {5, 0}, {-7, 4}};
        for (const auto& c : cases) {
            a.SetFrame(c.set);
            QCOMPARE(a.Frame(), c.shown);
        }
        QCOMPARE(log.frames, (QList<int>{4, 2, 0, 4}));

        a.SetFrameCount(0);
        QCOMPARE(a.FrameCount(), 1);
    }

    void withoutLoopItPlaysOnceAndStops_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("forwards") << false << QList<int>{1, 2, 3, 4};
        QTest::newRow("backwards, wrapping first") << true << QList<int>{4, 3, 2, 1, 0};
    }
    void withoutLoopItPlaysOnceAndStops()
    {
        QFETCH(bool, reverse);
        QFETCH(QList<int>, frames);
        TAnimated a;
        a.SetFrameCount(5);
        a.SetLoop(false);
        a.SetReverse(reverse);
        a.SetInterval(5);
        FrameLog log(a);
        a.SetPlay(true);
        QVERIFY(a.Playing());
        QTRY_VERIFY_WITH_TIMEOUT(!a.Playing(), Patience);
        QVERIFY(!a.Play());
        QCOMPARE(log.frames, frames);
        QTest::qWait(30);
        QCOMPARE(log.frames, frames); // the last frame stays
    }

    void aLoopRunsOnAndAnIntervalOfZeroHoldsItStill()
    {
        TAnimated a;
        a.SetFrameCount(3);
        FrameLog log(a);
        a.SetPlay(true);
        QVERIFY(!a.Playing());
        QTest::qWait(30);
        QVERIFY(log.frames.isEmpty());

        a.SetInterval(100);
        QVERIFY(a.Playing());
        QTRY_VERIFY_WITH_TIMEOUT(log.frames.size() >= 1, Patience);
        a.SetInterval(5);
        QTRY_VERIFY_WITH_TIMEOUT(log.frames.size() >= 5, Patience);
        QCOMPARE(log.frames.mid(0, 5), (QList<int>{1, 2, 0, 1, 2}));
        QVERIFY(a.Play());

        a.SetPlay(false);
        QVERIFY(!a.Playing());
        const auto stopped = log.frames.size();
        QTest::qWait(30);
        QCOMPARE(log.frames.size(), stopped);
    }

    void anEmptyStripIsAWhiteSquare()
    {
        TAnimated a;
        QCOMPARE(a.size(), QSize(30, 30));
        a.SetBitMap(QImage());
        QCOMPARE(a.height(), 30);
        const QImage shown = a.grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
    }

    void theFrameIsPaintedWithItsTransparentColourAsTheBackground()
    {
        TAnimated a;
        a.resize(4, 30);
        a.SetBitMap(Strip(3));
        QCOMPARE(a.size(), QSize(4, 3)); // as high as the strip
        a.SetFrameCount(3);
        a.SetFrame(2);
        QPalette p = a.palette();
        p.setColor(a.backgroundRole(), qRgb(10, 20, 30));
        a.setPalette(p);

        QImage shown = a.grab().toImage();
        QCOMPARE(shown.pixel(0, 0), qRgb(128, 128, 0)); // no transparent colour yet
        QCOMPARE(shown.pixel(3, 2), qRgb(80, 80, 80));

        a.SetTransparentColor(QColor(128, 128, 0));
        shown = a.grab().toImage();
        QCOMPARE(shown.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(shown.pixel(1, 0), qRgb(80, 80, 80));
    }
};

VELOR_QTEST_MAIN(AnimatedTest)
#include "AnimatedTest.moc"
