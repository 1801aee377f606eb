/*
 * Runs the log-in: opens or creates the user database bound to the Windows volume serial, asks for
 * a password while coded mode is on, and shows who is logged in in the main window's caption.
 * CodedModeEnabled ends true only when the database was usable or newly created and the entry
 * matched a record.
 */
#include "config/qt/Login.h"

#include "config/AccessSettings.h"
#include "config/SettingsFile.h"
#include "config/Users.h"
#include "config/qt/UserPsw.h"
#include "platform/VolumeSerial.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Utf8Text.h"
#include "text/ConfigTexts.h"

#include <QWidget>

namespace {

QString NewInstallationMessage(const DefaultPasswords& defaults)
{
    const auto& t = txt::configTexts();
    return Q(t.DefaultPasswordsSet) + "\r\r" + Q(t.AdministratorLine) +
           QString::fromStdString(defaults.administrator) + "\r" + Q(t.User1Line) +
           QString::fromStdString(defaults.user1);
}

void AskPassword(QWidget* mainWindow)
{
    TUserPsw dialog(mainWindow);
    dialog.exec();
    // Any close of the dialog counts, and an entry that matches no record turns coded mode back
    // off.
    if (!MatchPassword())
        CodedModeEnabled = false;
}

} // namespace

QString LoginCaption(int user)
{
    const auto& t = txt::configTexts();
    if (user == 0)
        return Q(t.Administrator);
    // Users 1..8 show the User text followed by their number, such as 3 for user 3; anything else,
    // including -1, shows that nobody is logged in.
    if (user >= 1 && user < UserCount)
        return Q(t.User) + QString::number(user);
    return Q(t.NobodyLoggedIn);
}

void RunLogin(QWidget* mainWindow, const QString& titlePrefix, const std::string& dataDir)
{
    const auto& t = txt::configTexts();
    const auto settings = SettingsFile();
    const DefaultPasswords defaults = ReadDefaultPasswords(settings);
    switch (OpenUserDatabase(UsersFilePath(dataDir), platform::WindowsVolumeSerial(), LoadFixedKey(settings),
                             defaults)) {
    case UserDatabase::Created:
        platform::MessageBox(mainWindow, NewInstallationMessage(defaults), Q(t.NewInstallationTitle),
                             platform::MsgButtons::Ok, platform::MsgIcon::None, platform::MsgResult::Ok,
                             true);
        break;
    case UserDatabase::CreateFailed:
        platform::MessageBox(mainWindow, Q(t.UsersNotCreated), Q(t.UsersNotCreatedTitle));
        break;
    case UserDatabase::Usable:
    case UserDatabase::NoSerial:
        break;
    }
    if (CodedModeEnabled)
        AskPassword(mainWindow);
    // Reached after a missing serial, a failed creation or a wrong password.
    if (!CodedModeEnabled)
        platform::MessageBox(mainWindow, Q(t.CodedModeDisabled), Q(t.CodedModeDisabledTitle));
    mainWindow->setWindowTitle(titlePrefix + LoginCaption(LoginState.user));
}
