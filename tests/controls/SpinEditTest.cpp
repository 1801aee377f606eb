/*
 * Tests TSpinEdit, a text field whose Value is read from its text and which is built with a
 * minimum and a maximum. A minimum equal to the maximum means no range. It also tests the SpinByte
 * and BitBoxes bindings, which copy controls into bytes of CfgImage. Arrow keys and focus changes
 * are driven through a shown, active window so the key and focus events arrive.
 */
#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"
#include "support/QtTestMain.h"
#include "ui/editor/Bindings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    // Value parses the text and falls back to the minimum when the text is no number, such as ""
    // or "-". It does not clamp, so 9 and 42 come back as typed. SetValue clamps, turning 0 into 6
    // and 300 into 8.
    void valueIsTheTextAndOnlySettingClamps()
    {
        TSpinEdit field(nullptr, "f", 6, 8, 7);
        QSignalSpy changes(&field, &TSpinEdit::Change);
        struct Case {
            QString text;
            int value;
        } cases[] = {{"7", 7}, {"9", 9}, {"", 6}, {"-", 6}, {"42", 42}};
        for (const auto& c : cases) {
            field.SetText(c.text);
            QCOMPARE(field.Value(), c.value);
        }
        field.SetValue(0);
        QCOMPARE(field.Text(), QString("6"));
        field.SetValue(300);
        QCOMPARE(field.Text(), QString("8"));
        const int before = changes.count();
        field.SetValue(8);
        QCOMPARE(changes.count(), before); // the same text raises no change

        // With the minimum equal to the maximum there is no range, so 9 is kept.
        TSpinEdit fixed(nullptr, "g", 5, 5, 5);
        fixed.SetValue(9);
        QCOMPARE(fixed.Value(), 9);
    }

    void arrowsStopAtTheBoundsAndLeavingTheFieldFallsBack()
    {
        QWidget window;
        auto* field = new TSpinEdit(&window, "f", 0, 3, 2);
        auto* other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        // Five steps up from 2 stop at the maximum 3; five steps down stop at 0.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(field->editor(), Qt::Key_Up);
        QCOMPARE(field->Value(), 3);
        for (int i = 0; i < 5; ++i)
            field->StepDown();
        QCOMPARE(field->Value(), 0);

        field->editor()->selectAll();
        // The x is refused as it is typed. The 7 stays until focus leaves, then it is pulled back
        // to the maximum 3.
        QTest::keyClicks(field->editor(), "7x");
        QCOMPARE(field->Text(), QString("7"));
        other->setFocus();
        QCOMPARE(field->Text(), QString("3"));
    }

    // Stepping stops at the ends of the range, and a field without one (minimum
    // equal to maximum) at the ends of int.
    void steppingStopsAtTheLimits()
    {
        struct Case {
            int min, max;
            const char* typed;
            bool up;
            const char* shown;
        } cases[] = {
            {0, 0, "2147483647", true, "2147483647"},   {0, 0, "-2147483648", false, "-2147483648"},
            {0, 0, "2147483646", true, "2147483647"},   {0, 0, "-2147483647", false, "-2147483648"},
            {-5, 5, "5", true, "5"},                    {-5, 5, "-5", false, "-5"},
            {1, 99, "2147483647", true, "99"},          {1, 99, "-2147483648", false, "1"},
        };
        // A step clamps typed text that is outside the range, so 2147483647 stepped up in 1..99
        // shows 99. Without a range, stepping stops at the ends of int instead of wrapping.
        for (const auto& c : cases) {
            TSpinEdit field(nullptr, "f", c.min, c.max);
            field.SetText(c.typed);
            c.up ? field.StepUp() : field.StepDown();
            QCOMPARE(field.Text(), QString(c.shown));
        }
    }

    void bindingsStoreWhatTheControlsShow()
    {
        TSpinEdit field(nullptr, "f", 1, 255, 1);
        CfgImage[100] = 0;
        int labelled = -1;
        // The getter names CfgImage offset 100. The callback gets the full value, or its empty
        // flag when the field is blank.
        SpinByte byte(&field, [] { return 100; }, [&](int v, bool empty) { labelled = empty ? -2 : v; });
        field.SetText("300");
        // Only the low byte is stored, 300 & 0xFF being 44, while the callback sees 300.
        QCOMPARE(CfgImage[100], 300 & 0xFF);
        QCOMPARE(labelled, 300);
        // A blank field stores the minimum, 1.
        field.SetText("");
        QCOMPARE(CfgImage[100], 1);
        QCOMPARE(labelled, -2);
        CfgImage[100] = 0;
        // Fill reads 0 from the image, shows it clamped to the minimum 1, and writes that 1 back.
        byte.Fill();
        QCOMPARE(field.Text(), QString("1"));
        QCOMPARE(CfgImage[100], 1);

        std::array<QCheckBox*, 8> boxes{};
        for (auto& b : boxes)
            b = new QCheckBox(&field);
        // 0xA5 has bits 7, 5, 2 and 0 set. Box 1 stands for bit 6, since only 0xA5 | 0x40 gives
        // 0xE5.
        CfgImage[101] = 0xA5;
        BitBoxes bits(boxes, [] { return 101; });
        bits.Fill();
        QCOMPARE(CfgImage[101], 0xA5);
        QVERIFY(boxes[0]->isChecked() && !boxes[1]->isChecked() && boxes[7]->isChecked());
        boxes[1]->setChecked(true);
        QCOMPARE(CfgImage[101], 0xE5);
    }
};

VELOR_QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
