/*
 * English message for a lost COM port connection; its %1 placeholder is left for the caller to
 * fill.
 */
#include "text/PortTexts.h"

namespace txt {

const PortTexts& portTexts()
{
    static const PortTexts t{
        .LineLost = "The connection on COM%1 was lost (the device was removed or the line hung up). "
                    "The port is opened again as soon as the device is back.",
    };
    return t;
}

} // namespace txt
