#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The status view: what the four polls of the panel's live state paint on the
// status tab. Each reply repaints only what it carries; the trouble boxes are
// always set from the kept copy of the flag bytes.

// Colours of the state shapes, as 0xRRGGBB.
enum class Lamp : std::uint32_t {
    White = 0xFFFFFF,
    Green = 0x008000,
    Red = 0xFF0000,
    Yellow = 0xFFFF00,
    Aqua = 0x00FFFF,
};

constexpr int StatusPartitions = 8;
constexpr int StatusZones = 24;
constexpr int StatusOutputs = 8;
constexpr int TroubleBoxCount = 33;

struct PartitionLook {
    Lamp lamp;
    std::string label; // "3 - Chráni  (<- odchodový čas)"
    bool operator==(const PartitionLook&) const = default;
};

// A trouble box of the status tab: its component name and the flag it shows,
// payload byte 1..16 of the trouble reply and its bit.
struct TroubleBox {
    const char* name;
    int byte;
    int bit;
};
extern const std::array<TroubleBox, TroubleBoxCount> TroubleBoxes;

// What one reply repaints; what it does not carry stays unset.
struct StatusPaint {
    std::array<std::optional<PartitionLook>, StatusPartitions> partitions;
    std::array<std::optional<Lamp>, StatusZones> zones;
    std::optional<std::array<bool, TroubleBoxCount>> troubles;
    std::array<std::optional<Lamp>, StatusOutputs> outputs;
};

// Decodes the replies; `payload` is what follows the count byte, n bytes.
class StatusView {
public:
    StatusPaint Partitions(const std::uint8_t* payload, int n);
    StatusPaint Zones(const std::uint8_t* payload, int n);
    StatusPaint Troubles(const std::uint8_t* payload, int n);
    StatusPaint Outputs(const std::uint8_t* payload, int n) const;

    // The last bytes received: 16 partition bytes then 16 flag bytes, and
    // 12 zone bytes. A shorter reply leaves the bytes it does not carry.
    std::array<std::uint8_t, 32> StatusBytes{};
    std::array<std::uint8_t, 12> ZoneStatusBytes{};
};
