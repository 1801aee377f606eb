/*
 * Builds the dialog in which a logged-in user changes his own password and hint, and in which the
 * administrator changes those of any record, and runs it from the menu. The file-scope variables
 * carry state between the dialog instances that RunUserAdministration creates in a loop.
 * FirstShowing starts the first instance at the logged-in user, SelectedUser keeps the
 * administrator's last choice, and ShowAgain tells the loop whether a save was attempted.
 */
#include "config/qt/Admin.h"

#include "config/AccessSettings.h"
#include "config/Users.h"
#include "config/qt/FileCommands.h"
#include "config/qt/Login.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/PasswordChar.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Utf8Text.h"
#include "platform/qt/Widgets.h"
#include "text/ConfigTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Shared by the showings of the dialog during one run.
int SelectedUser = 0;
bool FirstShowing = false;
bool ShowAgain = false;

bool AdministratorLoggedIn() { return LoginState.user == 0; }

QLineEdit* NewEdit(QWidget* parent, const char* name, bool hidden, int y)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(ur::FieldSize);
    if (hidden)
        SetPasswordChar(edit);
    edit->setGeometry(185, y, 150, 22);
    return edit;
}

QLabel* NewPicture(QWidget* parent, const char* name, QStyle::StandardPixmap picture)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(parent->style()->standardIcon(picture).pixmap(32, 32));
    image->setGeometry(12, 10, 32, 32);
    return image;
}

bool WithoutPassword(int user)
{
    const auto& record = UserTable[user];
    return std::all_of(record.begin() + ur::Password, record.begin() + ur::Password + ur::FieldSize,
                       [](std::uint8_t b) { return b == 0; });
}

} // namespace

TAdmin::TAdmin(QWidget* parent, std::string usersFile)
    : QDialog(parent)
    , usersFile_(std::move(usersFile))
{
    const auto& t = txt::configTexts();
    setObjectName("TAdmin");
    setFixedSize(355, 220);

    Image1 = NewPicture(this, "Image1", QStyle::SP_MessageBoxWarning);
    Image2 = NewPicture(this, "Image2", QStyle::SP_MessageBoxInformation);
    Label3 = NewLabel(this, "Label3", QString(), 60, 18);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->resize(120, Label3->height());

    Label4 = NewLabel(this, "Label4", Q(t.Label4), 205, 18);
    SpinEdit1 = new TSpinEdit(this, "SpinEdit1", 0, UserCount - 1);
    SpinEdit1->setGeometry(285, 14, 50, 22);

    Label1 = NewLabel(this, "Label1", Q(t.Label1), 12, 62);
    Edit1 = NewEdit(this, "Edit1", true, 58);
    Label2 = NewLabel(this, "Label2", Q(t.Label2), 12, 94);
    Edit2 = NewEdit(this, "Edit2", true, 90);
    Label5 = NewLabel(this, "Label5", Q(t.Label5), 12, 126);
    Edit3 = NewEdit(this, "Edit3", false, 122);

    BitBtn1 = new QPushButton(Q(t.AdminBitBtn1), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(30, 172, 120, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    BitBtn2 = new QPushButton(Q(t.AdminBitBtn2), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAutoDefault(false);
    BitBtn2->setGeometry(205, 172, 120, 28);
    connect(BitBtn2, &QPushButton::clicked, this, &TAdmin::BitBtn2Click);

    FormCreate();
    // Connected only after FormCreate, so the SetValue call there cannot fire this slot;
    // FormCreate calls SpinEdit1Change itself instead.
    connect(SpinEdit1, &TSpinEdit::Change, this, &TAdmin::SpinEdit1Change);
}

void TAdmin::FormCreate()
{
    Edit1->clear();
    Edit2->clear();
    // A user always edits himself. The administrator starts at himself on the first showing and
    // keeps his last choice on repeat showings.
    if (!AdministratorLoggedIn() || FirstShowing)
        SelectedUser = LoginState.user;
    LoginState.password = {};
    SpinEdit1->SetValue(SelectedUser);
    Label4->setEnabled(AdministratorLoggedIn());
    SpinEdit1->setEnabled(AdministratorLoggedIn());
    SpinEdit1Change();
    FirstShowing = false;
}

void TAdmin::SpinEdit1Change()
{
    Edit1->clear();
    Edit2->clear();
    LoginState.password = {};

    int value = SpinEdit1->Value();
    // Any value outside 0..8 falls back to 8, so both 12 and -1 select user 8.
    if (value < 0 || value > UserCount - 1)
        value = UserCount - 1;
    SelectedUser = value;

    setWindowTitle(LoginCaption(SelectedUser));
    Label4->setVisible(AdministratorLoggedIn());
    SpinEdit1->setVisible(AdministratorLoggedIn());

    // A user record whose password field is all zero shows as deleted; the administrator's record
    // never does.
    const bool deleted = SelectedUser >= 1 && WithoutPassword(SelectedUser);
    Label3->setText(deleted ? Q(txt::configTexts().Deleted) : QString());
    Image1->setVisible(deleted);
    Image2->setVisible(!deleted);
    Edit3->setText(platform::FromAnsi(FieldText(UserTable[SelectedUser].data() + ur::Hint)));
}

void TAdmin::BitBtn2Click()
{
    const auto& t = txt::configTexts();
    if (!platform::Confirm(this, Q(t.SaveQuestion), Q(t.SaveQuestionTitle))
        || !platform::Confirm(this, Q(t.Confirm), Q(t.ConfirmTitle)))
        return;
    // Both confirmations come first, and a mismatch after them keeps the dialog open with focus on
    // the repeat field.
    if (Edit1->text() != Edit2->text()) {
        platform::MessageBox(this, Q(t.Mismatch), Q(t.MismatchTitle));
        Edit2->setFocus();
        return;
    }
    // Empty edits give all-zero fields, which mark a user as deleted and let the administrator log
    // in with an empty entry.
    const UserField password = MakeField(platform::ToAnsi(Edit1->text()));
    const UserField hint = MakeField(platform::ToAnsi(Edit3->text()));
    if (UpdateUserRecord(usersFile_, LoadFixedKey(), SelectedUser, password, hint) != UserUpdate::Saved)
        platform::MessageBox(this, SaveFailedMessage(QString::fromStdString(usersFile_)), Q(t.ErrorTitle));
    // Set whether or not the save succeeded, so the administrator's loop shows the dialog again
    // after a failed save too.
    ShowAgain = false;
    accept();
}

void TAdmin::showEvent(QShowEvent* event)
{
    CenterOnScreen(this);
    QDialog::showEvent(event);
}

void RunUserAdministration(QWidget* mainWindow, const std::string& dataDir)
{
    const auto& t = txt::configTexts();
    // Refused unless someone in 0..8 is logged in.
    if (LoginState.user < 0 || LoginState.user >= UserCount) {
        platform::MessageBox(mainWindow, Q(t.AdminRefused), Q(t.AdminRefusedTitle));
        return;
    }
    FirstShowing = true;
    // ShowAgain is reset before each showing and cleared only by BitBtn2Click, so closing without
    // saving ends the loop. A user sees the dialog once, because only the administrator's loop
    // repeats.
    do {
        ShowAgain = true;
        TAdmin dialog(mainWindow, UsersFilePath(dataDir));
        dialog.exec();
    } while (!ShowAgain && AdministratorLoggedIn());
}
