#pragma once

// Texts of the monitoring-station event tree: the 15 groups and their events.
namespace txt {

struct EventCodeTexts {
    const char* Groups[15];
    // Events of groups 0..11: the prefix followed by the zone, user or
    // partition number right-aligned in two places.
    const char* Prefixes[12];
    const char* SystemTroubles[16]; // group 12
    const char* SystemRestores[16]; // group 13
    const char* Service[8];         // group 14
};

const EventCodeTexts& eventCodeTexts();

} // namespace txt
