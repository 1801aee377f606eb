#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The byte layer of the modem link, between the modem engine and ModemPort:
// it sends AT command text or a packet with its prefixes and terminator,
// collects what the modem or the panel answers, decides when an answer is
// complete, watches for the awaited answer text and counts the step time-out
// in ticks of the 100 ms timer TimeOut. Fed with received chunks and ticks, so
// it runs the same in a test as on the line.
//
// A packet on the line is "Z", 0xA5, then the packet as it is held here: the
// length byte L (the bytes after it, checksum included), the command, the tag,
// the data and a 16-bit checksum, high byte first.

using ModemBytes = std::vector<std::uint8_t>;

// Flags of Modem321SendData.
namespace ModemFlags {
constexpr std::uint8_t SendData = 0x01;
constexpr std::uint8_t AppendCr = 0x02;
constexpr std::uint8_t WatchAnswer = 0x08;
constexpr std::uint8_t SyncZ = 0x10;     // prefix "Z"; strip received data up to the sync
constexpr std::uint8_t SyncA5 = 0x20;    // prefix 0xA5; strip received data up to the sync
constexpr std::uint8_t PacketMode = 0x80;// complete as soon as the length byte is satisfied

constexpr std::uint8_t Packet = 0xB1;      // every packet exchange, and awaiting the hello
constexpr std::uint8_t AwaitedCommand = 0x0B;
constexpr std::uint8_t Command = 0x03;
constexpr std::uint8_t Escape = 0x09;      // the escape text goes without CR
constexpr std::uint8_t Reset = 0x00;
} // namespace ModemFlags

// The received text is kept below this many bytes.
constexpr std::size_t ModemRxLimit = 250;

// What the transport needs around it: SendBytes of ModemPort, and TimeOut.
class ModemLine {
public:
    virtual ~ModemLine() = default;
    virtual void SendModem(const std::uint8_t* data, int count) = 0;
    // Stops TimeOut and starts it again, so its next tick comes a full 100 ms later.
    virtual void RestartTimeOut() = 0;
};

class ModemTransport {
public:
    explicit ModemTransport(ModemLine& line) : line_(line) {}

    // Sends data with the prefixes and terminator the flags ask for (nothing
    // when it is empty) and arms the receiver for the next answer.
    void Modem321SendData(const ModemBytes& data, std::uint8_t flags);
    // ModemPort's delivery of one received chunk.
    void Modem321ReceiveData(const std::uint8_t* data, std::uint16_t count);
    // The tick of TimeOut.
    void TimeOutTimer();

    void SetTimeOutTimer(int ticks);
    void SetTimeOutRxPacketTimer(int ticks);
    void ClearbModemRxPacket();

    // Whether a tick of TimeOut would change anything; when not, the timer may
    // rest until the next send, chunk or setter restarts it.
    bool TimeOutNeeded() const;

    ModemBytes ModemRxBuffer;      // received since the last arming, after stripping
    std::string ModemExpected;     // answer text awaited; empty: none
    bool ModemRxEnabled = false;
    bool ModemRxComplete = false;
    bool ModemMatchAnswer = false;
    bool ModemAnswerSeen = false;
    bool ModemStripZ = false;
    bool ModemStripA5 = false;
    bool ModemPacketMode = false;
    int ModemRxSilenceCount = -1;  // ticks until the answer counts as complete; -1: nothing received
    int ModemTimeoutCount = 0;
    bool ModemTimedOut = false;

private:
    void StripToSync();
    void WatchForAnswer();

    ModemLine& line_;
};

// Completes a request held from its length byte on (the length counting the
// bytes after it, without the checksum) with its checksum.
void AppendModemChecksum(ModemBytes& request);

// Whether a held packet is well formed: its length within 2..250, all its
// bytes there, and its checksum right. Bytes after the packet are ignored.
bool CheckModemPacket(const ModemBytes& packet);

// Whether a well-formed packet carries data byte `index` (counted from the
// length byte) before its checksum, so a step may read it.
bool ModemPacketReaches(const ModemBytes& packet, std::size_t index);

// Whether text occurs in bytes, letter case ignored; where it ends, or npos.
std::size_t FindModemText(const ModemBytes& bytes, const std::string& text);
