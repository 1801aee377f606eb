/*
 * English texts of the LCD keypad link, its options tab and the name editor, held in a static
 * table made on the first call.
 */
#include "text/LcdKeypadTexts.h"

namespace txt {

const LcdKeypadTexts& lcdKeypadTexts()
{
    // Status lines are built from pieces: Keypad, then the keypad number and ReadSession, then the
    // per cent and " %", giving for example "KEYPAD_2 data read session = 40 %". Value labels are
    // indexed by the value itself, so backlight mode 2 shows "= Auto / OFF", and LowHigh serves
    // three labels. CopyTo, SwapWith and SetDefault each get the keypad number appended.
    static const LcdKeypadTexts t{
        .KeypadIdentified = "KEYPAD local communication (4800 bps):  ",
        .KeypadLinkError = "KEYPAD local communication (4800 bps): ERROR !",
        .Keypad = "KEYPAD_",
        .ReadSession = " data read session = ",
        .ReadError = " data read session = ERROR !",
        .WriteSession = " data write session = ",
        .WriteError = " data write session = ERROR !",

        .WriteQuestion = "Send & SAVE new configuration ?",
        .WriteQuestionTitle = "Keypad communication",
        .WriteConfirm = "Now you change system configuration ?!",
        .WriteConfirmTitle = "Confirm command again",

        .Label66 = "Keypad :",

        .Label159 = "Keypad Address",
        .Label157 = "Language",
        .Language = {"= English", "= National"},
        .Label155 = "Keypad backlight mode",
        .BacklightMode = {"= Always Off", "= Always On", "= Auto / OFF", "= Auto / Low"},
        .Label163 = "LCD backlight intensity",
        .Label160 = "Beep / Tone frekvence",
        .Label161 = "Volume",
        .LowHigh = {"= Low", "= High"},
        .CheckBox37 = "Enable LCD backlight",
        .CheckBox38 = "Enable key's backlight",
        .CheckBox39 = "Enable sound",

        .CopyTo = "Copy to Keypad_",
        .SwapWith = "Change with Keypad_",
        .SetDefault = "Set Default Keypad_",

        .NameCaption = "Name:  ",
        .GroupWords = {"Zone ", "Partition ", "Output ", "User "},
        .DeleteButton = "Delete",
        .SaveButton = "Save && Exit",
        .CancelButton = "Cancel",
    };
    return t;
}

} // namespace txt
