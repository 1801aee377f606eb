#pragma once

#include "peers/LocalStandIn.h"

#include <array>
#include <map>

namespace peers {

// Our own panel on the local link. It holds a 16384-byte memory, with its
// INSTALL code at 66..67, its MASTER code at 68..69 and its journal ring at
// 1278..2047, a clock and an identification text, and answers:
//   0x06 identify               its text
//   0x0A read 16 bytes          address echoed, then the data (frame positions
//                               4..19), when the access code is its INSTALL or
//                               MASTER code; else silent
//   0x0B write 16, 0x09 write 1 code and checksum, when the access code is its
//                               INSTALL code as it is at that moment; else silent
//   0x0D set clock              code and checksum; keeps the six bytes
//   0x0E, 0x12, 0x13, 0x17      the status bytes set for that poll
//   0x52 .. 0x60                hardware test: initialise, start test (code - 0x52)
//   0x51 hardware-test poll     test number, 0, progress: from 0 by the progress
//                               step a poll up to 100 (passed), or above 100 for
//                               the failing test; 0, 0, 0 when no test runs
//   any other request           code and checksum
// A read or write that would run past the memory stays unanswered.
class PanelStandIn final : public LocalStandIn {
public:
    static constexpr int MemorySize = 16384;
    static constexpr std::uint16_t DefaultInstallCode = 0x7139;
    static constexpr std::uint16_t DefaultMasterCode = 0x1234;

    explicit PanelStandIn(int lineSpeed = 4800);
    ~PanelStandIn() override;

    // Access codes as BCD, high byte first: 0x7139 is the code 7139. They live
    // in the memory, so a configuration write can change them.
    std::uint16_t InstallCode() const;
    void SetInstallCode(std::uint16_t code);
    std::uint16_t MasterCode() const;
    void SetMasterCode(std::uint16_t code);

    // Year mod 100, month - 1, day - 1, hour, minute, second, as the set-clock
    // request carries them.
    std::array<std::uint8_t, 6> Clock() const;
    void SetClock(const std::array<std::uint8_t, 6>& clock);

    std::string IdText() const;
    void SetIdText(const std::string& text);

    // The payload that answers one of the status polls: 0x0E partitions (state
    // and flags of each), 0x13 zones (two a byte), 0x12 trouble flags, 0x17
    // outputs. Fewer bytes than a poll can carry make a short reply.
    void SetStatusReply(std::uint8_t code, const std::vector<std::uint8_t>& payload);

    // The built-in hardware tests: the progress a running test makes from one
    // poll to the next (default 50), a test (1..14) that fails instead of
    // passing, and a test during which the next `times` polls (every one when
    // negative) name another test.
    static constexpr int DefaultProgressStep = 50;
    static constexpr int FailedProgress = 200;
    void SetTestProgressStep(int percent);
    void SetFailingTest(int number);
    void SetWrongTestNumber(int number, int times = -1);

private:
    void Decode(Request& request) const override;
    std::optional<std::vector<std::uint8_t>> Answer(const Request& request) override;
    std::optional<std::vector<std::uint8_t>> Read(const Request& request) const;
    std::optional<std::vector<std::uint8_t>> Write(const Request& request, std::size_t count);
    std::uint16_t CodeAt(int address) const;
    void SetCodeAt(int address, std::uint16_t code);

    std::array<std::uint8_t, 6> ClockBytes{};
    std::string Text = "VELOR stand-in 1.0";
    std::map<std::uint8_t, std::vector<std::uint8_t>> StatusReplies;
    std::vector<std::uint8_t> PollTest();

    int TestNumber = 0;
    int TestProgress = 0;
    int ProgressStep = DefaultProgressStep;
    int FailingTest = 0;
    int WrongTest = 0;
    int WrongPolls = 0;
};

} // namespace peers
