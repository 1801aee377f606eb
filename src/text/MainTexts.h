#pragma once

// Texts of program start, the main window, its menus and its page tree.
namespace txt {

struct MainTexts {
    const char* AnotherCopyRunning;
    // the lock against a second copy cannot be made; %1 its file, %2 the reason
    const char* LockNotMade;
    const char* ApplicationTitle;
    const char* TitlePrefix;
    const char* ManualError;

    // main menu: top items and their commands; "&" marks the accelerator
    const char* FileMenu;
    const char* Loa1;
    const char* Save2;
    const char* Exit2;
    const char* ModeMenu;
    const char* Connection1;
    const char* Test1;
    const char* OptionsMenu;
    const char* LocalCfg;
    const char* ModemCfg;
    const char* UserMenu;
    const char* Registration;
    const char* UserCfg;
    const char* HelpMenu;
    const char* Manul1;
    const char* About1;
    const char* N4;

    // top tabs
    const char* TabSheet1;
    const char* TabSheet4;
    const char* TabSheet5;
    const char* TabSheet14;
    const char* TabSheet15;

    // editor pages of " Ústredňa "
    const char* Zone;
    const char* Partition;
    const char* Output;
    const char* Timer;
    const char* System;
    const char* Keypad;
    const char* UserCode;
    const char* UART;
    const char* GPRS;
    const char* Phone;
    const char* Radio;
    const char* Journal;

    // sub-tabs of the Output page
    const char* TabSheet10;
    const char* TabSheet11;
    const char* TabSheet12;
    const char* TabSheet13;
    const char* TabSheet6;
    const char* TabSheet7;
    const char* TabSheet8;

    // sub-tabs of the Phone line page
    const char* LineOptions;
    const char* LineVoiceCall;
    const char* LineDataCall;
    const char* LinePhoneNumber;
    const char* LineDataCodes;
    const char* LineModem;

    // sub-tabs of the Radio page
    const char* RadioOption;
    const char* RadioRepeater;
    const char* RadioInput;

    // pages of " LCD Klávesnica "
    const char* Names;
    const char* ZoneName;
    const char* PartName;
    const char* OutName;
    const char* UserName;
    const char* Options;
    const char* Func;

    // item selector of the editor
    const char* Label8;

    // link selector of " Ústredňa " and its speed-button hints
    const char* ComboBox1Items[5];
    const char* SpeedButtonHints[4];

    // process selector of " LCD Klávesnica "
    const char* Label106;
    const char* ComboBox8Items[3];

    // premises texts of "Objekt": Názov, Adresa, Telefón, Kontakt, #1..#9
    const char* ObjectLabels[13];
};

const MainTexts& mainTexts();

} // namespace txt
