#pragma once

// Texts of the LCD keypads: the keypad link's status texts, the " LCD
// Klávesnica " tab with its options and bank buttons, and the name editor.
namespace txt {

struct LcdKeypadTexts {
    // identify cycle; the three parts of the keypad's text follow in double quotes
    const char* KeypadIdentified;
    const char* KeypadLinkError;
    // transfers: Keypad + the keypad number + the session text, then the
    // per cent and " %", or the error text
    const char* Keypad;
    const char* ReadSession;
    const char* ReadError;
    const char* WriteSession;
    const char* WriteError;

    // the two questions before a write
    const char* WriteQuestion;
    const char* WriteQuestionTitle;
    const char* WriteConfirm;
    const char* WriteConfirmTitle;

    const char* Label66; // keypad selector

    // Options: caption labels, value labels by value, check boxes
    const char* Label159;    // bus address
    const char* Label157;    // language
    const char* Language[2]; // Label158
    const char* Label155;    // backlight mode
    const char* BacklightMode[4]; // Label156
    const char* Label163;    // LCD backlight intensity
    const char* Label160;    // tone frequency
    const char* Label161;    // volume
    const char* LowHigh[2];  // Label162, Label164, Label165
    const char* CheckBox37;
    const char* CheckBox38;
    const char* CheckBox39;

    // Func: the caption of each column; the keypad number follows
    const char* CopyTo;
    const char* SwapWith;
    const char* SetDefault;

    // name editor
    const char* NameCaption;
    const char* GroupWords[4]; // zones, partitions, outputs, users
    const char* DeleteButton;
    const char* SaveButton;
    const char* CancelButton;
};

const LcdKeypadTexts& lcdKeypadTexts();

} // namespace txt
