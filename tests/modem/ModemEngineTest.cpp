// The modem engine tick by tick in simulated time, against our modem and
// panel: the script positions, dialling failures, the three processes, bad
// replies and time-outs, "&STOP", the starters, and timers that rest when the
// engine has nothing to do. Every path ends with the modem hung up.
#include "peers/ModemRig.h"

#include "config/AccessSettings.h"
#include "config/CfgImage.h"
#include "config/SettingsFile.h"
#include "link/ModemSecurity.h"
#include "text/Edition.h"
#include "support/TempWinDir.h"
#include "text/ModemTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

using peers::ModemMisbehaviour;
using peers::ModemRequest;

namespace {

constexpr std::uint8_t ReadCmd = 0x11, WriteCmd = 0x22, StoreCmd = 0x25, AccessCmd = 0x36, EndCmd = 0x39,
                       SetClockCmd = 0x45, ClockCheckCmd = 0x4A;

const std::vector<std::string> InitCommands = {
    "ATE0Q0V1W2", "AT&F", "ATE0Q0V1W2", "ATH0", "ATL2", "ATM1", "ATX4", "AT&K3",
    "ATE0Q0V1%C0\\N0S7=255S9=1S10=255", "ATS37=3", "ATF1", "ATI0",
};
// The dial script with the default options and an image whose number is all zeros.
const std::vector<std::string> DialCommands = {
    "ATX0", "ATM0", "ATB0", "ATE0", "ATE0", "ATE0", "ATE0", "ATE0", "ATE0", "ATE0", "ATE0",
    "ATH1", "ATDP0000000000000000;", "ATA",
};
// After a finished process: the escape and two hang-ups of the engine, two of the starter.
const std::vector<std::string> HangUpTail = {"+++", "ATH0", "ATH0", "ATH0", "ATH0"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Slice(const std::vector<std::string>& v, std::size_t from, std::size_t to)
{
    to = std::min(to, v.size());
    return from < to ? std::vector<std::string>(v.begin() + std::ptrdiff_t(from), v.begin() + std::ptrdiff_t(to))
                     : std::vector<std::string>{};
}

peers::ModemRequestMatch On(std::uint8_t command, int address = -1)
{
    return [command, address](const ModemRequest& r) {
        return r.command == command && (address < 0 || r.address == address);
    };
}

Bytes Pattern(int size, int seed)
{
    Bytes b(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        b[std::size_t(i)] = std::uint8_t(i * seed + (i >> 8) + 1);
    return b;
}

Bytes Image(int from, int to) { return Bytes(CfgImage + from, CfgImage + to); }

// A settings file whose default modem section is there already, so that a
// process writes back only the active modem's name and command count.
const std::string& SettingsWithDefaultModem()
{
    static const std::string settings = [] {
        TempWinDir dir;
        auto ini = SettingsFile();
        LoadModemScripts(ini);
        return TempWinDir::read(dir.file("q_link.ini"));
    }();
    return settings;
}

std::string Failure(const char* text) { return std::string(txt::modemTexts().FailureTitle) + ": " + text; }

class ModemEngineTest : public ::testing::Test {
protected:
    std::unique_ptr<TempWinDir> dir;
    std::unique_ptr<ModemRig> rig;

    void SetUp() override
    {
        StartupReset();
        rig.reset();
        dir = std::make_unique<TempWinDir>();
        Settings(SettingsWithDefaultModem());
        rig = std::make_unique<ModemRig>();
        ASSERT_TRUE(rig->RunUntil([this] { return rig->Resting(); }));
    }

    // The panel's memory, whose remote access code the image then holds too.
    void PanelMemory(const Bytes& memory)
    {
        rig->peer.Memory = memory;
        std::copy_n(memory.begin() + mm::RemoteAccessCode, 8, CfgImage + mm::RemoteAccessCode);
    }

    // The panel takes the remote access code the image holds.
    void MatchAccessCode()
    {
        std::array<std::uint8_t, 8> code;
        std::copy_n(CfgImage + mm::RemoteAccessCode, 8, code.begin());
        rig->peer.SetAccessCode(code);
    }

    void Settings(const std::string& text) { TempWinDir::write(dir->file("q_link.ini"), text); }
    const std::vector<std::string>& Commands() const { return rig->peer.Commands; }

    // Where the modem was told to escape to command mode, or the end.
    std::size_t EscapeAt() const
    {
        const auto& c = Commands();
        return std::size_t(std::find(c.begin(), c.end(), "+++") - c.begin());
    }
    std::vector<std::string> Script() const { return Slice(Commands(), 0, EscapeAt()); }

    // Every process ends with the modem hung up by "ATH0", the engine idle with
    // its timers resting, the buttons back and the wait window closed.
    void ExpectHungUp(int beeps = 1)
    {
        EXPECT_EQ(rig->peer.LastCommand(), "ATH0");
        EXPECT_FALSE(rig->peer.Connected);
        EXPECT_TRUE(rig->Resting());
        EXPECT_TRUE(rig->buttonsEnabled);
        EXPECT_FALSE(rig->waitOpen);
        EXPECT_EQ(rig->beeps, beeps);
        EXPECT_EQ(rig->statuses.back(), txt::modemTexts().ModemReset);
    }

    std::vector<int> ProgressShown(const char* progress) const
    {
        std::vector<int> shown;
        for (const auto& s : rig->statuses)
            if (s.rfind(progress, 0) == 0)
                shown.push_back(std::stoi(s.substr(std::strlen(progress))));
        return shown;
    }
};

TEST_F(ModemEngineTest, TheDefaultScriptRunsItsPositionsAndAwaitsNothingAfterTheTwoPauses)
{
    rig->Run(ModemProcessKind::Clock);
    EXPECT_EQ(Commands(), Join(Join(InitCommands, DialCommands), HangUpTail));
    EXPECT_TRUE(rig->failures.empty());
    ExpectHungUp();
    // "ATE0Q0V1W2" and "ATI0" await nothing: the next command follows at the
    // first tick after their 1 s (which the modem's reply puts off by 50 ms)
    for (const auto& [first, next] : {std::pair{"ATE0Q0V1W2", "AT&F"}, std::pair{"ATI0", "ATX0"}}) {
        EXPECT_GE(rig->SentAt(next) - rig->SentAt(first), 1000);
        EXPECT_LE(rig->SentAt(next) - rig->SentAt(first), 1200);
    }
    // an awaited answer moves on at the next tick
    EXPECT_EQ(rig->SentAt("ATL2") - rig->SentAt("ATH0"), 200);
    const auto& s = rig->statuses;
    EXPECT_NE(std::find(s.begin(), s.end(), txt::modemTexts().InitModem), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "ATDP0000000000000000;"), s.end());
}

TEST_F(ModemEngineTest, TheCommandCountShiftsTheScript)
{
    const struct {
        const char* commands;
        std::vector<std::string> script;
    } cases[] = {
        {"0", DialCommands},
        {"-3", Slice(DialCommands, 3, 14)},
        {"150", Join(InitCommands, DialCommands)},
        // no script step: the wait for the hello begins at once, and with
        // nobody having dialled it ends after its 20 s; the modem, in command
        // mode, does not answer the escape and takes the three "ATH0"
        {"-14", {"ATH0", "ATH0", "ATH0"}},
        {"-20", {"ATH0", "ATH0", "ATH0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        SetUp();
        Settings(std::string("[Active modem]\nCommands=") + c.commands + "\n");
        rig->Run(ModemProcessKind::Clock);
        EXPECT_EQ(Script(), c.script);
        const bool connected = rig->peer.ConnectCount > 0;
        EXPECT_EQ(rig->peer.ClockSetCount, connected ? 1 : 0);
        EXPECT_EQ(rig->failures.size(), connected ? 0u : 1u);
        if (!connected) {
            const auto& s = rig->statuses;
            const auto init = std::find(s.begin(), s.end(), txt::modemTexts().InitModem);
            ASSERT_NE(init, s.end());
            EXPECT_EQ(*(init + 1), txt::modemTexts().WaitForConnection);
        }
        ExpectHungUp();
    }
}

TEST_F(ModemEngineTest, ABusyOrDeadLineHangsUpAndRunsTheWholeScriptAgain)
{
    for (ModemMisbehaviour dial : {ModemMisbehaviour::Busy, ModemMisbehaviour::NoCarrier}) {
        SCOPED_TRACE(peers::ModemMisbehaviourName(dial));
        SetUp();
        rig->peer.Misbehave(dial, 1);
        rig->Run(ModemProcessKind::Clock);
        const auto once = Join(InitCommands, DialCommands);
        EXPECT_EQ(Script(), Join(Join(once, {"ATH0"}), once));
        // the hang-up, a pause of 2 s, and init command 1 again
        const std::size_t hangUp = once.size();
        const long at = rig->SentAt("ATH0", hangUp);
        EXPECT_GE(rig->SentAt("ATE0Q0V1W2", hangUp) - at, 2000);
        EXPECT_LE(rig->SentAt("ATE0Q0V1W2", hangUp) - at, 2400);
        EXPECT_EQ(rig->peer.ConnectCount, 1);
        EXPECT_TRUE(rig->failures.empty());
        ExpectHungUp();
    }
}

TEST_F(ModemEngineTest, AReadTakes32BlocksIntoTheFirst2048BytesOfTheImage)
{
    const Bytes memory = Pattern(2048, 7);
    PanelMemory(memory);
    const Bytes tail = Pattern(mm::ImageSize - 2048, 3);
    std::copy(tail.begin(), tail.end(), CfgImage + 2048);

    rig->Run(ModemProcessKind::Read);
    std::vector<int> addresses;
    for (int a = 0; a < 2048; a += 64)
        addresses.push_back(a);
    EXPECT_EQ(rig->Requests(ReadCmd), addresses);
    EXPECT_EQ(Image(0, 2048), memory);
    EXPECT_EQ(Image(2048, mm::ImageSize), tail);
    EXPECT_EQ(rig->refreshes, 1);
    EXPECT_TRUE(rig->failures.empty());
    EXPECT_TRUE(rig->questions.empty());
    std::vector<int> percent;
    for (int a : addresses)
        percent.push_back(a / 20);
    EXPECT_EQ(ProgressShown(txt::modemTexts().ReadProgress), percent);
    EXPECT_EQ(percent.back(), 99);
    EXPECT_EQ(rig->Count(AccessCmd), 1);
    EXPECT_EQ(rig->Count(EndCmd), 2);
    ExpectHungUp();
}

TEST_F(ModemEngineTest, AWriteSendsTwentyBlocksAndHasThemStored)
{
    const Bytes image = Pattern(2048, 11);
    std::copy(image.begin(), image.end(), CfgImage);
    const Bytes memory = Pattern(2048, 5);
    rig->peer.Memory = memory;
    MatchAccessCode();

    rig->Run(ModemProcessKind::Write);
    std::vector<int> addresses;
    for (int a = 0; a < 1280; a += 64)
        addresses.push_back(a);
    EXPECT_EQ(rig->Requests(WriteCmd), addresses);
    EXPECT_EQ(rig->Count(StoreCmd), 1);
    EXPECT_EQ(rig->peer.StoreCount, 1);
    EXPECT_EQ(Bytes(rig->peer.Memory.begin(), rig->peer.Memory.begin() + 1280), Image(0, 1280));
    EXPECT_EQ(Bytes(rig->peer.Memory.begin() + 1280, rig->peer.Memory.end()), Bytes(memory.begin() + 1280, memory.end()));
    EXPECT_TRUE(std::equal(image.begin() + mm::RemoteAccessCode, image.begin() + mm::RemoteAccessCode + 8,
                           rig->peer.Memory.begin() + mm::RemoteAccessCode))
        << "the panel's access code is the one written";
    EXPECT_EQ(ProgressShown(txt::modemTexts().WriteProgress),
              (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
    const auto& t = txt::modemTexts();
    EXPECT_EQ(rig->questions, (std::vector<std::string>{std::string(t.QuestionTitle) + ": " + t.WriteQuestion,
                                                        std::string(t.WriteConfirmTitle) + ": " + t.WriteConfirm}));
    EXPECT_EQ(rig->refreshes, 0);
    EXPECT_TRUE(rig->failures.empty());
    ExpectHungUp();
}

TEST_F(ModemEngineTest, ARefusedStoreGetsANewAccessTestAndIsAskedAgain)
{
    rig->peer.Misbehave(ModemMisbehaviour::StoreRefused, 1);
    rig->Run(ModemProcessKind::Write);
    EXPECT_EQ(rig->Count(WriteCmd), 20);
    EXPECT_EQ(rig->Count(StoreCmd), 2);
    EXPECT_EQ(rig->Count(AccessCmd), 2);
    const auto& r = rig->peer.Requests;
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[r.size() - 5].command, StoreCmd);
    EXPECT_EQ(r[r.size() - 4].command, AccessCmd);
    EXPECT_EQ(r[r.size() - 3].command, StoreCmd);
    EXPECT_EQ(r[r.size() - 2].command, EndCmd);
    EXPECT_EQ(rig->peer.StoreCount, 1);
    EXPECT_TRUE(rig->failures.empty());
    ExpectHungUp();
}

TEST_F(ModemEngineTest, AWriteSendsTheImageAsItWasWhenTheHelloCame)
{
    const Bytes image = Pattern(1280, 13);
    std::copy(image.begin(), image.end(), CfgImage);
    MatchAccessCode();
    rig->onEvent = [this] {
        if (rig->engine.Link.ModemState >= 50 && rig->engine.Link.ModemState < 60)
            std::memset(CfgImage, 0xEE, 1280); // the installer edits on
    };
    rig->Run(ModemProcessKind::Write);
    EXPECT_EQ(Bytes(rig->peer.Memory.begin(), rig->peer.Memory.begin() + 1280), image);
    ExpectHungUp();
}

TEST_F(ModemEngineTest, ABadReplyGetsANewAccessTestAndTheSameRequestAgain)
{
    const struct {
        ModemMisbehaviour kind;
        std::uint8_t command;
        int address;
    } cases[] = {
        {ModemMisbehaviour::WrongAddress, ReadCmd, 512},
        {ModemMisbehaviour::WrongTag, ReadCmd, 1984},
        {ModemMisbehaviour::BadChecksum, ReadCmd, 0},
        {ModemMisbehaviour::WrongAddress, WriteCmd, 640},
        {ModemMisbehaviour::WrongTag, AccessCmd, -1},
        {ModemMisbehaviour::BadChecksum, SetClockCmd, -1},
        {ModemMisbehaviour::WrongTag, ClockCheckCmd, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(peers::ModemMisbehaviourName(c.kind)) + " " + std::to_string(c.command));
        SetUp();
        const Bytes memory = Pattern(2048, 3);
        PanelMemory(memory);
        rig->peer.Misbehave(c.kind, 1, On(c.command, c.address));
        const auto process = c.command == ReadCmd || c.command == AccessCmd ? ModemProcessKind::Read
                           : c.command == WriteCmd                        ? ModemProcessKind::Write
                                                                          : ModemProcessKind::Clock;
        rig->Run(process);
        EXPECT_EQ(rig->Count(AccessCmd), 2);
        // the failed request is asked again right after the new access test
        const auto& r = rig->peer.Requests;
        const auto failed = std::find_if(r.begin(), r.end(), On(c.command, c.address));
        ASSERT_NE(failed, r.end());
        if (c.command != AccessCmd) {
            EXPECT_EQ((failed + 1)->command, AccessCmd);
            const std::uint8_t again = c.command == ClockCheckCmd ? SetClockCmd : c.command;
            EXPECT_EQ((failed + 2)->command, again);
            if (c.address >= 0) {
                EXPECT_EQ((failed + 2)->address, c.address);
            }
        }
        if (process == ModemProcessKind::Read) {
            EXPECT_EQ(Image(0, 2048), memory);
        }
        EXPECT_TRUE(rig->failures.empty());
        ExpectHungUp();
    }
}

// Over a 300 bps line a read reply whose second half comes 1.5 s after its
// first is taken as it stands after 800 ms and fails. Its tail, and the
// panel's answer to the access test that followed, come in while the engine
// waits for its next answers; they cost one access test more, not the call.
TEST_F(ModemEngineTest, AReplyHeldUpOnTheLineCostsAnAccessTestAndNotTheCall)
{
    rig->lineRate = 300;
    const Bytes memory = Pattern(2048, 3);
    PanelMemory(memory);
    rig->peer.SetSplitPause(std::chrono::milliseconds(1500));
    rig->peer.Misbehave(ModemMisbehaviour::Split, 1, On(ReadCmd, 320));
    rig->Run(ModemProcessKind::Read);
    EXPECT_EQ(Image(0, 2048), memory);
    EXPECT_EQ(rig->Count(AccessCmd), 3);
    EXPECT_TRUE(rig->failures.empty());
    ExpectHungUp();
}

// Only a reply to an earlier request of the same call can come late. At a
// call's first request a reply with the tag of what went before it (the
// hello's in a fresh program, the last call's end packet after a call) is a
// bad reply at once, whatever tag the request took: a new access test
// follows without waiting out the 20 s.
TEST_F(ModemEngineTest, NoReplyIsTakenAsLateAtACallsFirstRequest)
{
    for (int tag = 0; tag < 128; ++tag) {
        for (bool afterACall : {false, true}) {
            SCOPED_TRACE("first tag " + std::to_string(tag) + (afterACall ? ", after a call" : ", fresh"));
            SetUp();
            if (afterACall)
                rig->Run(ModemProcessKind::Clock);
            const std::size_t before = rig->PacketTimes(AccessCmd).size();
            rig->tags = {tag};
            rig->peer.Misbehave(ModemMisbehaviour::EarlierTag, 1, On(AccessCmd));
            rig->Run(ModemProcessKind::Clock);
            const auto accessTests = rig->PacketTimes(AccessCmd);
            ASSERT_EQ(accessTests.size(), before + 2);
            EXPECT_LT(accessTests[before + 1] - accessTests[before], 20000);
            EXPECT_TRUE(rig->failures.empty());
            ExpectHungUp(afterACall ? 2 : 1);
        }
    }
}

// A reply with the tag of the request before is let pass as late; when the
// awaited reply does not follow within the 20 s, the silence is a bad reply
// like any other: the call goes on, and ends only at the seventh.
TEST_F(ModemEngineTest, AReplyLetPassAsLateNeverEndsACallThatWouldGoOn)
{
    const Bytes memory = Pattern(2048, 3);
    PanelMemory(memory);
    rig->peer.Misbehave(ModemMisbehaviour::EarlierTag, 1, On(ReadCmd, 512));
    rig->Run(ModemProcessKind::Read);
    EXPECT_EQ(Image(0, 2048), memory);
    EXPECT_EQ(rig->Count(AccessCmd), 2);
    EXPECT_EQ(rig->Requests(ReadCmd).size(), 33u);
    EXPECT_GE(rig->PacketTimes(AccessCmd)[1] - rig->PacketTimes(ReadCmd)[8], 20000);
    EXPECT_TRUE(rig->failures.empty());
    ExpectHungUp();

    SetUp();
    rig->peer.Misbehave(ModemMisbehaviour::EarlierTag, -1);
    rig->Run(ModemProcessKind::Read);
    EXPECT_EQ(rig->Count(AccessCmd), 7);
    EXPECT_EQ(rig->Count(ReadCmd), 0);
    EXPECT_EQ(rig->failures, (std::vector<std::string>{Failure(txt::modemTexts().ReadFailed)}));
    ExpectHungUp();
}

TEST_F(ModemEngineTest, TheClockIsSentTwiceEachTimeAsItIsThen)
{
    rig->clock = {2026, 3, 5, 14, 7, 9};
    rig->onEvent = [this] {
        if (rig->Count(SetClockCmd) == 1)
            rig->clock.second = 10;
    };
    rig->Run(ModemProcessKind::Clock);
    const auto& r = rig->peer.Requests;
    const auto set = std::find_if(r.begin(), r.end(), On(SetClockCmd));
    ASSERT_NE(set, r.end());
    EXPECT_EQ(set->data, (Bytes{26, 2, 4, 14, 7, 9}));
    ASSERT_EQ((set + 1)->command, ClockCheckCmd);
    EXPECT_EQ((set + 1)->data, (Bytes{26, 2, 4, 14, 7, 10}));
    EXPECT_EQ(rig->Count(SetClockCmd), 1);
    const auto& t = txt::modemTexts();
    EXPECT_EQ(rig->questions, (std::vector<std::string>{std::string(t.QuestionTitle) + ": " + t.ClockQuestion}));
    EXPECT_TRUE(rig->failures.empty());
    ExpectHungUp();
}

TEST_F(ModemEngineTest, StopDuringTheDialHangsUpTwiceAndSaysTheProcessFailed)
{
    rig->peer.Misbehave(ModemMisbehaviour::NoAnswer, 1);
    rig->stopWhen = [this] { return rig->peer.LastCommand() == "ATA" && rig->now >= rig->SentAt("ATA") + 3000; };
    rig->Run(ModemProcessKind::Read);
    EXPECT_EQ(Commands(), Join(Join(InitCommands, DialCommands), {"ATH0", "ATH0"}));
    EXPECT_EQ(rig->failures, (std::vector<std::string>{Failure(txt::modemTexts().ReadFailed)}));
    EXPECT_EQ(rig->failures[0], txt::slovak() ? "Chyba: Neplatná operácia čítania" : "ERROR: Invalid READ process");
    EXPECT_EQ(rig->Count(ReadCmd), 0);
    ExpectHungUp();
}

TEST_F(ModemEngineTest, StopDuringTheTransferEscapesTheModemBeforeHangingUp)
{
    rig->stopWhen = [this] { return rig->Count(ReadCmd) == 5; };
    const Bytes before = Image(0, mm::ImageSize);
    rig->Run(ModemProcessKind::Read);
    // the modem in data mode passes the two "ATH0" to the panel, so the
    // escape follows, then the final hang-up
    EXPECT_EQ(Slice(Commands(), EscapeAt(), Commands().size()), (std::vector<std::string>{"+++", "ATH0", "ATH0"}));
    EXPECT_EQ(Image(0, mm::ImageSize), before) << "an interrupted read leaves the image";
    EXPECT_EQ(rig->failures.size(), 1u);
    ExpectHungUp();
}

TEST_F(ModemEngineTest, TheSeventhBadReplyInARowEndsTheConnection)
{
    rig->peer.Misbehave(ModemMisbehaviour::BadChecksum, -1);
    rig->Run(ModemProcessKind::Write);
    EXPECT_EQ(rig->Count(AccessCmd), 7);
    EXPECT_EQ(rig->Count(WriteCmd), 0);
    EXPECT_EQ(rig->Count(EndCmd), 2);
    EXPECT_EQ(rig->peer.StoreCount, 0);
    EXPECT_EQ(rig->failures, (std::vector<std::string>{Failure(txt::modemTexts().WriteFailed)}));
    ExpectHungUp();
}

TEST_F(ModemEngineTest, NoHelloOrNoReplyIn20SecondsEndsTheConnection)
{
    const struct {
        ModemMisbehaviour kind;
        peers::ModemRequestMatch when;
        int accessTests;
    } cases[] = {
        {ModemMisbehaviour::NoHello, {}, 0},
        {ModemMisbehaviour::Silent, On(ReadCmd, 256), 1},
        {ModemMisbehaviour::Silent, On(AccessCmd), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(peers::ModemMisbehaviourName(c.kind));
        SetUp();
        rig->peer.Misbehave(c.kind, 1, c.when);
        rig->Run(ModemProcessKind::Read);
        EXPECT_EQ(rig->Count(AccessCmd), c.accessTests) << "no new access test after a time-out";
        EXPECT_EQ(rig->Count(EndCmd), 2);
        const long lastExchange = c.accessTests ? rig->SentAt("Z", rig->sent.size() - 12) : rig->SentAt("ATA");
        EXPECT_GE(rig->SentAt("+++") - lastExchange, 20000);
        EXPECT_EQ(rig->refreshes, 0);
        EXPECT_EQ(rig->failures, (std::vector<std::string>{Failure(txt::modemTexts().ReadFailed)}));
        ExpectHungUp();
    }
}

// A panel that sends its hello at once behind the modem's CONNECT, in the
// same chunk or before the engine's next tick, is heard.
TEST_F(ModemEngineTest, AHelloRightBehindConnectIsKept)
{
    for (int pause : {0, 20, 300}) {
        SCOPED_TRACE(pause);
        SetUp();
        rig->peer.SetHelloAtOnce(pause == 0);
        rig->peer.SetHelloPause(std::chrono::milliseconds(pause));
        rig->Run(ModemProcessKind::Clock);
        EXPECT_EQ(rig->Count(AccessCmd), 1);
        EXPECT_LT(rig->SentAt("Z") - rig->SentAt("ATA"), 1000);
        EXPECT_TRUE(rig->failures.empty());
        ExpectHungUp();
    }
}

TEST_F(ModemEngineTest, TheKeysComeFromTheImageAndTheSettingsAsTheyAreAtTheStart)
{
    const std::array<std::uint8_t, 8> code = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    const std::string settings = "[Access]\nRound constant=0BADCAFE\n"
                                 "Handshake constants=00000003 00000010 00000005 00000020\n";
    const struct {
        const char* name;
        bool codeInImage;
        std::uint32_t panelRoundConstant;
        bool passes;
    } cases[] = {
        {"all agree", true, 0x0BADCAFE, true},
        {"another access code in the image", false, 0x0BADCAFE, false},
        {"another round constant in the panel", true, DefaultRoundConstant, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Settings(settings);
        rig->peer.SetRoundConstant(c.panelRoundConstant);
        rig->peer.Memory = Pattern(2048, 9);
        rig->peer.SetAccessCode(code);
        if (c.codeInImage)
            std::copy(code.begin(), code.end(), CfgImage + mm::RemoteAccessCode);
        rig->Run(ModemProcessKind::Read);
        EXPECT_EQ(rig->Count(ReadCmd), c.passes ? 32 : 0);
        EXPECT_EQ(rig->failures.size(), c.passes ? 0u : 1u);
        if (c.passes) {
            EXPECT_EQ(Image(0, 2048), rig->peer.Memory);
        }
        // the challenge carried its handshake under these constants
        const auto& r = rig->peer.Requests;
        const auto access = std::find_if(r.begin(), r.end(), On(AccessCmd));
        ASSERT_NE(access, r.end());
        if (c.passes) {
            const ModemPayload expected = ModemChallengeBytes(access->tag, {3, 0x10, 5, 0x20});
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), access->data.begin() + 2));
        }
        const std::string file = TempWinDir::read(dir->file("q_link.ini"));
        EXPECT_EQ(file.substr(0, settings.size()), settings) << "the secrets are never written";
        EXPECT_EQ(file.find("Access", settings.size()), std::string::npos);
        ExpectHungUp();
    }
}

TEST_F(ModemEngineTest, TheStartersAskFirstAndActOnlyOnTheModemSubPage)
{
    rig->lineModemShown = false;
    for (auto p : {ModemProcessKind::Read, ModemProcessKind::Write, ModemProcessKind::Clock})
        rig->Run(p);
    EXPECT_TRUE(rig->questions.empty());
    EXPECT_EQ(rig->beeps, 3);

    rig->lineModemShown = true;
    rig->answers = {true, false, false};
    rig->Run(ModemProcessKind::Write);
    rig->Run(ModemProcessKind::Clock);
    EXPECT_EQ(rig->questions.size(), 3u);
    EXPECT_EQ(rig->beeps, 5);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(rig->waitWindows, 0);
    EXPECT_TRUE(rig->failures.empty());
    if (txt::slovak())
        EXPECT_EQ(rig->questions[1], "Potvrdenie príkazu: Naozaj bude konfigurácia zmenená ?!");
    else
        EXPECT_EQ(rig->questions[1], "Confirm command again: Now you change system configuration ?!");
}

TEST_F(ModemEngineTest, TheTimersRestWhileTheEngineHasNothingToDo)
{
    // the start: one tick of each, then rest
    EXPECT_EQ(rig->modemTicks, 1);
    EXPECT_EQ(rig->timeOutTicks, 1);
    EXPECT_EQ(rig->statuses, (std::vector<std::string>{txt::modemTexts().ModemReset}));

    // after a process they rest again, and nothing wakes them for an hour
    rig->Run(ModemProcessKind::Clock);
    ExpectHungUp();
    const int modemTicks = rig->modemTicks, timeOutTicks = rig->timeOutTicks;
    rig->RunUntil([] { return false; }, 3600 * 1000);
    EXPECT_EQ(rig->modemTicks, modemTicks);
    EXPECT_EQ(rig->timeOutTicks, timeOutTicks);

    // stray bytes from the modem: the silence is counted, then one tick
    // resets the receiver, and they rest again
    const Bytes noise = {'\r', '\n', 'R', 'I', 'N', 'G'};
    rig->engine.Modem321ReceiveData(noise.data(), std::uint16_t(noise.size()));
    ASSERT_TRUE(rig->RunUntil([this] { return rig->Resting(); }));
    EXPECT_EQ(rig->timeOutTicks, timeOutTicks + 8);
    EXPECT_EQ(rig->modemTicks, modemTicks + 1);
    EXPECT_TRUE(rig->engine.Transport.ModemRxBuffer.empty());
    EXPECT_FALSE(rig->engine.Transport.ModemRxComplete);
}

} // namespace
