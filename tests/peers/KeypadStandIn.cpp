/*
 * Plays the LCD keypad on top of LocalStandIn. Decode takes a big-endian address from the payload
 * of a memory request, and Answer replies to identify, end of identify and 1- or 16-byte transfers
 * through the base class's ReadReply and Store. Texts is shared with the test's thread under the
 * Mutex that Answer runs under.
 */
#include "peers/KeypadStandIn.h"

#include <algorithm>

namespace peers {

namespace {

constexpr std::uint8_t Identify = 0x00, EndIdentify = 0x01, ReadByte = 0x02, WriteByte = 0x03,
                       ReadBlock = 0x04, WriteBlock = 0x05;
constexpr std::uint8_t LongIdentify = 10; // the sub-command whose text follows two more bytes
constexpr std::size_t BlockSize = 16;

} // namespace

// The thread starts only once Texts exists, so Answer never sees a half-built device.
KeypadStandIn::KeypadStandIn(int lineSpeed) : LocalStandIn(lineSpeed, MemorySize) { Start(); }

KeypadStandIn::~KeypadStandIn() { Stop(); }

std::string KeypadStandIn::IdText(std::uint8_t subCommand) const
{
    std::lock_guard lock(Mutex);
    const auto text = Texts.find(subCommand);
    return text == Texts.end() ? std::string() : text->second;
}

void KeypadStandIn::SetIdText(std::uint8_t subCommand, const std::string& text)
{
    std::lock_guard lock(Mutex);
    Texts[subCommand] = text;
}

void KeypadStandIn::Decode(Request& request) const
{
    const bool memoryRequest = request.code >= ReadByte && request.code <= WriteBlock;
    // A request too short to hold an address keeps address -1, so the memory checks refuse it and
    // the device stays silent.
    if (!memoryRequest || request.data.size() < 2)
        return;
    // Payload 0x01 0x20 0xAB gives address 288 and data 0xAB.
    request.address = request.data[0] << 8 | request.data[1];
    request.data.erase(request.data.begin(), request.data.begin() + 2);
}

std::optional<std::vector<std::uint8_t>> KeypadStandIn::Answer(const Request& request)
{
    switch (request.code) {
    case Identify: {
        if (request.data.size() != 1)
            return std::nullopt;
        const std::uint8_t sub = request.data[0];
        std::vector<std::uint8_t> reply{sub};
        if (sub == LongIdentify)
            reply.insert(reply.end(), {0, 0});
        // operator[] adds an empty text for an unknown sub-command, so the reply is just the
        // sub-command byte.
        const std::string& text = Texts[sub];
        reply.insert(reply.end(), text.begin(), text.end());
        return reply;
    }
    case EndIdentify:
        return std::vector<std::uint8_t>{};
    case ReadByte:
        // A read must carry nothing after its address; otherwise the device stays silent.
        return request.data.empty() ? ReadReply(request.address, 1) : std::nullopt;
    case ReadBlock:
        return request.data.empty() ? ReadReply(request.address, BlockSize) : std::nullopt;
    case WriteByte:
        return Store(request.address, request.data, 1);
    case WriteBlock:
        return Store(request.address, request.data, BlockSize);
    default:
        return std::nullopt;
    }
}

} // namespace peers
