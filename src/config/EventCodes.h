#pragma once

#include <array>

// The events the panel reports to the monitoring station, in the 15 groups of
// the event tree. Every event has a code byte in the image (two hexadecimal
// digits, high nibble first) and every group an enable byte that names the
// telephone numbers the group is reported to (number 1 = bit 7). The class
// digit is the fixed first digit of the event's Contact ID code: the program
// shows it, the image does not hold it.
namespace events {

constexpr int Groups = 15;
constexpr int Events = 296;

struct EventGroup {
    int events;      // children of the group's node
    int firstCode;   // code byte of its first event; the others follow
    int enableByte;
    int classDigit;  // of every event, for the groups without a digit per event
};

const std::array<EventGroup, Groups>& EventCodeTable();

// The code byte of event c (0-based) of group g.
int CodeByte(int group, int event);

// The class digit of event c of group g: per event in the system groups
// 12, 13 (one list for both) and 14, else the group's.
int ClassDigit(int group, int event);

} // namespace events
