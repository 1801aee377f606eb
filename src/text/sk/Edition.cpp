/*
 * Slovak edition settings: language, program name, manual path, language code, and the letter
 * groups for the link and keypad selectors.
 */
#include "text/Edition.h"

namespace txt {

const Edition& edition()
{
    // manualItem has the same spelling as the MainTexts member Manul1. Each selector string lists
    // its letters in both upper and lower case.
    static const Edition e{
        .language = Language::Slovak,
        .programName = "q_linksk",
        .manualPath = "Manual/velor_sk.pdf",
        .manualItem = "Manul1",
        .qtLanguage = "sk",
        .linkSelectorLetters = {"NnRr", "UuWw", "DdTtČč", "AaJj"},
        .keypadSelectorLetters = {"NnRr", "UuWw"},
    };
    return e;
}

} // namespace txt
