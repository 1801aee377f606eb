/*
 * English captions for the system page: the options group with its eight options, and the labels
 * for the init install, install and master code fields.
 */
#include "text/SystemPageTexts.h"

namespace txt {

const SystemPageTexts& systemPageTexts()
{
    static const SystemPageTexts t{
        .OptionsGroup = "Options",
        .Options = {"User PIN is 6 number's", "Fixed MASTER code", "Verify new PIN (Test new user code)",
                    "LOCK system restart", "Enable INSTALL in ARM", "Enable INSTALL mode without MASTER code",
                    "Disable ALARM after press 5x invalid code", "Enable external Q_LINK and SETUP"},
        .Label34 = "Init INSTALL code",
        .Label32 = "INSTALL code",
        .Label33 = "MASTER code",
    };
    return t;
}

} // namespace txt
