/*
 * Frames outgoing data and collects incoming data for the modem link. Modem321SendData sends the
 * framed bytes and then re-arms the receiver. Each received chunk is appended and stripped up to
 * the sync bytes once; the chunk restarts the 8-tick silence count and is checked for
 * ModemExpected. TimeOutTimer counts down the step time-out and the silence. An answer completes
 * when the silence runs out or, in packet mode, as soon as the length byte is satisfied. Every
 * setter calls RestartTimeOut, so TimeOut may rest while TimeOutNeeded is false.
 */
#include "link/ModemTransport.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint8_t Sync1 = 'Z';
constexpr std::uint8_t Sync2 = 0xA5;
constexpr int SilenceTicks = 8; // 800 ms without a new chunk completes an answer

// The sum wraps at 16 bits.
std::uint16_t PacketSum(const ModemBytes& bytes, std::size_t count)
{
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum = std::uint16_t(sum + bytes[i]);
    return sum;
}

} // namespace

std::size_t FindModemText(const ModemBytes& bytes, const std::string& text)
{
    if (text.empty())
        return std::string::npos;
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    const auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end(),
                                [&](std::uint8_t b, char t) { return upper(b) == upper(static_cast<unsigned char>(t)); });
    // Returns the index just past the match; e.g. "ok" in "\r\nOK\r\n" gives 4. An empty text
    // never matches, so nothing is awaited.
    return at == bytes.end() ? std::string::npos : std::size_t(at - bytes.begin()) + text.size();
}

void ModemTransport::Modem321SendData(const ModemBytes& data, std::uint8_t flags)
{
    // While disabled, a delivered chunk clears the buffer instead of being added to it.
    ModemRxEnabled = false;
    ModemAnswerSeen = false;
    if (!data.empty()) {
        ModemBytes out;
        if (flags & ModemFlags::SyncZ)
            out.push_back(Sync1);
        if (flags & ModemFlags::SyncA5)
            out.push_back(Sync2);
        if (flags & ModemFlags::SendData)
            out.insert(out.end(), data.begin(), data.end());
        if (flags & ModemFlags::AppendCr)
            out.push_back('\r');
        line_.SendModem(out.data(), int(out.size()));
    }
    ModemRxBuffer.clear();
    ModemMatchAnswer = flags & ModemFlags::WatchAnswer;
    ModemStripZ = flags & ModemFlags::SyncZ;
    ModemStripA5 = flags & ModemFlags::SyncA5;
    ModemPacketMode = flags & ModemFlags::PacketMode;
    // -1 means nothing has been received, so silence cannot complete an answer before the first
    // chunk arrives.
    SetTimeOutRxPacketTimer(-1);
    ClearbModemRxPacket();
    ModemRxEnabled = true;
}

void ModemTransport::Modem321ReceiveData(const std::uint8_t* data, std::uint16_t count)
{
    if (!ModemRxEnabled) {
        ModemRxBuffer.clear();
        SetTimeOutRxPacketTimer(-1);
    } else {
        // a chunk that would overflow the buffer is lost whole
        if (ModemRxBuffer.size() + count < ModemRxLimit)
            ModemRxBuffer.insert(ModemRxBuffer.end(), data, data + count);
        // Stripping repeats on every chunk until the sync sequence is found, and then stops for
        // this arming.
        StripToSync();
        // Each chunk restarts the silence count at 8 ticks.
        SetTimeOutRxPacketTimer(SilenceTicks);
    }
    WatchForAnswer();
}

// Modem messages and noise before the sync bytes are dropped, once per arming.
void ModemTransport::StripToSync()
{
    if (!ModemStripZ && !ModemStripA5)
        return;
    ModemBytes sync;
    if (ModemStripZ)
        sync.push_back(Sync1);
    if (ModemStripA5)
        sync.push_back(Sync2);
    // With both flags set, the sync sequence is "Z" followed by 0xA5. Everything through it is
    // erased, so the buffer then starts at the length byte.
    const auto at = std::search(ModemRxBuffer.begin(), ModemRxBuffer.end(), sync.begin(), sync.end());
    if (at == ModemRxBuffer.end())
        return;
    ModemRxBuffer.erase(ModemRxBuffer.begin(), at + std::ptrdiff_t(sync.size()));
    ModemStripZ = ModemStripA5 = false;
}

void ModemTransport::WatchForAnswer()
{
    if (ModemMatchAnswer && FindModemText(ModemRxBuffer, ModemExpected) != std::string::npos)
        ModemAnswerSeen = true;
}

void ModemTransport::TimeOutTimer()
{
    // The count stops at zero; ModemTimedOut is set on every tick at or below zero, including the
    // first tick after SetTimeOutTimer(0).
    if (ModemTimeoutCount > 0)
        --ModemTimeoutCount;
    else
        ModemTimeoutCount = 0;
    if (ModemTimeoutCount <= 0)
        ModemTimedOut = true;

    if (ModemRxSilenceCount > 0) {
        --ModemRxSilenceCount;
        // Example: a length byte of 9 completes once 10 bytes are held (the length byte plus the 9
        // bytes it counts).
        if (ModemPacketMode && !ModemRxBuffer.empty() && ModemRxBuffer.size() > ModemRxBuffer[0])
            ModemRxComplete = true;
    }
    // Silence that runs out to 0 completes the answer; -1 never does.
    if (ModemRxSilenceCount == 0)
        ModemRxComplete = true;
}

void ModemTransport::SetTimeOutTimer(int ticks)
{
    ModemTimeoutCount = ticks;
    ModemTimedOut = false;
    line_.RestartTimeOut();
}

void ModemTransport::SetTimeOutRxPacketTimer(int ticks)
{
    ModemRxSilenceCount = ticks;
    line_.RestartTimeOut();
}

void ModemTransport::ClearbModemRxPacket()
{
    ModemRxComplete = false;
    line_.RestartTimeOut();
}

bool ModemTransport::TimeOutNeeded() const
{
    // The last case covers silence that has just reached 0 but is not yet marked complete; the
    // next tick marks it.
    return ModemTimeoutCount > 0 || !ModemTimedOut || ModemRxSilenceCount > 0
        || (ModemRxSilenceCount == 0 && !ModemRxComplete);
}

void AppendModemChecksum(ModemBytes& request)
{
    if (request.empty())
        return;
    // Sums the length byte and the L bytes it counts, capped at what is held; e.g. {3, cmd, tag,
    // d} sums 4 bytes, and the length becomes 5 so that it counts the checksum too.
    const std::uint16_t sum = PacketSum(request, std::min<std::size_t>(request[0] + 1u, request.size()));
    request[0] = std::uint8_t(request[0] + 2);
    request.push_back(std::uint8_t(sum >> 8));
    request.push_back(std::uint8_t(sum));
}

bool CheckModemPacket(const ModemBytes& packet)
{
    if (packet.empty())
        return false;
    const std::size_t length = packet[0];
    if (length < 2 || length > ModemRxLimit || packet.size() < length + 1)
        return false;
    // The received length byte is 2 more than the one the sender summed, hence the - 2; the
    // checksum sits at indexes length - 1 and length.
    const std::uint16_t sum = std::uint16_t(PacketSum(packet, length - 1) - 2);
    return packet[length - 1] == std::uint8_t(sum >> 8) && packet[length] == std::uint8_t(sum);
}

bool ModemPacketReaches(const ModemBytes& packet, std::size_t index)
{
    // With L = 9, indexes up to 7 are data, and 8 and 9 are the checksum.
    return !packet.empty() && index + 2 <= packet[0];
}
