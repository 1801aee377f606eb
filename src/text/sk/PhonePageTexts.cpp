/*
 * Holds every Slovak caption of the phone page in one function-local constant. That covers units,
 * voice-call settings, data-call settings, protocol and modulation lists, and the panel-modem line
 * settings. Several members pair a group title with eight option captions, and unused places are
 * filled with "- nepoužité" so each list keeps eight entries. The table is built on the first call
 * and returned by reference to every caller.
 */
#include "text/PhonePageTexts.h"

namespace txt {

// The static object lives until the program exits, so a caller may keep the returned reference;
// C++ makes its first-call construction safe even if two threads call at once.
const PhonePageTexts& phonePageTexts()
{
    // Members are listed in their declared order, as designated initializers require. DialTypes,
    // LineTones and SpeakerStates each hold two entries starting with "=", so they read as a value
    // after their caption, e.g. "Voľba " then "= DTMF". Protocols holds five entries and
    // Modulations four. In a Qt widget text the "&&" of BitBtn15 shows one literal ampersand
    // rather than marking a shortcut key.
    static const PhonePageTexts t{
        .Seconds = "sec.",
        .Times = "x",
        .Minutes = "min.",

        .DelayBetweenDial = "Pauza medzi volaním",
        .VoiceErrorRepeats = "Opak.chybných HLAS.volaní",
        .VoiceMessageStart = "Štart HLAS-ovej správy po",
        .VoiceMessageRepeats = "Opakovanie HLAS-ovej správy",
        .VoiceMessageTime = "Dlžka HLAS-ovej správy",
        .LineParameters = {" Parametre telefónnej komunikácie ",
                           {"Povolenie HLAS-ovej komunikácie",
                            "Test napätia telefónnej linky (LVM)",
                            "Frekvenčná (DTMF) voľba",
                            "Pulzná voľba typu 33/67 ms",
                            "Test linkovej signalizácia (Oznam., Porucha, ...)",
                            "Vynútená voľba (2x neuspešný test oznam. tónu)",
                            "Test obsadenosti linky (obsadzovací tón - BUSY)",
                            "Opakovanie HLAS-ovej správy v jednom volaní 2x"}},

        .PhoneNumber = "Telefónné číslo : ",
        .NoBackup = "- NEEXISTUJE záložné volanie !",
        .VoiceBackup = "Zálohovať telefónným číslom",
        .VoiceBackupItself = "- Opakuje volanie pokial sa nedovolá",
        .VoiceAlarms = {" Aktivovať volanie na číslo pri poplachu ", "Poplach v skupine "},

        .HandShakeWait = "Čakanie na HandShake",
        .PacketMessages = "Max.poč.správ v pakete",
        .PacketMessagesUnit = "",
        .ErrorCalls = "Max.počet chyb.volaní",
        .ErrorCallsUntilOk = "= musí sa dovolať",
        .DailyTest = "Periodický TEST - denný čas",
        .TimeSeparator = ":",
        .MinuteTest = "Minútový periodický TEST každých",
        .MinuteTestOff = "24 h.",
        .MessageRepeats = "Max.poč.opakovaní jednej správy",
        .DataCallOptions = {"",
                            {"Pri Zapnutí vysiela zoznam izolovaných zón",
                             "Vysiela info. pri Izolovaní/Začlenení zóny",
                             "- nepoužité",
                             "- nepoužité",
                             "- nepoužité",
                             "- nepoužité",
                             "- nepoužité",
                             "- nepoužité"}},

        .DataBackup = "Zálohovať telefónným číslom",
        .DataBackupItself = "- Opakuje volanie pokial sa nedovolá",
        .ObjectId = "Identifikačné číslo objektu (ID)",
        .Protocol = "Komunikačný protokol",
        .Protocols = {"10 bps, 1400 Hz", "10 bps, 2300 Hz", "20 bps, 1400 Hz", "20 bps, 2300 Hz", "Contact ID"},
        .NumberOptions = {" Nastavenia komunikácie pre zvolené telefónne číslo ",
                          {"Povoliť komunikáciu pre toto čislo",
                           "Používať preddefinované kódy pre ContactID",
                           "Aktivovať denný alebo minútový periodický TEST",
                           "Použiť minútový periodický test (- nie denný !)",
                           "Vždy vyslať periodický test po uplynutí doby",
                           "- nepoužité",
                           "- nepoužité",
                           "- nepoužité"}},

        .ReportTo = {" Povolenie vysielať skupinu (typ) správ na: ", "Telefónné číslo "},

        .AnswerAfter = "Zdvihne linku po",
        .Rings = "x zazvonení",
        .BlockNextLink = "Blokuje ďalší QLINK",
        .PanelPhoneNumber = "Telefónné číslo: ",
        .AccessCode = "Prístupový kód: ",
        .Modulation = "Modulácia",
        .Modulations = {"CCITT V.21", "Bell 103", "CCITT V.21 (Answer)", "Bell 103 (Answer)"},
        .DialType = "Voľba ",
        .DialTypes = {"= Pulzná", "= DTMF"},
        .LineTone = "Tón linky",
        .LineTones = {"= Ignoruje", "= Testuje"},
        .Speaker = "Reproduktor",
        .SpeakerStates = {"= Vypnutý", "= Zapnutý"},
        .CommandType = "Príkazy typu",
        .BitBtn1 = "Čítanie",
        .BitBtn2 = "Zápis",
        .BitBtn15 = "Nastavenie Čas && Dátum",
    };
    // The same object is returned on every call.
    return t;
}

} // namespace txt
