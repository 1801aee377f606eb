/*
 * Slovak wording for configuration files and user passwords: the file filter, load and save
 * errors, the overwrite question, messages for a new installation and for a blocked coded mode,
 * and the captions, questions and mismatch error of the password forms.
 */
#include "text/ConfigTexts.h"

namespace txt {

const ConfigTexts& configTexts()
{
    // OverwriteQuestion and SaveFailed carry a %s placeholder that the caller must fill. Several
    // messages use \r to break lines. In AdminBitBtn2, '&&' shows a single '&' instead of marking
    // a mnemonic.
    static const ConfigTexts t{
        .FileFilter = "VELOR files (*.vlr)",
        .ErrorTitle = "Chyba",
        .WrongFormat = "Súbor nemá správny formát alebo veľkosť !",
        .InvalidAdministratorCode = "Neplatný kód \"Administrátor\" !",
        .InvalidHwKeyCode = "Neplatný kód \"HW-Kľúč\" !",
        .InvalidMediaCode = "Neplatný kód \"Média\" !",
        .OverwriteTitle = "Potvrdenie",
        .OverwriteQuestion = "Prepísať existujúci súbor %s ?",
        .SaveFailed = "Súbor %s sa nepodarilo uložiť.\r\rPôvodný súbor zostal bez zmeny.",

        .NewInstallationTitle = "VELOR - Nová inštalácia",
        .DefaultPasswordsSet = "Systém nastaví preddefinované heslá.",
        .AdministratorLine = "Administrátor : ",
        .User1Line = "Užívateľ 1      : ",
        .UsersNotCreatedTitle = "VELOR - Chyba",
        .UsersNotCreated = "Nedá sa vytvoriť súbor užívateľov.\r\rKódovaný režim je zablokovaný !",
        .CodedModeDisabledTitle = "Heslo : Chyba",
        .CodedModeDisabled = "Kódovaný režim je zablokovaný !",
        .Administrator = "Administrátor",
        .User = "Užívateľ ",
        .NobodyLoggedIn = " ???   (Iba pre nekódované súbory !)",

        .UserPswCaption = "Heslo",
        .UserPswBitBtn1 = "&OK",

        .AdminRefusedTitle = "Chyba",
        .AdminRefused = "Funkcia je zablokovaná.\r'Užívateľ...' alebo 'Administrátor' musí byť zaregistrovaný !",
        .Label4 = "Užívateľ :",
        .Label1 = "Nové heslo :",
        .Label2 = "Potvrdenie nového hesla :",
        .Label5 = "Nápoveda :",
        .Deleted = "Vymazaný !",
        .AdminBitBtn1 = "&Koniec",
        .AdminBitBtn2 = "Obnoviť && Uložiť",
        .SaveQuestionTitle = "Heslo",
        .SaveQuestion = "Uložiť nové heslo ?",
        .ConfirmTitle = "Potvrdenie príkazu",
        .Confirm = "Nové heslo bude uložené ?!",
        .MismatchTitle = "Chyba",
        .Mismatch = "Nesprávne potvrdenie hesla !",
    };
    return t;
}

} // namespace txt
