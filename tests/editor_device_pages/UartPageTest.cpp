/*
 * Checks the UART page: the protocol byte (SpinEdit18, text in Label63), the speed index
 * (SpinEdit19, text in Label64), the GSM disable time (SpinEdit44) and the GSM option bits
 * (UART_1..UART_8). Each is checked against its byte of CfgImage. Out-of-range values are clamped
 * when the page is shown or a field is left, and the clamped value is written back.
 */
#include "support/EditorPageTest.h"
#include "config/CfgImage.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

class UartPageTest : public EditorPageTest {
    Q_OBJECT

private slots:
    // Protocol values above 3 show and store as 3, and speed indexes above 4 as 4. Index 5 does
    // have a text, 9600 bps, but lies beyond the field's range.
    void valueShownWithItsText_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        const int protocol = mm::UartProtocol;
        const int speed = mm::UartSpeedIndex;
        QTest::newRow("not used") << protocol << "SpinEdit18" << "Label63" << 0 << 0 << Sk("Nepoužité", "NOT used");
        QTest::newRow("Qelsor") << protocol << "SpinEdit18" << "Label63" << 1 << 1 << "Qelsor";
        QTest::newRow("GSM") << protocol << "SpinEdit18" << "Label63" << 2 << 2 << "GSM 0707";
        QTest::newRow("GPRS") << protocol << "SpinEdit18" << "Label63" << 3 << 3 << "GPRS";
        QTest::newRow("protocol beyond") << protocol << "SpinEdit18" << "Label63" << 200 << 3 << "GPRS";
        QTest::newRow("300") << speed << "SpinEdit19" << "Label64" << 0 << 0 << "300 bps";
        QTest::newRow("2400") << speed << "SpinEdit19" << "Label64" << 3 << 3 << "2400 bps";
        QTest::newRow("4800") << speed << "SpinEdit19" << "Label64" << 4 << 4 << "4800 bps";
        QTest::newRow("9600 is beyond the field") << speed << "SpinEdit19" << "Label64" << 5 << 4 << "4800 bps";
        QTest::newRow("speed 255") << speed << "SpinEdit19" << "Label64" << 255 << 4 << "4800 bps";
    }
    void valueShownWithItsText()
    {
        QFETCH(int, offset);
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(QString, text);
        CfgImage[offset] = std::uint8_t(stored);
        f->show("UART");
        QCOMPARE(f->spin(field)->Value(), shown);
        QCOMPARE(int(CfgImage[offset]), shown);
        QCOMPARE(LabelText(*f, label), text);
    }

    void typedSpeedIsStoredUntilTheFieldIsLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 has a text") << "5" << "9600 bps";
        QTest::newRow("7 has none") << "7" << "";
    }
    // While the field has focus, a typed speed is stored as typed, showing 5's text or no text for
    // 7. Leaving the field clamps the value to 4 and shows 4800 bps.
    void typedSpeedIsStoredUntilTheFieldIsLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        f->show("UART");
        TypeInto(f->spin("SpinEdit19"), typed);
        QCOMPARE(int(CfgImage[mm::UartSpeedIndex]), typed.toInt());
        QCOMPARE(LabelText(*f, "Label64"), text);
        LeaveField(f->spin("SpinEdit19"));
        QCOMPARE(int(CfgImage[mm::UartSpeedIndex]), 4);
        QCOMPARE(LabelText(*f, "Label64"), QString("4800 bps"));
    }

    // A cleared field stores 0, and the protocol text follows at once. A typed 240 goes straight
    // into the disable time byte.
    void clearedFieldsStoreZero()
    {
        CfgImage[mm::UartProtocol] = 2;
        CfgImage[mm::GsmDisableTime] = 90;
        f->show("UART");
        QCOMPARE(f->spin("SpinEdit44")->Text(), QString("90"));
        f->spin("SpinEdit18")->SetText("");
        f->spin("SpinEdit44")->SetText("");
        QCOMPARE(int(CfgImage[mm::UartProtocol]), 0);
        QCOMPARE(LabelText(*f, "Label63"), Sk("Nepoužité", "NOT used"));
        QCOMPARE(int(CfgImage[mm::GsmDisableTime]), 0);
        TypeInto(f->spin("SpinEdit44"), "240");
        QCOMPARE(int(CfgImage[mm::GsmDisableTime]), 240);
    }

    // UART_n is bit 8 - n of GsmOptions, so 0x81 ticks UART_1 and UART_8. Ticking UART_3 adds 0x20
    // and unticking UART_8 drops 0x01, giving 0xA0.
    void gsmOptionsShowAndComposeTheirByte()
    {
        CfgImage[mm::GsmOptions] = 0x81;
        f->show("UART");
        QVERIFY(f->box("UART_1")->isChecked());
        QVERIFY(f->box("UART_8")->isChecked());
        QVERIFY(!f->box("UART_2")->isChecked());
        QCOMPARE(int(CfgImage[mm::GsmOptions]), 0x81);
        f->box("UART_3")->click();
        f->box("UART_8")->click();
        QCOMPARE(int(CfgImage[mm::GsmOptions]), 0xA0);
    }

    // Refilling the page must move focus to the protocol field's line editor, wherever focus was
    // before.
    void fillingThePageFocusesTheProtocol()
    {
        f->show("UART");
        f->spin("SpinEdit44")->setFocus();
        f->editor().ExtPageControl2Change(); // the refresh after a read or a file load
        QCOMPARE(QApplication::focusWidget(), f->spin("SpinEdit18")->editor());
    }

    // Sk picks the text of the edition under test; the unit label reads the same in both editions.
    void textsOfTheEdition()
    {
        f->show("UART");
        QCOMPARE(LabelText(*f, "Label62"), Sk("Komunikačný protokol", "Communication protocol"));
        QCOMPARE(LabelText(*f, "Label65"), Sk("Prenosová rýchlosť", "Local communication speed"));
        QCOMPARE(LabelText(*f, "Label179"), Sk("Čas blokovania GSM", "GSM disable time"));
        QCOMPARE(LabelText(*f, "Label180"), QString("min."));
        QCOMPARE(f->find<QGroupBox>("UART_Option")->title(), Sk("  Parametre  GSM  ", "  Parameters for GSM  "));
        QCOMPARE(f->box("UART_1")->text(), Sk("\"Multi Alarm\" protokol  (nie \"Single Alarm\")",
                                              "\"Multi ALARM\" mode (not \"Single ALARM\")"));
        QCOMPARE(f->box("UART_6")->text(), Sk("Blokovanie diaľkovej zmeny užívateľskych kódov",
                                              "Disable remote change user PIN's"));
    }
};

VELOR_QTEST_MAIN(UartPageTest)
#include "UartPageTest.moc"
