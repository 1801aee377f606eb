/*
 * Holds the Slovak message for a COM link that dropped; %1 sits where the port number follows
 * "COM".
 */
#include "text/PortTexts.h"

namespace txt {

const PortTexts& portTexts()
{
    static const PortTexts t{
        .LineLost = "Spojenie na COM%1 sa prerušilo (zariadenie bolo odpojené alebo linka zavesená). "
                    "Port sa znovu otvorí, hneď ako bude zariadenie späť.",
    };
    return t;
}

} // namespace txt
