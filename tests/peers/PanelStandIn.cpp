/*
 * Stands in for a panel on a local line. The constructor seeds its memory with codes, blank
 * user-code records, three journal records, a clock and canned status replies, then calls Start.
 * Answer dispatches each request by its code, after Decode has split a memory request's address
 * and access code off its payload; Read and Write check that access code against the codes in
 * memory. A test command starts a numbered test that PollTest advances by a fixed step on each
 * poll. The public accessors each hold Mutex while they read or set the codes, clock, text or test
 * settings.
 */
#include "peers/PanelStandIn.h"

#include "config/MemoryMap.h"

#include <algorithm>

namespace peers {

namespace {

constexpr std::uint8_t Identify = 0x06, WriteByte = 0x09, ReadBlock = 0x0A, WriteBlock = 0x0B,
                       SetClockCode = 0x0D, TestPoll = 0x51, TestInit = 0x52, FirstTest = 0x53,
                       LastTest = 0x60;
constexpr std::size_t BlockSize = 16;
constexpr int Passed = 100;
constexpr int TestCount = 14;

// One journal record: month, day, hour, minute, then the class/kind nibble and
// the event code.
std::array<std::uint8_t, 4> JournalRecord(int month, int day, int hour, int minute, int kind, int code)
{
    // Packs month into 4 bits, day into 5, hour into 5 and minute into 6. JournalRecord(3, 3, 8,
    // 15, 0, 1) gives 0x31, 0xA0, 0xF0, 0x01: day 3's high bits end byte 0, and its low bit heads
    // byte 1.
    return {std::uint8_t(month << 4 | day >> 1), std::uint8_t((day & 1) << 7 | hour << 2 | minute >> 4),
            std::uint8_t((minute & 0x0F) << 4 | kind), std::uint8_t(code)};
}

} // namespace

PanelStandIn::PanelStandIn(int lineSpeed) : LocalStandIn(lineSpeed, MemorySize)
{
    // A panel as an installer finds it: its codes set, no user codes, a few
    // events in the journal, every partition disarmed, every zone normal.
    SetCodeAt(mm::InstallCode, DefaultInstallCode);
    SetCodeAt(mm::MasterCode, DefaultMasterCode);
    for (int u = 0; u < mm::UserCodes; ++u) {
        std::uint8_t* r = Mem.data() + mm::UserCodeRecords + mm::UserCodeRecordSize * u;
        // Both leading bytes at 0xFF is what the comment above counts as no user code.
        r[0] = r[1] = 0xFF;
    }
    const std::array<std::uint8_t, 4> events[] = {
        JournalRecord(3, 3, 8, 15, 0x0, 1),  // a system event
        JournalRecord(3, 3, 17, 42, 0x5, 2), // an alarm of a zone
        JournalRecord(3, 4, 7, 5, 0x8, 1),   // partition 1 armed
    };
    for (std::size_t i = 0; i < std::size(events); ++i)
        std::copy(events[i].begin(), events[i].end(), Mem.begin() + mm::JournalRecords + std::ptrdiff_t(4 * i));
    // Start index 0 and end index 3 span exactly the three records copied above.
    Mem[mm::JournalStartIndex] = 0;
    Mem[mm::JournalEndIndex] = std::uint8_t(std::size(events));
    ClockBytes = {26, 0, 0, 12, 0, 0};

    // Answer's default branch returns these payloads for their codes.
    StatusReplies[0x0E] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    StatusReplies[0x12] = std::vector<std::uint8_t>(16, 0);
    StatusReplies[0x13] = std::vector<std::uint8_t>(12, 0x11);
    StatusReplies[0x17] = {0};
    Start();
}

PanelStandIn::~PanelStandIn() { Stop(); }

std::uint16_t PanelStandIn::InstallCode() const
{
    std::lock_guard lock(Mutex);
    return CodeAt(mm::InstallCode);
}

void PanelStandIn::SetInstallCode(std::uint16_t code)
{
    std::lock_guard lock(Mutex);
    SetCodeAt(mm::InstallCode, code);
}

std::uint16_t PanelStandIn::MasterCode() const
{
    std::lock_guard lock(Mutex);
    return CodeAt(mm::MasterCode);
}

void PanelStandIn::SetMasterCode(std::uint16_t code)
{
    std::lock_guard lock(Mutex);
    SetCodeAt(mm::MasterCode, code);
}

std::array<std::uint8_t, 6> PanelStandIn::Clock() const
{
    std::lock_guard lock(Mutex);
    return ClockBytes;
}

void PanelStandIn::SetClock(const std::array<std::uint8_t, 6>& clock)
{
    std::lock_guard lock(Mutex);
    ClockBytes = clock;
}

std::string PanelStandIn::IdText() const
{
    std::lock_guard lock(Mutex);
    return Text;
}

void PanelStandIn::SetIdText(const std::string& text)
{
    std::lock_guard lock(Mutex);
    Text = text;
}

void PanelStandIn::SetStatusReply(std::uint8_t code, const std::vector<std::uint8_t>& payload)
{
    std::lock_guard lock(Mutex);
    StatusReplies[code] = payload;
}

void PanelStandIn::SetTestProgressStep(int percent)
{
    std::lock_guard lock(Mutex);
    // Clamped so that every poll advances a running test by at least 1 and no step overshoots the
    // pass mark of 100.
    ProgressStep = std::clamp(percent, 1, Passed);
}

void PanelStandIn::SetFailingTest(int number)
{
    std::lock_guard lock(Mutex);
    FailingTest = number;
}

void PanelStandIn::SetWrongTestNumber(int number, int times)
{
    std::lock_guard lock(Mutex);
    WrongTest = number;
    WrongPolls = times;
}

// The running test's number and progress; a finished test keeps reporting
// its result until the next initialisation or test.
std::vector<std::uint8_t> PanelStandIn::PollTest()
{
    int number = TestNumber;
    // While WrongPolls is nonzero, the running test is reported under the next number, wrapping 14
    // to 1; a negative count never runs out.
    if (number != 0 && number == WrongTest && WrongPolls != 0) {
        number = number % TestCount + 1;
        if (WrongPolls > 0)
            --WrongPolls;
    }
    std::vector<std::uint8_t> reply{std::uint8_t(number), 0, std::uint8_t(TestProgress)};
    // Progress moves on only after the reply has been built, so each poll shows the value before
    // its own step. With step 30 the polls show 0, 30, 60, 90, then 100, or FailedProgress for the
    // failing test.
    if (TestNumber != 0 && TestProgress < Passed) {
        TestProgress = std::min(TestProgress + ProgressStep, Passed);
        if (TestProgress == Passed && TestNumber == FailingTest)
            TestProgress = FailedProgress;
    }
    return reply;
}

std::uint16_t PanelStandIn::CodeAt(int address) const
{
    // Codes are stored as two bytes, high byte first.
    return std::uint16_t(Mem[address] << 8 | Mem[address + 1]);
}

void PanelStandIn::SetCodeAt(int address, std::uint16_t code)
{
    Mem[address] = std::uint8_t(code >> 8);
    Mem[address + 1] = std::uint8_t(code);
}

void PanelStandIn::Decode(Request& request) const
{
    const auto& p = request.data;
    const bool memoryRequest = request.code == WriteByte || request.code == ReadBlock
                               || request.code == WriteBlock;
    // Only memory requests carry a 4-byte prefix: the address, then the access code, each high
    // byte first. A shorter payload keeps its address and access code unset.
    if (!memoryRequest || p.size() < 4)
        return;
    request.address = p[0] << 8 | p[1];
    request.accessCode = p[2] << 8 | p[3];
    request.data.erase(request.data.begin(), request.data.begin() + 4);
}

std::optional<std::vector<std::uint8_t>> PanelStandIn::Answer(const Request& request)
{
    switch (request.code) {
    case Identify:
        return std::vector<std::uint8_t>(Text.begin(), Text.end());
    case ReadBlock:
        return Read(request);
    case WriteBlock:
        return Write(request, BlockSize);
    case WriteByte:
        return Write(request, 1);
    case SetClockCode:
        // A clock payload that is not exactly six bytes gets nullopt rather than an empty reply.
        if (request.data.size() != ClockBytes.size())
            return std::nullopt;
        std::copy(request.data.begin(), request.data.end(), ClockBytes.begin());
        return std::vector<std::uint8_t>{};
    case TestPoll:
        return PollTest();
    case TestInit:
        TestNumber = TestProgress = 0;
        return std::vector<std::uint8_t>{};
    default:
        if (request.code >= FirstTest && request.code <= LastTest) {
            // Codes 0x53 to 0x60 become tests 1 to 14. A test start still falls through to its
            // status reply, if one is set.
            TestNumber = request.code - TestInit;
            TestProgress = 0;
        }
        if (auto status = StatusReplies.find(request.code); status != StatusReplies.end())
            return status->second;
        return std::vector<std::uint8_t>{};
    }
}

std::optional<std::vector<std::uint8_t>> PanelStandIn::Read(const Request& request) const
{
    // A read is accepted with either the installer or the master code, while a write needs the
    // installer code.
    if (request.accessCode != CodeAt(mm::InstallCode) && request.accessCode != CodeAt(mm::MasterCode))
        return std::nullopt;
    return ReadReply(request.address, BlockSize);
}

std::optional<std::vector<std::uint8_t>> PanelStandIn::Write(const Request& request, std::size_t count)
{
    if (request.accessCode != CodeAt(mm::InstallCode))
        return std::nullopt;
    return Store(request.address, request.data, count);
}

} // namespace peers
