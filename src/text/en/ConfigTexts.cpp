/*
 * English texts for configuration files, password login and the administrator's password dialog,
 * kept together in one constant table. The table is a function-local static, so it is built on the
 * first call, and every later call returns the same object. That object lives until the program
 * ends, so callers may keep the reference or the text pointers it holds.
 */
#include "text/ConfigTexts.h"

namespace txt {

const ConfigTexts& configTexts()
{
    // Designated initializers must follow the member order of ConfigTexts. AdministratorLine and
    // User1Line are both 16 characters long, so their colons line up. A single "&" marks an
    // accelerator, as in "&OK", while "&&" shows a literal ampersand, as in "Update && Save".
    static const ConfigTexts t{
        .FileFilter = "VELOR files (*.vlr)",
        .ErrorTitle = "Error",
        .WrongFormat = "Invalid file format !",
        .InvalidAdministratorCode = "Invalid \"Administrator\" code !",
        .InvalidHwKeyCode = "Invalid \"HW-Key\" code !",
        .InvalidMediaCode = "Invalid \"Media\" code !",
        .OverwriteTitle = "Confirm",
        .OverwriteQuestion = "Rewrite existing file %s ?",
        .SaveFailed = "Can't save file %s.\r\rThe old file is unchanged.",

        .NewInstallationTitle = "VELOR - New installation",
        .DefaultPasswordsSet = "System set default passwords.",
        .AdministratorLine = "Administrator : ",
        .User1Line = "User 1        : ",
        .UsersNotCreatedTitle = "VELOR - Error",
        .UsersNotCreated = "Can't create new users.\r\rCrypto - mode is disabled !",
        .CodedModeDisabledTitle = "Password : Error",
        .CodedModeDisabled = "Crypto - mode is disabled !",
        .Administrator = "Administrator",
        .User = "User ",
        .NobodyLoggedIn = " ???   (Only for not crypted files !)",

        .UserPswCaption = "Password",
        .UserPswBitBtn1 = "&OK",

        .AdminRefusedTitle = "ERROR",
        .AdminRefused = "Function is disabled.\rRegistration of 'User ...' or 'Administrator' is needed !",
        .Label4 = "User :",
        .Label1 = "New password :",
        .Label2 = "Confirm new password :",
        .Label5 = "Hint :",
        .Deleted = "Deleted !",
        .AdminBitBtn1 = "&Close",
        .AdminBitBtn2 = "Update && Save",
        .SaveQuestionTitle = "Password",
        .SaveQuestion = "SAVE new password ?",
        .ConfirmTitle = "Confirm command again",
        .Confirm = "Now you save new password ?!",
        .MismatchTitle = "ERROR",
        .Mismatch = "Confirm password with valid text !",
    };
    return t;
}

} // namespace txt
