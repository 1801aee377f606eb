#pragma once

// Which edition a program is. Each program links the text set of its own
// edition (text/sk or text/en); the few behaviours that differ between the
// editions are data here, next to the texts.
namespace txt {

enum class Language { Slovak, English };

struct Edition {
    Language language;
    const char* programName;   // the executable's name
    const char* manualPath;    // relative to the current directory
    const char* manualItem;    // component name of the Help menu's manual command
    // The language of Qt's own texts (standard buttons, file dialogs); empty
    // where Qt's built-in English is the edition's language.
    const char* qtLanguage;
    // First letters that pick items 1..4 of the link selector (read,
    // write, clock, journal); any other first letter picks item 0.
    const char* linkSelectorLetters[4];
    // First letters that pick items 1 and 2 (read, write) of the LCD keypad's
    // process selector; any other picks item 0.
    const char* keypadSelectorLetters[2];
};

const Edition& edition();

inline bool slovak() { return edition().language == Language::Slovak; }

} // namespace txt
