#pragma once

// Texts of the configuration files, the log-in and the user administration.
// "%s" stands for a file name; "\r" breaks a message's line.
namespace txt {

struct ConfigTexts {
    // the File menu's dialogs and messages
    const char* FileFilter;
    const char* ErrorTitle;
    const char* WrongFormat;
    const char* InvalidAdministratorCode;
    const char* InvalidHwKeyCode;
    const char* InvalidMediaCode;
    const char* OverwriteTitle;
    const char* OverwriteQuestion;
    const char* SaveFailed;

    // the log-in
    const char* NewInstallationTitle;
    const char* DefaultPasswordsSet;
    const char* AdministratorLine;
    const char* User1Line;
    const char* UsersNotCreatedTitle;
    const char* UsersNotCreated;
    const char* CodedModeDisabledTitle;
    const char* CodedModeDisabled;
    // what the main window's caption and the administration's caption name
    const char* Administrator;
    const char* User;             // followed by the user's number
    const char* NobodyLoggedIn;   // after the caption prefix

    // TUserPsw
    const char* UserPswCaption;
    const char* UserPswBitBtn1;

    // TAdmin and its menu command
    const char* AdminRefusedTitle;
    const char* AdminRefused;
    const char* Label4;
    const char* Label1;
    const char* Label2;
    const char* Label5;
    const char* Deleted;
    const char* AdminBitBtn1;
    const char* AdminBitBtn2;
    const char* SaveQuestionTitle;
    const char* SaveQuestion;
    const char* ConfirmTitle;
    const char* Confirm;
    const char* MismatchTitle;
    const char* Mismatch;
};

const ConfigTexts& configTexts();

} // namespace txt
