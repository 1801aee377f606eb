// Message boxes as a window manager shows them: the standard buttons in the
// edition's language, and room for the whole title.
#include "platform/qt/MessageBox.h"
#include "platform/qt/QtTranslations.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using platform::MsgButtons;

struct ShownBox {
    QStringList buttons; // without their accelerator marks, sorted
    int width = 0;
};

// Shows a real box (no test hook is set here) and reads it while it is open.
ShownBox ShowBox(const QString& title, MsgButtons buttons)
{
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text().remove('&');
        shown.buttons.sort();
        shown.width = box->width();
        box->buttons().first()->click();
    });
    platform::MessageBox(nullptr, "?", title, buttons);
    return shown;
}

bool Slovak() { return txt::edition().language == txt::Language::Slovak; }

} // namespace

class DialogFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, while no translation is loaded yet.
    void missingTranslationsKeepQtsEnglish()
    {
        QVERIFY(!platform::LoadQtTranslations("xx"));
        QCOMPARE(ShowBox("VELOR", MsgButtons::OkCancel).buttons, QStringList({"Cancel", "OK"}));
    }

    void standardButtonsSpeakTheEditionsLanguage_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        const bool sk = Slovak();
        QTest::newRow("OK") << int(MsgButtons::Ok) << QStringList{"OK"};
        QTest::newRow("OK, Cancel") << int(MsgButtons::OkCancel)
                                    << (sk ? QStringList{"OK", "Zrušiť"} : QStringList{"Cancel", "OK"});
        QTest::newRow("Yes, No, Cancel") << int(MsgButtons::YesNoCancel)
                                         << (sk ? QStringList{"Nie", "Zrušiť", "Áno"} : QStringList{"Cancel", "No", "Yes"});
    }
    void standardButtonsSpeakTheEditionsLanguage()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        // as the program's start loads them
        platform::LoadQtTranslations(txt::edition().qtLanguage);
        QCOMPARE(ShowBox("VELOR", MsgButtons(buttons)).buttons, texts);
    }

    // The title in a bold title-bar font with room for three border buttons of
    // 24 pixels fits; a box sized by its one-character text alone would not.
    void boxIsWideEnoughForItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << "VELOR";
        QTest::newRow("new installation") << (Slovak() ? "VELOR - Nová inštalácia" : "VELOR - New installation");
        QTest::newRow("long") << "VELOR - Chyba pri načítavaní konfiguračného súboru";
    }
    void boxIsWideEnoughForItsTitle()
    {
        QFETCH(QString, title);
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 3 * 24;
        const int width = ShowBox(title, MsgButtons::Ok).width;
        QVERIFY2(width >= needed, qPrintable(QString("%1 pixels for a title of %2").arg(width).arg(needed)));
    }
};

VELOR_QTEST_MAIN(DialogFrameTest)
#include "DialogFrameTest.moc"
