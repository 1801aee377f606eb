/*
 * Checks the Timer page, where eight timer rows show their stored on and off times as text and
 * four time fields edit the timer chosen by the selector. The fields lie over the chosen row and
 * write each typed value at once. A value out of range is corrected only when the field is left or
 * filled again, and the row text changes only at the next fill. The page also edits global times
 * at fixed offsets and shows the clock correction byte as a sign and a number of seconds.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"
#include "ui/editor/ConfigEditor.h"

#include <cstring>
#include <memory>

namespace {

// Record of the given timer, counted from 1, each TimerRecordSize bytes long.
std::uint8_t* Record(int timer) { return CfgImage + mm::TimerRecords + mm::TimerRecordSize * (timer - 1); }

// Field names in the order of the first four record bytes: on hour, on minute, off hour, off
// minute.
const char* const TimeFields[] = {"T_On_H", "T_On_M", "T_Off_H", "T_Off_M"};

} // namespace

class TimerPageTest : public EditorPageTest {
    Q_OBJECT

private slots:
    void keypadReturnTimeOfTheClearedImageBecomes15()
    {
        // A cleared image holds 0 here; showing the page replaces it with 15, and clearing the
        // field keeps 15 instead of storing 0.
        QCOMPARE(CfgImage[mm::KeypadReturnTime], 0);
        f->show("Timer", 1);
        QCOMPARE(f->spin("SpinEdit10")->Value(), 15);
        QCOMPARE(CfgImage[mm::KeypadReturnTime], 15);
        TypeInto(f->spin("SpinEdit10"), "");
        QCOMPARE(CfgImage[mm::KeypadReturnTime], 15);
    }

    // The rows show the stored times; the fields correct what they cannot
    // show, and the row shows the correction at the next fill.
    void rowTextsShowStoredTimesAndFieldsClampThem()
    {
        // Timer 2 holds 30:05 on and 123:00 off, both hours beyond 23.
        const std::uint8_t timer2[] = {30, 5, 123, 0};
        std::memcpy(Record(2), timer2, 4);
        f->show("Timer", 1);
        // Row texts pad each number to two digits and print 123 as is.
        QCOMPARE(LabelText(*f, "T_T2"), QString("30 : 05                   123 : 00"));
        QCOMPARE(LabelText(*f, "T_T1"), QString("00 : 00                   00 : 00"));

        StepField(f->editor().SpinEdit1, Qt::Key_Up);
        QCOMPARE(f->spin("T_On_H")->Value(), 23);
        // Filling the fields for timer 2 clamps both hours to 23 and writes them back, while the
        // row text still shows the old times.
        QCOMPARE(f->spin("T_Off_H")->Value(), 23);
        const std::uint8_t clamped[] = {23, 5, 23, 0};
        QCOMPARE(QByteArray((const char*)Record(2), 4), QByteArray((const char*)clamped, 4));
        QCOMPARE(LabelText(*f, "T_T2"), QString("30 : 05                   123 : 00"));

        StepField(f->editor().SpinEdit1, Qt::Key_Up);
        // One more fill, from stepping to timer 3, rebuilds the row text from the clamped record.
        QCOMPARE(LabelText(*f, "T_T2"), QString("23 : 05                   23 : 00"));
    }

    void fieldsEditTheSelectedTimerAndTheRowWaitsForTheNextFill()
    {
        f->show("Timer", 5);
        const char* typed[] = {"7", "45", "22", "59"};
        for (int k = 0; k < 4; ++k)
            TypeInto(f->spin(TimeFields[k]), typed[k]);
        const std::uint8_t stored[] = {7, 45, 22, 59};
        QCOMPARE(QByteArray((const char*)Record(5), 4), QByteArray((const char*)stored, 4));
        // Typed values are stored at once, but row 5's text still shows the times from the last
        // fill.
        QCOMPARE(LabelText(*f, "T_T5"), QString("00 : 00                   00 : 00"));
        TypeInto(f->spin("T_On_M"), "");
        QCOMPARE(Record(5)[1], 0);
        TypeInto(f->spin("T_On_M"), "75");
        QCOMPARE(Record(5)[1], 75);
        LeaveField(f->spin("T_On_M"));
        // 75 is stored as typed and becomes 59 only when the field is left.
        QCOMPARE(Record(5)[1], 59);

        f->show("Timer", 5);
        QCOMPARE(LabelText(*f, "T_T5"), QString("07 : 59                   22 : 59"));
    }

    // Clicking the selector's arrow leaves the field first: the hour typed
    // beyond its range falls back for the timer it was typed for.
    void clickingTheSelectorsArrowLeavesTheFieldForItsOwnTimer()
    {
        // Timer 2's on hour is 4, so showing it must load 4 rather than carry over the typed 30.
        Record(2)[0] = 4;
        f->show("Timer", 3);
        TypeInto(f->spin("T_On_H"), "30");
        ClickArrow(f->editor().SpinEdit1, Qt::DownArrow);
        QCOMPARE(f->editor().SpinEdit1->Value(), 2);
        // The typed 30 is clamped to 23 in timer 3, the timer it was typed for.
        QCOMPARE(Record(3)[0], 23);
        QCOMPARE(Record(2)[0], 4);
        QCOMPARE(f->spin("T_On_H")->Value(), 4);
    }

    void fieldsLieOverTheRowOfTheSelectedTimer()
    {
        for (int timer = 1; timer <= 8; ++timer) {
            f->show("Timer", timer);
            for (const char* field : TimeFields)
                QCOMPARE(f->spin(field)->y(), 40 + 24 * (timer - 1));
        }
        f->show("Timer", 1);
        const int top1 = f->spin("T_Off_M")->y();
        f->show("Timer", 8);
        QCOMPARE(f->spin("T_Off_M")->y() - top1, 168);
        QVERIFY(f->spin("T_On_H")->geometry().intersects(f->find<QLabel>("T_T8")->geometry()));
    }

    void clockCorrectionShowsSignAndSecondsPerDay()
    {
        // The top bit is the sign and the low 7 bits are seconds: 133 = 128 + 5 shows "- 5", and
        // 128 shows "- 0".
        struct {
            int stored;
            QString label;
        } cases[] = {
            {5, "+   5 s./24h."},
            {133, "-   5 s./24h."},
            {128, "-   0 s./24h."},
            {127, "+ 127 s./24h."},
            {0, "+   0 s./24h."},
        };
        for (const auto& c : cases) {
            CfgImage[mm::RtcCorrection] = std::uint8_t(c.stored);
            f->show("Timer", 1);
            QCOMPARE(LabelText(*f, "Label88"), c.label);
            QCOMPARE(CfgImage[mm::RtcCorrection], c.stored);
        }
        TypeInto(f->spin("SpinEdit28"), "");
        QCOMPARE(LabelText(*f, "Label88"), QString("+   0 s./24h."));
        QCOMPARE(CfgImage[mm::RtcCorrection], 0);
        TypeInto(f->spin("SpinEdit28"), "200");
        // 200 = 128 + 72 shows as minus 72 seconds, and the byte keeps 200.
        QCOMPARE(LabelText(*f, "Label88"), QString("-  72 s./24h."));
        QCOMPARE(CfgImage[mm::RtcCorrection], 200);
    }

    void globalTimesAreStoredOnEveryTimer()
    {
        struct {
            const char* field;
            int offset;
        } cases[] = {{"SpinEdit7", mm::EntryTime}, {"SpinEdit8", mm::KeypadAlarmTime},
                     {"SpinEdit9", mm::ZoneRestoreDelay}, {"SpinEdit10", mm::KeypadReturnTime}};
        // These times are global, so the chosen timer (6) does not shift their offsets.
        f->show("Timer", 6);
        for (const auto& c : cases) {
            TypeInto(f->spin(c.field), "200");
            QCOMPARE(CfgImage[c.offset], 200);
        }
        TypeInto(f->spin("SpinEdit7"), "");
        QCOMPARE(CfgImage[mm::EntryTime], 0);
    }

    void captionsOfTheEdition()
    {
        const bool sk = txt::slovak();
        f->show("Timer", 1);
        QCOMPARE(LabelText(*f, "Label24"), QString::fromUtf8(sk ? "Čas. 1" : "Timer 1"));
        QCOMPARE(LabelText(*f, "Label31"), QString::fromUtf8(sk ? "Čas. 8" : "Timer 8"));
        QCOMPARE(LabelText(*f, "Label22"), QString::fromUtf8(sk ? "Zap./Chráni" : "On / ARM"));
        QCOMPARE(LabelText(*f, "Label35"),
                 QString::fromUtf8(sk ? "Čas návratu klávesnice" : "Min. Keypad_PRESS time"));
        QCOMPARE(LabelText(*f, "Label40"), QString::fromUtf8(sk ? "Trvanie poplachu na kláv." : "Keypad  ALARM  time"));
        QCOMPARE(LabelText(*f, "Label36"), QString("sec."));
    }
};

VELOR_QTEST_MAIN(TimerPageTest)
#include "TimerPageTest.moc"
