#include "link/LinkFrame.h"

#include <algorithm>
#include <cstdio>

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes None;
const Bytes AddressAndCode(4, 0x00);

Bytes KeypadBlockWrite()
{
    Bytes b{0x00, 0x00};
    for (const char* p = "ThisThisThisThis"; *p; ++p)
        b.push_back(std::uint8_t(*p));
    return b;
}

} // namespace

const std::array<CommandTemplate, 45> CommandTemplates{{
    {0x00, {0x00}},                   // LCD keypad identify, sub-command
    {0x01, None},                     // end of the keypad identify cycle
    {0x02, {0xFF, 0xFF}},             // keypad read, 1 byte: address
    {0x03, {0xFF, 0xFF, 0xFF}},       // keypad write, 1 byte: address, data
    {0x04, {0x00, 0x00}},             // keypad read, 16 bytes: address
    {0x05, KeypadBlockWrite()},       // keypad write, 16 bytes: address, data
    {0x06, None},                     // panel identify
    {0x07, None},
    {0x08, AddressAndCode},
    {0x09, Bytes(5, 0x00)},           // panel write, 1 byte: address, access code, data
    {0x0A, AddressAndCode},           // panel read, 16 bytes: address, access code
    {0x0B, Bytes(20, 0x00)},          // panel write, 16 bytes: address, access code, data
    {0x0C, None},
    {0x0D, {0x20, 0x04, 0x0F, 0x17, 0x0C, 0x04}}, // panel clock: y m d h m s
    {0x0E, None},                     // partition states
    {0x0F, None},
    {0x10, None},
    {0x11, None},
    {0x12, None},                     // trouble flags
    {0x13, None},                     // zone states
    {0x14, None},
    {0x15, None},
    {0x16, None},
    {0x17, None},                     // output states
    {0x18, None},
    {0x19, None},
    {0x1A, {0x00, 0x00, 0x00, 0x00}},
    {0x1B, None},
    {0x1C, None},
    {0x51, None},                     // hardware test poll
    {0x52, None},                     // hardware test initialisation
    {0x53, None},                     // 0x53..0x60: the hardware tests
    {0x54, None},
    {0x55, None},
    {0x56, None},
    {0x57, None},
    {0x58, None},
    {0x59, None},
    {0x5A, None},
    {0x5B, None},
    {0x5C, None},
    {0x5D, None},
    {0x5E, None},
    {0x5F, None},
    {0x60, None},
}};

const CommandTemplate* FindTemplate(std::uint8_t code)
{
    for (const CommandTemplate& t : CommandTemplates)
        if (t.code == code)
            return &t;
    return nullptr;
}

std::uint8_t FrameChecksum(const std::uint8_t* bytes, int count)
{
    std::uint8_t x = 0;
    for (int i = 0; i < count; ++i)
        x ^= bytes[i];
    return std::uint8_t(0xFF ^ x);
}

namespace {

std::string HexLine(const char* head, char mark, const std::uint8_t* bytes, int count)
{
    std::string line = head;
    for (int i = 0; i < count; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%c%02X", mark, bytes[i]);
        line += hex;
    }
    return line;
}

} // namespace

std::string TxLogLine(const std::uint8_t* frame, int length)
{
    return HexLine("TxD = ", '^', frame, length);
}

std::string RxLogLine(const std::uint8_t* data, int count)
{
    return HexLine("RxD = ", '_', data, count - 1);
}

void LinkFrames::LoadTemplate(std::uint8_t code)
{
    const CommandTemplate* t = FindTemplate(code);
    TxFrame[0] = code;
    TxFrame[1] = std::uint8_t(t->payload.size());
    std::copy(t->payload.begin(), t->payload.end(), TxFrame.begin() + 2);
    TxLength = 2 + int(t->payload.size());
}

void LinkFrames::PutWord(int position, int value)
{
    TxFrame[position] = std::uint8_t(value >> 8);
    TxFrame[position + 1] = std::uint8_t(value);
}

int LinkFrames::WordAt(int position) const
{
    return TxFrame[position] << 8 | TxFrame[position + 1];
}

void LinkFrames::Complete()
{
    TxFrame[0] |= 0x80;
    TxFrame[TxLength] = FrameChecksum(TxFrame.data(), TxLength);
}

bool LinkFrames::CheckReply(std::uint8_t code) const
{
    if (RxFrame.size() < 2 || RxFrame[0] != code)
        return false;
    const int n = RxFrame[1];
    return int(RxFrame.size()) >= n + 3 && RxFrame[n + 2] == FrameChecksum(RxFrame.data(), n + 2);
}

bool LinkFrames::ReplyReaches(int position) const
{
    return RxFrame.size() >= 2 && RxFrame[1] + 1 >= position;
}
