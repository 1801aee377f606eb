/*
 * Slovak wording for modem sessions, with the same members as the English table: step captions,
 * questions, failure messages and the captions of the wait form.
 */
#include "text/ModemTexts.h"

namespace txt {

// Returns the one static table, built on first use.
const ModemTexts& modemTexts()
{
    // ReadProgress and WriteProgress end in a spaced dash, as in English. WaitAnimationFrame is
    // the only number in the table; it is 1 here and 2 in the English table.
    static const ModemTexts t{
        .WaitForModem = "Wait for modem communication",
        .InitModem = "Init MODEM communication !",
        .WaitForConnection = "Čakanie na komunikáciu",
        .EndOfCommunication = "Koniec komunikácie",
        .StopModem = "STOP modemovej komunikácie",
        .AccessTest = "Test prístupu do ústredne",
        .StoreConfiguration = "Uloženie novej konfigurácie",
        .SetClock = "Synchronizácia Času & Dátumu v ústredni",
        .CheckClock = "Test Čas & Dátum v ústredni",
        .ModemReset = "Modem - stav RESET",
        .ReadProgress = "Čitanie z ústredne  -  ",
        .WriteProgress = "Zápis do ústredne  -  ",

        .WriteQuestion = "Zapísať novú konfiguráciu ?",
        .ClockQuestion = "Nastaviť Čas & Dátum ?",
        .QuestionTitle = "Príkaz pre modem",
        .WriteConfirm = "Naozaj bude konfigurácia zmenená ?!",
        .WriteConfirmTitle = "Potvrdenie príkazu",
        .ReadFailed = "Neplatná operácia čítania",
        .WriteFailed = "Neplatná operácia zápisu",
        .ClockFailed = "Neplatná operácia nastavenia Času a Dátumu",
        .FailureTitle = "Chyba",

        .FormDownload = "Moment ...",
        .StopButton = "&STOP",
        .WaitAnimationFrame = 1,
    };
    return t;
}

} // namespace txt
