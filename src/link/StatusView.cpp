/*
 * Decodes the four status replies into StatusPaint values. Each method clamps n to the bytes it
 * keeps, copies them into the view's kept arrays, and fills only the slots the payload covers.
 * Partition and flag bytes share StatusBytes: partitions at 0..15, flags at 16..31. Troubles reads
 * back from that kept copy, so flag bytes a shorter reply lacks keep their earlier values.
 */
#include "link/StatusView.h"

#include "text/StatusTexts.h"

#include <algorithm>

namespace {

constexpr int PartitionBytes = 16;
constexpr int FlagBytes = 16;
constexpr int ZoneBytes = 12;

// Partition states and their flags.
constexpr int Disarmed = 1, Armed = 2;
constexpr std::uint8_t DuressFlag = 0x02, ExitTimeFlag = 0x20, EntryTimeFlag = 0x80;

// A zone's two bits: short, normal, violation, tamper.
constexpr Lamp ZoneLamps[] = {Lamp::Yellow, Lamp::Green, Lamp::Red, Lamp::Aqua};

// A state other than Disarmed or Armed leaves a white lamp and only the number and dash. Duress is
// added only when disarmed, and exit and entry time only when armed. For example, partition 3 with
// state 2 and flags 0x20 gives a red lamp and "3 - " plus Armed and ExitTime.
PartitionLook LookOf(int partition, std::uint8_t state, std::uint8_t flags)
{
    const auto& t = txt::statusTexts();
    PartitionLook look{Lamp::White, std::to_string(partition) + " - "};
    if (state == Disarmed) {
        look.lamp = Lamp::Green;
        look.label += t.Disarmed;
        if (flags & DuressFlag)
            look.label += t.Duress;
    } else if (state == Armed) {
        look.lamp = Lamp::Red;
        look.label += t.Armed;
        if (flags & ExitTimeFlag)
            look.label += t.ExitTime;
        if (flags & EntryTimeFlag)
            look.label += t.EntryTime;
    }
    return look;
}

} // namespace

const std::array<TroubleBox, TroubleBoxCount> TroubleBoxes{{
    {"CheckBox_StateAC", 2, 7}, {"CheckBox_StateAKU", 2, 6}, {"CheckBox_StateGPRS", 2, 5},
    {"CheckBox_StateRTC", 2, 4},
    {"CheckBox_StateTLF1", 3, 7}, {"CheckBox_StateTLF2", 3, 6}, {"CheckBox_StateTLF3", 3, 5},
    {"CheckBox_StateTLF4", 3, 4}, {"CheckBox_StateTLF5", 3, 3}, {"CheckBox_StateTLF6", 3, 2},
    {"CheckBox_StateTLF7", 3, 1}, {"CheckBox_StateTLF8", 3, 0},
    {"CheckBox_StateAdrK1", 6, 7}, {"CheckBox_StateAdrK2", 6, 6}, {"CheckBox_StateAdrK3", 6, 5},
    {"CheckBox_StateAdrK4", 6, 4},
    {"CheckBox_StateTamK1", 7, 7}, {"CheckBox_StateTamK2", 7, 6}, {"CheckBox_StateTamK3", 7, 5},
    {"CheckBox_StateTamK4", 7, 4},
    {"CheckBox_StatePh1", 8, 7}, {"CheckBox_StatePh2", 8, 6}, {"CheckBox_StatePh3", 8, 5},
    {"CheckBox_StatePh4", 8, 4}, {"CheckBox_StatePh5", 8, 3},
    {"CheckBox_StateOut1", 9, 7}, {"CheckBox_StateOut2", 9, 6}, {"CheckBox_StateOut3", 9, 5},
    {"CheckBox_StateOut4", 9, 4}, {"CheckBox_StateOut5", 9, 3}, {"CheckBox_StateOut6", 9, 2},
    {"CheckBox_StateOut7", 9, 1}, {"CheckBox_StateOut8", 9, 0},
}};

// Partition p is painted only when the reply carries both its bytes, state
// and flags.
StatusPaint StatusView::Partitions(const std::uint8_t* payload, int n)
{
    n = std::min(n, PartitionBytes);
    std::copy(payload, payload + n, StatusBytes.begin());
    StatusPaint paint;
    // With n = 5, p runs over 1 and 2 only, since 2 * 3 > 5.
    for (int p = 1; p <= StatusPartitions && 2 * p <= n; ++p)
        paint.partitions[p - 1] = LookOf(p, payload[2 * p - 2], payload[2 * p - 1]);
    return paint;
}

// Each byte holds two zones, the odd one in bits 5-4, the even one in bits 1-0.
StatusPaint StatusView::Zones(const std::uint8_t* payload, int n)
{
    n = std::min(n, ZoneBytes);
    std::copy(payload, payload + n, ZoneStatusBytes.begin());
    StatusPaint paint;
    // Byte 0x21 gives slot 2j bits 5-4 = 2 (red) and slot 2j+1 bits 1-0 = 1 (green); n is at most
    // 12, which fills the 24 zone slots.
    for (int j = 0; j < n; ++j) {
        paint.zones[2 * j] = ZoneLamps[payload[j] >> 4 & 3];
        paint.zones[2 * j + 1] = ZoneLamps[payload[j] & 3];
    }
    return paint;
}

StatusPaint StatusView::Troubles(const std::uint8_t* payload, int n)
{
    n = std::min(n, FlagBytes);
    std::copy(payload, payload + n, StatusBytes.begin() + PartitionBytes);
    std::array<bool, TroubleBoxCount> boxes{};
    for (int i = 0; i < TroubleBoxCount; ++i) {
        const TroubleBox& box = TroubleBoxes[i];
        // box.byte counts from 1, hence the - 1; {"CheckBox_StateAC", 2, 7} reads bit 7 of
        // StatusBytes[17].
        boxes[i] = StatusBytes[PartitionBytes + box.byte - 1] >> box.bit & 1;
    }
    StatusPaint paint;
    paint.troubles = boxes;
    return paint;
}

// Output k is bit k - 1: set is active (red), clear passive (green).
StatusPaint StatusView::Outputs(const std::uint8_t* payload, int n) const
{
    StatusPaint paint;
    // An empty reply paints no outputs; otherwise only payload[0] is read.
    if (n < 1)
        return paint;
    for (int k = 0; k < StatusOutputs; ++k)
        paint.outputs[k] = payload[0] >> k & 1 ? Lamp::Red : Lamp::Green;
    return paint;
}
