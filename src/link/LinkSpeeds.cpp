/*
 * Finds a baud rate's item among the four local speeds; 4 when none matches.
 */
#include "link/LinkSpeeds.h"

int LocalSpeedItem(std::uint32_t baudRate)
{
    for (int i = 0; i < 4; ++i)
        if (LocalSpeeds[i].baudRate == baudRate)
            return i;
    return 4;
}
