// The File and User menus of a real main window, offscreen: message boxes and
// file dialogs answered through their hooks, the log-in and administration
// dialogs driven by their component names as a person would use them.
#include "ConfigFixtures.h"
#include "FileSizeLimit.h"

#include "config/CfgImage.h"
#include "config/Users.h"
#include "config/qt/Admin.h"
#include "config/qt/UserPsw.h"
#include "platform/SafeFile.h"
#include "platform/VolumeSerial.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/SpinEdit.h"
#include "support/HangGuard.h"
#include "support/QtTestMain.h"
#include "support/TempWinDir.h"
#include "text/ConfigTexts.h"
#include "text/Edition.h"
#include "ui/MainWindow.h"
#include "ui/ObjectTab.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <sys/stat.h>

using platform::MsgResult;

namespace {

// Builds a QString from UTF-8 bytes, the encoding of the Slovak and other non-ASCII literals in
// this file.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Shorthand for the shared table of configuration texts, so expected box texts come from the same
// table the code under test uses.
const txt::ConfigTexts& T() { return txt::configTexts(); }

// Steps to take on modal dialogs, in order, each as soon as a dialog of its
// name is the active modal widget. A dialog no step waits for is closed and
// counted, so a wrong turn fails the test instead of hanging it.
class ModalScript : public QObject {
public:
    // The 5 ms timer also fires inside the nested event loop of a modal dialog's exec(). That is
    // how steps run while a triggered action is still blocked on its dialog: Trigger returns only
    // once a step has closed the dialog.
    ModalScript()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
        timer_.start();
    }

    // Steps must be queued before the action that opens the dialog, since that action does not
    // return until the dialog is closed. The order of Then calls is the order in which dialogs
    // must appear.
    void Then(const QString& dialog, std::function<void(QDialog*)> step)
    {
        steps_.push_back({dialog, std::move(step)});
    }

    // True once every queued step has run. cleanup checks it, so a dialog the test waited for that
    // never appeared fails the test.
    bool Done() const { return steps_.empty(); }
    // Object names of dialogs rejected because no step was queued for them, or because the next
    // step expects another name.
    QStringList unexpected;

private:
    // One dialog can take several steps on successive ticks while it stays open. For example, a
    // ThenSave step leaves TAdmin open, and the following ThenClose step runs on it at a later
    // tick.
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (steps_.empty() || steps_.front().first != dialog->objectName()) {
            unexpected << dialog->objectName();
            // Rejecting ends the surprise dialog's exec loop, so the test goes on and fails in
            // cleanup instead of waiting forever.
            dialog->reject();
            return;
        }
        // The step is moved out and popped before it runs. If the step spins an event loop and
        // Poll fires again inside it, the step cannot run a second time.
        auto step = std::move(steps_.front().second);
        steps_.pop_front();
        step(dialog);
    }

    QTimer timer_;
    // Pairs of an expected dialog object name and the action to take on it, consumed from the
    // front.
    std::deque<std::pair<QString, std::function<void(QDialog*)>>> steps_;
};

// Looks up a descendant by object name; findChild searches recursively by default. A missing
// component aborts with its name instead of dereferencing null.
template <class T> T* Child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no component %s", name);
    return found;
}

} // namespace

// init and cleanup give each test slot a fresh folder, form, script and set of hooks, so no log-in
// or file carries over between tests.
class DialogFlowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWinDir> dir;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<ModalScript> script;
    // Every message box the code under test asked for, in order, with its title, text, buttons,
    // icon and default button.
    QList<platform::MessageBoxCall> boxes;
    std::deque<MsgResult> answers; // OK when none is left
    // Every file dialog asked for, with its kind, object name, flags, filter and default suffix.
    QList<platform::FileDialogCall> fileDialogs;
    std::deque<QString> chosenFiles; // cancelled when none is left
    // The volume serial the hook reports. An empty optional makes registration report coded mode
    // disabled without asking for a password, as withoutFixedDiskOrFolderThereIsNoCodedMode shows.
    std::optional<std::uint32_t> serial = 0x5EED1234;

    // Finds the menu action by object name and triggers it synchronously. If the action opens a
    // modal dialog, this returns only after the script has closed it.
    void Trigger(const char* action) { Child<QAction>(form.get(), action)->trigger(); }

    // The expected window title: the form's prefix followed by the part that names who is logged
    // in.
    QString Caption(const QString& suffix) const { return form->TitlePrefix + suffix; }

    // One log-in through the User menu with this password.
    void Register(const QString& password)
    {
        // BitBtn1 is the dialog's OK button. thePasswordDialog checks that it is the default
        // button.
        script->Then("TUserPsw", [password](QDialog* d) {
            Child<QLineEdit>(d, "Edit1")->setText(password);
            Child<QPushButton>(d, "BitBtn1")->click();
        });
        Trigger("Registration");
    }

    // The administration dialog's save of a new password and hint, both
    // confirmations answered with OK.
    void ThenSave(const QString& password, const QString& hint, int user = -1)
    {
        script->Then("TAdmin", [this, password, hint, user](QDialog* d) {
            // A negative user, the default, leaves the spin edit on whatever record the dialog
            // opened with.
            if (user >= 0)
                Child<TSpinEdit>(d, "SpinEdit1")->SetValue(user);
            Child<QLineEdit>(d, "Edit1")->setText(password);
            Child<QLineEdit>(d, "Edit2")->setText(password);
            Child<QLineEdit>(d, "Edit3")->setText(hint);
            // The answers are set at click time, not when the step is queued. The hook consumes
            // answers in order from any box, so earlier boxes cannot use these up.
            answers = {MsgResult::Ok, MsgResult::Ok};
            Child<QPushButton>(d, "BitBtn2")->click();
        });
    }

    void ThenClose()
    {
        // Queued after a ThenSave, this runs on the same still-open dialog at a later tick and
        // closes it with BitBtn1.
        script->Then("TAdmin", [](QDialog* d) { Child<QPushButton>(d, "BitBtn1")->click(); });
    }

    // Puts the local link into a process, to see whether the page refresh ran.
    void StartProcess() { form->Link.LinkState = 100; }
    // Only a return to 0 counts as a refresh. The 100 left by StartProcess, or any other value,
    // means the refresh did not run.
    bool Refreshed() const { return form->Link.LinkState == 0; }

    // Queues the path for the file dialog hook, then uses Save2. The returned path is used to read
    // the file back or build expected texts. The file may be absent if the save was refused or
    // failed.
    QString Saved(const std::string& name)
    {
        chosenFiles.push_back(QString::fromStdString(dir->file(name)));
        Trigger("Save2");
        return QString::fromStdString(dir->file(name));
    }

    // Same as Saved, but through Loa1 and the open dialog.
    void Load(const std::string& name)
    {
        chosenFiles.push_back(QString::fromStdString(dir->file(name)));
        Trigger("Loa1");
    }

    // Box texts alone, in order, so a test can compare the whole sequence in one comparison.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& b : boxes)
            texts << b.text;
        return texts;
    }

private slots:
    void init()
    {
        dir = std::make_unique<TempWinDir>();
        // Points the Communication Dir setting at the temporary folder. The users file q_link.use
        // is then created and read there, where the tests look for it.
        TempWinDir::write(dir->file("q_link.ini"), "[Communication]\nDir=" + dir->path() + "\n");
        // These globals hold log-in state and the users table outside the form, so they must be
        // reset by hand before a new form is built.
        UserTable = {};
        LoginState = {};
        CodedModeEnabled = false;
        boxes.clear();
        answers.clear();
        fileDialogs.clear();
        chosenFiles.clear();
        serial = 0x5EED1234;
        // Hooks are installed before the form is constructed, so any box or file dialog asked for
        // during construction is recorded and answered too.
        platform::SetMessageBoxHook([this](const platform::MessageBoxCall& call) {
            boxes.append(call);
            if (answers.empty())
                return MsgResult::Ok;
            const MsgResult answer = answers.front();
            answers.pop_front();
            return answer;
        });
        platform::SetFileDialogHook([this](const platform::FileDialogCall& call) {
            fileDialogs.append(call);
            if (chosenFiles.empty())
                return QString();
            const QString file = chosenFiles.front();
            chosenFiles.pop_front();
            return file;
        });
        platform::SetVolumeSerialHook([this] { return serial; });
        form = std::make_unique<TForm1>();
        // Stops the form's own timer right after construction, so its ticks cannot interleave with
        // the steps run inside modal loops.
        form->Timer1->stop();
        script = std::make_unique<ModalScript>();
    }

    void cleanup()
    {
        // Both checks run before tear-down. The script is reset before the form so polling stops
        // first, and the hooks are cleared only after the form is gone, so anything shown during
        // its destruction still goes through them.
        QVERIFY2(script->unexpected.isEmpty(), qPrintable("unexpected dialogs: " + script->unexpected.join(", ")));
        QVERIFY2(script->Done(), "a dialog the test waited for never came");
        script.reset();
        form.reset();
        platform::SetVolumeSerialHook({});
        platform::SetFileDialogHook({});
        platform::SetMessageBoxHook({});
        dir.reset();
    }

    void newInstallationTellsTheDefaultPasswords()
    {
        Register("pelto");
        // With no users file yet, the first log-in shows exactly one box: the notice of the
        // default passwords. The administrator password typed here is then accepted.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, Q(txt::slovak() ? "VELOR - Nová inštalácia" : "VELOR - New installation"));
        QCOMPARE(boxes[0].text, Q(txt::slovak() ? "Systém nastaví preddefinované heslá.\r\r"
                                                  "Administrátor : pelto\rUžívateľ 1      : wuzy"
                                                : "System set default passwords.\r\r"
                                                  "Administrator : pelto\rUser 1        : wuzy"));
        QCOMPARE(form->windowTitle(), Caption(Q(txt::slovak() ? "Administrátor" : "Administrator")));
        QVERIFY(CodedModeEnabled);
        // That first log-in wrote the users file into the temporary folder at its full fixed size.
        QCOMPARE(TempWinDir::read(dir->file("q_link.use")).size(), UsersFileSize);
    }

    void defaultPasswordsComeFromTheSettings()
    {
        // An [Access] entry replaces the administrator default. Logging in with it then gives user
        // 0, the administrator.
        TempWinDir::write(dir->file("q_link.ini"), "[Communication]\nDir=" + dir->path() +
                                                        "\n[Access]\nAdministrator password=tajné\n");
        Register("tajné");
        QVERIFY(boxes[0].text.contains(Q("tajné")));
        QCOMPARE(LoginState.user, 0);
    }

    void aWrongPasswordLogsOut()
    {
        Register("wuzy");
        QCOMPARE(form->windowTitle(), Caption(Q(txt::slovak() ? "Užívateľ 1" : "User 1")));
        // Clears the new-installation notice from the first log-in, so only the boxes of the
        // failed log-in are counted.
        boxes.clear();

        // The stored password is "wuzy", so an upper-case entry fails. This leaves nobody logged
        // in (user -1) and coded mode off.
        Register("WUZY");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, Q(T().CodedModeDisabled));
        QCOMPARE(boxes[0].title, Q(txt::slovak() ? "Heslo : Chyba" : "Password : Error"));
        QCOMPARE(form->windowTitle(), Caption(Q(txt::slovak() ? " ???   (Iba pre nekódované súbory !)"
                                                              : " ???   (Only for not crypted files !)")));
        QVERIFY(!CodedModeEnabled);
        QCOMPARE(LoginState.user, -1);
    }

    // Escape, and a close asked for by the window manager (Alt+F4 and the
    // like, though the dialog shows no close box)
    void thePasswordCountsHoweverTheDialogCloses()
    {
        const std::function<void(QDialog*)> closings[] = {
            [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
            [](QDialog* d) { d->close(); },
        };
        // Each round logs in as administrator, then closes the dialog without pressing BitBtn1.
        // Ending as user 1 shows the typed password is still checked however the dialog closes.
        for (const auto& close : closings) {
            Register("pelto");
            QCOMPARE(LoginState.user, 0);
            script->Then("TUserPsw", [close](QDialog* d) {
                Child<QLineEdit>(d, "Edit1")->setText("wuzy");
                close(d);
            });
            Trigger("Registration");
            QVERIFY(script->Done());
            QCOMPARE(LoginState.user, 1);
        }
    }

    void thePasswordDialog()
    {
        // Constructing the dialog alone clears the stored password entry, before anything is
        // typed.
        LoginState.password = MakeField("old entry");
        TUserPsw dialog(form.get());
        QCOMPARE(LoginState.password, UserField{});
        QCOMPARE(dialog.windowTitle(), Q(T().UserPswCaption));
        QCOMPARE(dialog.Edit1->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.Edit1->maxLength(), 16);
        QVERIFY(dialog.BitBtn1->isDefault());
        // A title and no border icon at all, not even a close box.
        const Qt::WindowFlags flags = dialog.windowFlags();
        // An exact comparison: any extra hint, a close button included, makes this fail.
        QCOMPARE(flags.toInt(), (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint).toInt());
    }

    void withoutFixedDiskOrFolderThereIsNoCodedMode()
    {
        // No serial means no password dialog, so no step is queued. A dialog appearing anyway
        // would be counted as unexpected.
        serial.reset();
        Trigger("Registration"); // no password question
        QCOMPARE(BoxTexts(), QStringList{Q(T().CodedModeDisabled)});

        serial = 0x5EED1234;
        // With a serial but a data folder that does not exist, the users file cannot be created.
        // Two boxes follow, in this order, and nobody is logged in.
        form->Settings.DataDir = dir->file("no such folder");
        boxes.clear();
        Trigger("Registration");
        QCOMPARE(BoxTexts(), (QStringList{Q(T().UsersNotCreated), Q(T().CodedModeDisabled)}));
        QCOMPARE(boxes[0].title, Q(T().UsersNotCreatedTitle));
        QCOMPARE(form->windowTitle(), Caption(Q(T().NobodyLoggedIn)));
    }

    // A folder or a FIFO where the users file should be is neither waited on
    // nor replaced: coded mode is off, and the boxes say so.
    void usersFileThatIsNoFileLeavesCodedModeOff()
    {
        const std::string users = dir->file("q_link.use");
        // mkdir and mkfifo take the same arguments here, so one loop tries a folder and then a
        // FIFO at the users file's path.
        for (auto make : {mkdir, mkfifo}) {
            boxes.clear();
            QCOMPARE(make(users.c_str(), 0755), 0);
            {
                HangGuard guard;
                Trigger("Registration");
            }
            QCOMPARE(BoxTexts(), (QStringList{Q(T().UsersNotCreated), Q(T().CodedModeDisabled)}));
            QVERIFY(!CodedModeEnabled);
            // remove deletes both an empty folder and a FIFO, so the next kind starts with nothing
            // at that path.
            QCOMPARE(remove(users.c_str()), 0);
        }
    }

    void fileDialogsAndCancelling()
    {
        // chosenFiles is empty, so the hook returns an empty string, which cancels both dialogs.
        // The page refresh still runs after each, and no box is shown.
        StartProcess();
        Trigger("Loa1");
        QVERIFY(Refreshed());
        StartProcess();
        Trigger("Save2");
        QVERIFY(Refreshed());
        QCOMPARE(fileDialogs.size(), 2);
        const auto& open = fileDialogs[0];
        const auto& save = fileDialogs[1];
        QCOMPARE(open.kind, platform::FileDialogCall::Open);
        QCOMPARE(open.objectName, QString("OpenDialog1"));
        QVERIFY(open.mustExist);
        QCOMPARE(save.kind, platform::FileDialogCall::Save);
        QCOMPARE(save.objectName, QString("SaveDialog1"));
        // The save dialog does not ask about overwriting itself; overwritingAsksFirst shows the
        // program asking through a message box instead.
        QVERIFY(!save.promptOverwrite);
        for (const auto& d : fileDialogs) {
            QCOMPARE(d.defaultSuffix, QString("vlr"));
            QCOMPARE(d.filter, QString("VELOR files (*.vlr)"));
        }
        QVERIFY(boxes.isEmpty());
    }

    void plainFilesCarryTheTextsInTheirCodePage()
    {
        auto& texts = form->TabSheet14->Texts();
        texts[0]->setText(Q("Čadca – Žilina"));
        texts[3]->setText(Q("漢字 ok"));
        // A full 255-character text, to check that nothing is cut short on the way to the file and
        // back.
        texts[12]->setText(QString(255, QChar(0x13E))); // ľ
        fixture::FillMemory(0);
        // Single marker bytes set over zeroed memory. After a load into memory filled with 0xEE, a
        // 0 next to a marker (CfgImage[101]) shows the whole region came from the file, not just
        // the markers.
        CfgImage[100] = 0x64;
        nameBank(16)[2047] = 0x16;

        ObjectTexts expected{};
        expected[0] = "\xC8" "adca \x96 \x8E" "ilina";
        // Each of the two characters with no 8-bit code becomes one '?', and reading back keeps
        // the '?' characters.
        expected[3] = "?? ok";
        expected[12] = std::string(255, '\xBE');
        const auto file = BuildPlainFile(expected); // before the refresh fills the pages
        StartProcess();
        const QString path = Saved("plain.vlr");
        QVERIFY(Refreshed());
        QVERIFY(TempWinDir::read(path.toStdString()) == std::string(file.begin(), file.end()));

        // Memory and every text are spoiled before the load, so each value compared afterwards
        // must come from the file. For example, texts[1] goes from "x" back to empty.
        fixture::FillMemory(0xEE);
        for (auto* t : texts)
            t->setText("x");
        StartProcess();
        Load("plain.vlr");
        QVERIFY(Refreshed());
        QCOMPARE(CfgImage[100], 0x64);
        QCOMPARE(CfgImage[101], 0);
        QCOMPARE(nameBank(16)[2047], 0x16);
        QCOMPARE(texts[0]->text(), Q("Čadca – Žilina"));
        QCOMPARE(texts[1]->text(), QString());
        QCOMPARE(texts[3]->text(), Q("?? ok"));
        QCOMPARE(texts[12]->text(), QString(255, QChar(0x13E)));
        QVERIFY(boxes.isEmpty());
    }

    void aFileOfNoFormatChangesNothing()
    {
        // A hundred 'z' bytes match no known format. The load shows one error box and leaves both
        // texts and refresh state untouched.
        TempWinDir::write(dir->file("other.vlr"), std::string(100, 'z'));
        form->TabSheet14->Texts()[0]->setText("kept");
        StartProcess();
        Load("other.vlr");
        QCOMPARE(BoxTexts(), QStringList{Q(T().WrongFormat)});
        QCOMPARE(boxes[0].title, Q(txt::slovak() ? "Chyba" : "Error"));
        QVERIFY(!Refreshed());
        QCOMPARE(form->TabSheet14->Texts()[0]->text(), QString("kept"));
    }

    void aFifoChosenToLoadIsNoFile()
    {
        // A FIFO chosen for loading is reported as a wrong format, like any other file that is not
        // a configuration file.
        QCOMPARE(mkfifo(dir->file("pipe.vlr").c_str(), 0644), 0);
        StartProcess();
        {
            HangGuard guard;
            Load("pipe.vlr");
        }
        QCOMPARE(BoxTexts(), QStringList{Q(T().WrongFormat)});
        QVERIFY(!Refreshed());
    }

    void overwritingAsksFirst()
    {
        const std::string path = dir->file("old.vlr");
        TempWinDir::write(path, "old");
        // No and Cancel to the overwrite question both keep the old three bytes and skip the
        // refresh. Only Yes, further down, writes a full plain file and refreshes.
        for (MsgResult answer : {MsgResult::No, MsgResult::Cancel}) {
            boxes.clear();
            answers = {answer};
            StartProcess();
            Saved("old.vlr");
            QCOMPARE(boxes.size(), 1);
            // The question's %s is replaced by the full path of the file to be overwritten.
            QCOMPARE(boxes[0].text, Q(T().OverwriteQuestion).replace("%s", QString::fromStdString(path)));
            QCOMPARE(boxes[0].buttons, platform::MsgButtons::YesNoCancel);
            QCOMPARE(boxes[0].icon, platform::MsgIcon::Question);
            QCOMPARE(TempWinDir::read(path), std::string("old"));
            QVERIFY(!Refreshed());
        }
        answers = {MsgResult::Yes};
        StartProcess();
        Saved("old.vlr");
        QCOMPARE(TempWinDir::read(path).size(), PlainConfigFileSize);
        QVERIFY(Refreshed());
    }

    void aFailedSaveKeepsTheOldFileAndSaysSo()
    {
        const std::string path = dir->file("old.vlr");
        TempWinDir::write(path, "old");
        answers = {MsgResult::Yes};
        StartProcess();
        {
            // The limit lasts only inside the braces. The save needs more than 1000 bytes, so it
            // fails, while reading the file back afterwards is unaffected.
            FileSizeLimit full(1000);
            Saved("old.vlr");
        }
        // The first box is the overwrite question, answered Yes. The second reports the failed
        // save, and the old file is kept.
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[1].text, Q(T().SaveFailed).replace("%s", QString::fromStdString(path)));
        QCOMPARE(boxes[1].title, Q(T().ErrorTitle));
        QCOMPARE(TempWinDir::read(path), std::string("old"));
        QVERIFY(!Refreshed());
    }

    void codedFilesNeedALogIn()
    {
        Register("pelto");
        form->TabSheet14->Texts()[1]->setText(Q("Trenčín"));
        fixture::FillMemory(0);
        CfgImage[2000] = 0x20;
        const QString path = Saved("coded.vlr");
        const std::string bytes = TempWinDir::read(path.toStdString());
        QCOMPARE(bytes.size(), CodedConfigFileSize);
        // A coded file starts with this 15-byte header, its terminating NUL included.
        QCOMPARE(bytes.substr(0, 15), std::string("VELOR - crypto\0", 15));

        // A failed log-in leaves nobody logged in. A coded file is then refused as a wrong format,
        // and memory keeps its 0xEE fill.
        Register("nobody");
        boxes.clear();
        fixture::FillMemory(0xEE);
        Load("coded.vlr");
        QCOMPARE(BoxTexts(), QStringList{Q(T().WrongFormat)});
        QCOMPARE(CfgImage[2000], 0xEE);

        // User 1 can load the file the administrator saved, and all its contents come back.
        Register("wuzy");
        form->TabSheet14->Texts()[1]->clear();
        StartProcess();
        Load("coded.vlr");
        QVERIFY(Refreshed());
        QCOMPARE(CfgImage[2000], 0x20);
        QCOMPARE(CfgImage[2001], 0);
        QCOMPARE(form->TabSheet14->Texts()[1]->text(), Q("Trenčín"));
    }

    void theAdministratorEmptiesUser3()
    {
        Register("pelto");
        // Steps run in order on the same open dialog. First, record 3 of a new installation shows
        // as deleted. Next it is given a password, after which the password fields are cleared and
        // the hint kept. Then an empty password deletes it again before the dialog is closed.
        script->Then("TAdmin", [](QDialog* d) {
            QCOMPARE(d->windowTitle(), Q(T().Administrator));
            QVERIFY(Child<TSpinEdit>(d, "SpinEdit1")->isVisible());
            Child<TSpinEdit>(d, "SpinEdit1")->SetValue(3);
            QCOMPARE(d->windowTitle(), Q(T().User) + "3");
            QCOMPARE(Child<QLabel>(d, "Label3")->text(), Q(txt::slovak() ? "Vymazaný !" : "Deleted !"));
            QVERIFY(Child<QLabel>(d, "Image1")->isVisible());
            QVERIFY(!Child<QLabel>(d, "Image2")->isVisible());
        });
        ThenSave("tri", "tretí");
        script->Then("TAdmin", [](QDialog* d) {
            QCOMPARE(d->windowTitle(), Q(T().User) + "3");
            QCOMPARE(Child<QLabel>(d, "Label3")->text(), QString());
            QVERIFY(Child<QLabel>(d, "Image2")->isVisible());
            QCOMPARE(Child<QLineEdit>(d, "Edit1")->text(), QString());
            QCOMPARE(Child<QLineEdit>(d, "Edit3")->text(), Q("tretí"));
        });
        ThenSave("", "tretí");
        script->Then("TAdmin", [](QDialog* d) {
            QCOMPARE(Child<QLabel>(d, "Label3")->text(), Q(T().Deleted));
            QVERIFY(Child<QLabel>(d, "Image1")->isVisible());
            Child<QPushButton>(d, "BitBtn1")->click();
        });
        Trigger("UserCfg");
        QVERIFY(script->Done());
        QCOMPARE(LoginState.user, 0); // the administration changes no log-in

        // A deleted record logs nobody in, with its last password or with an empty one.
        Register("tri");
        QCOMPARE(LoginState.user, -1);
        Register("");
        QCOMPARE(LoginState.user, -1);
    }

    void theAdministratorsNewPasswordLocksOlderCodedFiles()
    {
        Register("pelto");
        fixture::FillMemory(0x11);
        Saved("before.vlr");
        ThenSave("nove heslo", "");
        ThenClose();
        Trigger("UserCfg");
        QCOMPARE(LoginState.user, 0);

        fixture::FillMemory(0xEE);
        boxes.clear();
        StartProcess();
        // A file saved before the administrator's password changed is refused with the invalid
        // code box. The refresh still runs, unlike for a wrong format, while memory keeps its
        // fill.
        Load("before.vlr");
        QCOMPARE(BoxTexts(), QStringList{Q(txt::slovak() ? "Neplatný kód \"Administrátor\" !"
                                                         : "Invalid \"Administrator\" code !")});
        QVERIFY(Refreshed());
        QCOMPARE(CfgImage[0], 0xEE);

        // A file saved after the change loads, bringing back the 0xEE it was saved with over the
        // zeroed memory.
        Saved("after.vlr");
        fixture::FillMemory(0);
        Load("after.vlr");
        QCOMPARE(CfgImage[0], 0xEE);

        Register("pelto");
        QCOMPARE(LoginState.user, -1);
        Register("nove heslo");
        QCOMPARE(LoginState.user, 0);
    }

    void aUserChangesOnlyHisOwnRecordOnce()
    {
        Register("pelto");
        ThenSave("piaty", "hint 5", 5);
        ThenClose();
        Trigger("UserCfg");

        Register("piaty");
        QCOMPARE(form->windowTitle(), Caption(Q(T().User) + "5"));
        // Logged in as user 5, the dialog offers neither the record choice nor Label4, and it
        // shows the hint set by the administrator.
        script->Then("TAdmin", [](QDialog* d) {
            QVERIFY(!Child<TSpinEdit>(d, "SpinEdit1")->isVisible());
            QVERIFY(!Child<QLabel>(d, "Label4")->isVisible());
            QCOMPARE(d->windowTitle(), Q(T().User) + "5");
            QCOMPARE(Child<QLineEdit>(d, "Edit3")->text(), QString("hint 5"));
        });
        // Sixteen characters in each field, the password dialog's maximum. After this save the
        // user's dialog closes by itself, unlike the administrator's.
        ThenSave("0123456789abcdef", "0123456789ABCDEF");
        Trigger("UserCfg"); // no second showing: the script would count it
        QVERIFY(UserTable[5][ur::Password + 15] == 'f' && UserTable[5][ur::Hint + 15] == 'F');
        QCOMPARE(LoginState.user, 5);
    }

    void confirmationsAndMismatchKeepTheDialogOpen()
    {
        Register("pelto");
        const std::string before = TempWinDir::read(dir->file("q_link.use"));
        boxes.clear();
        script->Then("TAdmin", [this](QDialog* d) {
            Child<QLineEdit>(d, "Edit1")->setText("a");
            Child<QLineEdit>(d, "Edit2")->setText("b");
            // Each round's answers trace the boxes. Cancel gives one box, the save question. Ok
            // then Cancel gives the question and the confirmation. Ok, Ok gives the question, the
            // confirmation and the mismatch box, which is answered Ok by default. That makes six
            // boxes in all, and the dialog stays open after each round.
            for (auto round : {std::deque{MsgResult::Cancel}, std::deque{MsgResult::Ok, MsgResult::Cancel},
                               std::deque{MsgResult::Ok, MsgResult::Ok}}) {
                answers = round;
                Child<QPushButton>(d, "BitBtn2")->click();
                QVERIFY(d->isVisible());
            }
            // After the mismatch box, focus goes to the confirmation field.
            QCOMPARE(d->focusWidget(), Child<QLineEdit>(d, "Edit2"));
        });
        ThenClose();
        Trigger("UserCfg");
        QCOMPARE(BoxTexts(), (QStringList{Q(T().SaveQuestion), Q(T().SaveQuestion), Q(T().Confirm),
                                          Q(T().SaveQuestion), Q(T().Confirm), Q(T().Mismatch)}));
        for (int i : {0, 2}) {
            QCOMPARE(boxes[i].buttons, platform::MsgButtons::OkCancel);
            QCOMPARE(boxes[i].defaultButton, MsgResult::Cancel);
        }
        QCOMPARE(boxes[0].title, Q(txt::slovak() ? "Heslo" : "Password"));
        QCOMPARE(boxes[2].title, Q(txt::slovak() ? "Potvrdenie príkazu" : "Confirm command again"));
        QCOMPARE(boxes[5].title, Q(txt::slovak() ? "Chyba" : "ERROR"));
        // None of the three rounds wrote the users file.
        QCOMPARE(TempWinDir::read(dir->file("q_link.use")), before);
    }

    void nobodyLoggedInIsRefused()
    {
        Register("wrong");
        boxes.clear();
        // With nobody logged in, the administration dialog is not shown; only the refusal box
        // appears.
        Trigger("UserCfg");
        QCOMPARE(BoxTexts(), QStringList{Q(T().AdminRefused)});
        QCOMPARE(boxes[0].title, Q(txt::slovak() ? "Chyba" : "ERROR"));
    }

    void aFailedUsersSaveIsReported()
    {
        Register("pelto");
        const std::string users = dir->file("q_link.use");
        const std::string before = TempWinDir::read(users);
        boxes.clear();
        script->Then("TAdmin", [this](QDialog* d) {
            Child<QLineEdit>(d, "Edit1")->setText("nove");
            Child<QLineEdit>(d, "Edit2")->setText("nove");
            answers = {MsgResult::Ok, MsgResult::Ok};
            // Created inside the step, the limit applies only to the write that the click starts.
            // It ends before ThenClose runs and before the file is read back.
            FileSizeLimit full(1000);
            Child<QPushButton>(d, "BitBtn2")->click();
        });
        ThenClose();
        Trigger("UserCfg");
        // The two confirmations come first, then the failure report with the users file's path in
        // it.
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes[2].text, Q(T().SaveFailed).replace("%s", QString::fromStdString(users)));
        QCOMPARE(TempWinDir::read(users), before);
        // coded files keep carrying the code the file holds
        QCOMPARE(FieldText(UserTable[0].data() + ur::Code), std::string("pelto"));
    }
};

VELOR_QTEST_MAIN(DialogFlowsTest)
#include "DialogFlowsTest.moc"
