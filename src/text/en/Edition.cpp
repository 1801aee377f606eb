/*
 * The English edition's settings: program name, manual path, an empty qtLanguage (Qt's built-in
 * English) and the selector letters, so a first letter D, d, T or t picks item 3, the clock.
 */
#include "text/Edition.h"

namespace txt {

const Edition& edition()
{
    static const Edition e{
        .language = Language::English,
        .programName = "q_link",
        .manualPath = "Manual/velor_en.pdf",
        .manualItem = "Manual1",
        .qtLanguage = "",
        .linkSelectorLetters = {"Rr", "Ww", "DdTt", "AaJj"},
        .keypadSelectorLetters = {"Rr", "Ww"},
    };
    return e;
}

} // namespace txt
