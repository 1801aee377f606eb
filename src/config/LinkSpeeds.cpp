/*
 * Looks speeds up in the local-link table and the modem-rate table.
 */
#include "config/LinkSpeeds.h"

#include <algorithm>
#include <iterator>

int LocalSpeedItem(std::uint32_t baudRate)
{
    // Only the first four entries are searched, so 4800, like any rate not in the table, gives
    // item 4.
    for (int i = 0; i < 4; ++i)
        if (LocalSpeeds[i].baudRate == baudRate)
            return i;
    return 4;
}

bool IsLocalSpeed(int baudRate)
{
    // The table's unsigned rates are compared as int.
    return std::any_of(std::begin(LocalSpeeds), std::end(LocalSpeeds),
                       [baudRate](const LocalSpeed& s) { return int(s.baudRate) == baudRate; });
}

bool IsModemRate(int baudRate)
{
    return std::find(std::begin(BaudRateTable), std::end(BaudRateTable), baudRate) != std::end(BaudRateTable);
}
