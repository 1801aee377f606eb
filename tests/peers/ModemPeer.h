#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace peers {

// One packet request as the panel behind the modem received it, its payload
// deciphered where it travels enciphered.
struct ModemRequest {
    std::uint8_t command = 0;
    std::uint8_t tag = 0;
    int address = -1;                // of a read or write; -1: none
    std::vector<std::uint8_t> data;  // after command and tag, plain
};

using ModemRequestMatch = std::function<bool(const ModemRequest&)>;

// Ways the modem, or the panel behind it, can misbehave. The panel still
// carries a request out unless the kind says otherwise; only its reply goes wrong.
enum class ModemMisbehaviour {
    Busy,         // the dial is answered BUSY
    NoCarrier,    // the dial is answered NO CARRIER
    NoAnswer,     // the dial is not answered: the panel's line rings on
    NoHello,      // no hello after the connection is up
    Silent,       // no reply
    BadChecksum,  // the checksum's lowest bit flipped
    WrongTag,     // the reply carries another tag, nor that of the request before
    EarlierTag,   // the reply carries the tag of the request before (the hello's when none), as a late one would
    WrongAddress, // a read or write reply for the next block (a read reply with that block's data)
    StoreRefused, // a store reply with 0x00 in place of 0xFF; nothing is stored
    Noise,        // noise bytes before the sync, without a pause
    Split,        // the reply in two parts with a pause between them (120 ms unless set)
    RefuseAccess, // an access test refused as if it came with the wrong access code
};

const char* ModemMisbehaviourName(ModemMisbehaviour kind);
std::optional<ModemMisbehaviour> ModemMisbehaviourNamed(const std::string& name);

// What goes back to the PC: bytes after a pause since the previous output.
// Modem messages cross the PC's serial port at once; the panel's bytes come
// over the telephone line and are paced at its rate.
struct PeerOutput {
    std::chrono::milliseconds pause{0};
    std::vector<std::uint8_t> bytes;
    bool fromPanel = false;
};

// A PC modem with a panel behind it, without any I/O of its own: it takes the
// bytes the PC sends and tells what goes back.
//
// The modem takes AT command lines ended by CR and answers "OK", a dial
// "CONNECT" (or "BUSY" / "NO CARRIER" when told); "ATD...;" dials and stays in
// command mode for "ATA"; any command line ends a dial still ringing. Connected, it passes bytes to the panel until the
// escape text "+++" returns it to command mode with "OK"; "ATH" hangs up.
//
// The panel holds 2048 bytes of memory, with its remote access code at
// 886..893 as in the image, and a clock.
// It sends its hello (0x00, tag 0x80, 0) when the connection is up and answers
// an access test (0x36) whose challenge, deciphered with the key of its access
// code, carries the 48 relation bytes that fit its 16 handshake bytes; those
// become the connection key. Until an access test has passed it answers
// nothing but access tests. Then:
//   0x11 read block     command, tag, address, 64 bytes enciphered
//   0x22 write block    command, tag, address; the bytes wait for the store
//   0x25 store          command, tag, 0xFF; the written bytes go into memory
//   0x45 set clock      command, tag; the clock takes the six bytes
//   0x4A clock check    command, tag, the six bytes of the clock
//   0x39 end            nothing; the next request needs a new access test
// A packet with a bad checksum, and a read or write past the memory, gets no reply.
class ModemPeer {
public:
    static constexpr int MemorySize = 2048;
    static constexpr int LineRate = 300; // bps: V.21 and Bell 103 both run at 300 bps

    ModemPeer();

    std::vector<PeerOutput> Take(const std::vector<std::uint8_t>& bytes);

    // settings
    // into its memory, where a stored write can change it
    void SetAccessCode(const std::array<std::uint8_t, 8>& code);
    void SetRoundConstant(std::uint32_t value) { RoundConstant = value; }
    // The hello follows "CONNECT" without a pause (else after one).
    void SetHelloAtOnce(bool atOnce) { HelloAtOnce = atOnce; }
    void SetHelloPause(std::chrono::milliseconds pause) { HelloPause = pause; }
    void SetSplitPause(std::chrono::milliseconds pause) { SplitPause = pause; }
    // Misbehaves on the next `times` occasions that match (every one when
    // empty; a match sees the request, or an empty one for the modem's kinds);
    // times < 0: always. Rules are kept in the order given.
    void Misbehave(ModemMisbehaviour kind, int times = 1, ModemRequestMatch when = {});
    void ClearMisbehaviour() { Rules.clear(); }
    // Told of every command, answer and packet in a line of text; the keys
    // and the payloads are never shown.
    std::function<void(const std::string&)> Log;

    // what it holds and saw
    std::vector<std::uint8_t> Memory;
    std::array<std::uint8_t, 6> Clock{};
    int StoreCount = 0;
    int ClockSetCount = 0;
    int ConnectCount = 0;
    int HelloCount = 0;
    bool Connected = false;              // the telephone line is up
    bool DataMode = false;               // bytes go to the panel
    std::vector<std::string> Commands;   // every AT command line and escape text received
    std::vector<ModemRequest> Requests;  // every packet request the panel took
    std::string LastCommand() const { return Commands.empty() ? std::string() : Commands.back(); }

private:
    struct Rule {
        ModemMisbehaviour kind;
        int times;
        ModemRequestMatch when;
    };

    void TakeCommandByte(std::uint8_t byte, std::vector<PeerOutput>& out);
    void RunCommand(const std::string& line, std::vector<PeerOutput>& out);
    void Connect(std::vector<PeerOutput>& out);
    void HangUp();
    void TakeDataBytes(std::vector<PeerOutput>& out);
    void HandlePacket(const std::vector<std::uint8_t>& held, std::vector<PeerOutput>& out);
    std::optional<std::vector<std::uint8_t>> Answer(ModemRequest& request, bool& refused);
    bool PassAccessTest(std::vector<std::uint8_t>& payload);
    std::uint8_t OtherTag(std::uint8_t tag) const;
    std::uint8_t EarlierTagOf() const;
    void Reply(const ModemRequest& request, std::vector<std::uint8_t> data, std::vector<PeerOutput>& out);
    std::optional<ModemMisbehaviour> TakeMisbehaviour(const ModemRequest& request,
                                                      const std::vector<ModemMisbehaviour>& kinds);
    void Say(const std::string& text, std::vector<PeerOutput>& out, std::chrono::milliseconds pause = {});
    void Cipher(std::uint8_t* payload, bool encipher) const;

    std::uint32_t RoundConstant;
    bool HelloAtOnce = false;
    std::chrono::milliseconds HelloPause{300};
    std::chrono::milliseconds SplitPause{120};
    std::vector<Rule> Rules;

    std::string Line;                   // command text up to its CR
    std::vector<std::uint8_t> Pending;  // data-mode bytes not yet a whole packet
    bool Dialled = false;               // "ATD...;" waits for "ATA"
    bool AccessPassed = false;
    std::array<std::uint32_t, 4> SessionKey{};
    std::vector<std::uint8_t> Staged;   // written blocks until the store
};

} // namespace peers
