// The modem wait window offscreen, in both editions: its caption, the book
// that turns while it is open, and "&STOP", Esc and the close box closing it.
#include "controls/Animated.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"
#include "text/ModemTexts.h"
#include "ui/FormDownload.h"

#include <QPushButton>
#include <QImage>
#include <QTest>

class WaitWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theBookTurnsFromTheEditionsFrame()
    {
        TFormDownload window;
        QCOMPARE(window.objectName(), QString("FormDownload"));
        QCOMPARE(window.windowTitle(), txt::slovak() ? QString("Moment ...") : QString("Please wait ..."));
        QCOMPARE(window.size(), QSize(161, 105));

        auto* book = window.findChild<TAnimated*>("Animated1");
        QVERIFY(book);
        QCOMPARE(book->geometry(), QRect(64, 16, 36, 36));
        QCOMPARE(book->BitMap().size(), QSize(180, 36));
        QCOMPARE(book->FrameCount(), 5);
        QCOMPARE(book->Frame(), txt::slovak() ? 1 : 2);
        QCOMPARE(book->Interval(), 200);
        QVERIFY(book->Playing());
        QVERIFY(book->Loop());
        QCOMPARE(book->TransparentColor(), QColor(128, 128, 0));
        // the olive around the book shows as the window's colour
        const QImage shown = book->grab().toImage();
        QCOMPARE(shown.pixel(0, 0), book->palette().color(book->backgroundRole()).rgb());

        // the first turn goes on to the next frame; it comes after 200 ms, or
        // seconds later on a busy machine, when the book may have turned on
        // since
        const int first = book->Frame();
        QList<int> turnedTo;
        connect(book, &TAnimated::OnChangeFrame, [&] { turnedTo << book->Frame(); });
        QTRY_VERIFY_WITH_TIMEOUT(!turnedTo.isEmpty(), 60000);
        QCOMPARE(turnedTo.first(), (first + 1) % 5);
    }

    void stopEscAndTheCloseBoxCloseIt()
    {
        TFormDownload window;
        auto* stop = window.findChild<QPushButton*>("TFormDownload.BitBtn1");
        QVERIFY(stop);
        QCOMPARE(stop->text(), QString("&STOP"));
        window.open();
        QVERIFY(window.isVisible());
        stop->click();
        QVERIFY(!window.isVisible());

        window.open();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());

        window.open();
        window.close();
        QVERIFY(!window.isVisible());
    }
};

VELOR_QTEST_MAIN(WaitWindowTest)
#include "WaitWindowTest.moc"
