#pragma once

// The PC's local date and time, as a panel clock is set from it.
struct LocalTime {
    int year, month, day, hour, minute, second;
};
