#include "support/EditorPageTest.h"

#include "platform/qt/ExtPageControl.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/pages/PhonePage.h"

#include <QPushButton>

namespace {

PhonePage& Phone(FormFixture& f) { return *static_cast<PhonePage*>(f.editor().Page("Phone")); }

// Shows the telephone-line page on one of its sub-tabs.
void ShowLine(FormFixture& f, const char* subTab, int item = 1)
{
    PhonePage& page = Phone(f);
    f.editor().SpinEdit1->SetValue(item);
    page.ExtPageControl4->SetActivePage(page.findChild<QWidget*>(subTab));
    f.editor().ShowPage("Phone");
    f.editor().ExtPageControl2Change();
}

} // namespace

// Every test starts with a fresh main window, shown and active, whose editor
// shows the telephone-line page as a settings file with "PhoneTab" set would.
class PhonePageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(ShowWindow(*f));
        f->editor().SetPhonePageShown(true);
    }
    void cleanup() { f.reset(); }

    void modemButtonsStandOnTheModemSubTabOnly()
    {
        const char* subTabs[] = {"LineOptions", "LineVoiceCall", "LineDataCall",
                                 "LinePhoneNumber", "LineDataCodes", "LineModem"};
        for (const char* subTab : subTabs) {
            ShowLine(*f, subTab);
            const bool modem = QString(subTab) == "LineModem";
            for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn15"})
                QCOMPARE(f->find<QPushButton>(name)->isVisible(), modem);
        }
        QCOMPARE(f->find<QPushButton>("BitBtn1")->text(), Sk("Čítanie", "Read"));
        QCOMPARE(f->find<QPushButton>("BitBtn2")->text(), Sk("Zápis", "Write"));
        QCOMPARE(f->find<QPushButton>("BitBtn15")->text(),
                 Sk("Nastavenie Čas && Dátum", "Sychronize Time && Date"));
    }
};

QTEST_MAIN(PhonePageTest)
#include "PhonePageTest.moc"
