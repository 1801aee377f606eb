#include "config/EventCodes.h"

#include "config/MemoryMap.h"

namespace events {
namespace {

struct GroupShape {
    int events;
    int classDigit;
};

// Zone alarm, tamper, trouble and bypass events with their restores, user arm
// and disarm, other arm and disarm per partition, system troubles with their
// restores, service events.
constexpr GroupShape Shapes[Groups] = {
    {24, 1}, {24, 1}, {24, 1}, {24, 1}, {24, 3}, {24, 3}, {24, 5}, {24, 5},
    {24, 4}, {24, 4}, {8, 4},  {8, 4},  {16, 0}, {16, 0}, {8, 0},
};

constexpr int SystemClassDigits[16] = {3, 3, 3, 6, 6, 3, 3, 1, 6, 0, 0, 0, 0, 0, 0, 0};
constexpr int ServiceClassDigits[8] = {1, 3, 4, 6, 0, 0, 0, 0};

constexpr bool InModemField(int offset, int field)
{
    return offset >= field && offset < field + mm::PhoneNumberSize;
}

// The code bytes run from the first one in group order, stepping over the
// remote access code and the panel's own number.
constexpr std::array<EventGroup, Groups> BuildTable()
{
    std::array<EventGroup, Groups> table{};
    int offset = mm::EventCodes;
    for (int g = 0; g < Groups; ++g) {
        for (int field : {mm::RemoteAccessCode, mm::PanelPhoneNumber})
            if (InModemField(offset, field))
                offset = field + mm::PhoneNumberSize;
        table[g] = {Shapes[g].events, offset, mm::PhoneEnable + g, Shapes[g].classDigit};
        offset += Shapes[g].events;
    }
    return table;
}

constexpr std::array<EventGroup, Groups> Table = BuildTable();

constexpr int EventCount()
{
    int n = 0;
    for (const GroupShape& shape : Shapes)
        n += shape.events;
    return n;
}

static_assert(EventCount() == Events);
static_assert(Table[8].firstCode + Table[8].events == mm::RemoteAccessCode);
static_assert(Table[9].firstCode == mm::RemoteAccessCode + mm::PhoneNumberSize);
static_assert(Table[9].firstCode + Table[9].events == mm::PanelPhoneNumber);
static_assert(Table[10].firstCode == mm::PanelPhoneNumber + mm::PhoneNumberSize);
static_assert(Table[14].firstCode + Table[14].events == mm::EventCodesEnd);

} // namespace

const std::array<EventGroup, Groups>& EventCodeTable() { return Table; }

int CodeByte(int group, int event) { return Table[group].firstCode + event; }

int ClassDigit(int group, int event)
{
    if (group == 12 || group == 13)
        return SystemClassDigits[event];
    if (group == 14)
        return ServiceClassDigits[event];
    return Table[group].classDigit;
}

} // namespace events
