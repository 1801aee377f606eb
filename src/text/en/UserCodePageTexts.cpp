/*
 * English captions for the user code page: the warning for an invalid code, the delete button, the
 * arm, disarm, output and option group captions, and eight code option strings.
 */
#include "text/UserCodePageTexts.h"

namespace txt {

const UserCodePageTexts& userCodePageTexts()
{
    // CodeOptions has no caption member of its own; its group caption is GroupBox8, and the list
    // keeps eight entries.
    static const UserCodePageTexts t{
        .Label60 = "+",
        .Label61 = "WARNING: THIS IS INCORRECT USER CODE (system not save this value) !",
        .DelUserCode = "Delete code",
        .GroupBox11 = " Enable ARM partition ",
        .GroupBox12 = " Enable DisARM partition ",
        .GroupBox10 = "  Output assign  ",
        .GroupBox8 = "  Code options  ",
        .CodeOptions = {"NOT changable",
                        "Set DURESS mode after DisARM",
                        "Enable PARTITION_ARM",
                        "Enable SILENT_ARM",
                        "Enable STAY_ARM",
                        "Enable zone BYPASS",
                        "Only this code DisARM after ARM",
                        "Test STAY_ARM mode in FULL_ARM"},
    };
    return t;
}

} // namespace txt
