#include "link/ModemEngine.h"

#include "config/AccessSettings.h"
#include "config/CfgImage.h"
#include "config/SettingsFile.h"
#include "link/ModemSecurity.h"
#include "text/ModemTexts.h"

#include <algorithm>
#include <cstring>

namespace {

// The states of a process.
constexpr int Idle = 1000;
constexpr int ScriptStart = 1, ScriptWait = 2, ScriptFailed = 3;
constexpr int HelloWait = 10, EndConnection = 20, Escape = 23, EscapeWait = 24;
constexpr int HangUp = 30, HangUpWait = 31, FinalHangUpState = 32;
constexpr int Read = 40, Write = 50, AccessTest = 60, Store = 70, Clock = 80;

// Commands of the panel's packets.
constexpr std::uint8_t HelloCommand = 0x00;
constexpr std::uint8_t HelloTag = 0x80;
constexpr std::uint8_t StoreCommand = 0x25;
constexpr std::uint8_t EndCommand = 0x39;
constexpr std::uint8_t SetClockCommand = 0x45;
constexpr std::uint8_t ClockCheckCommand = 0x4A;
constexpr std::uint8_t ReplyBit = 0x80;
constexpr std::uint8_t Stored = 0xFF;

// Positions in a packet held from its length byte on.
constexpr std::size_t CommandByte = 1, TagByte = 2, FirstData = 3;
constexpr std::size_t ReadDataEnd = ModemPayloadStart + ModemPayloadSize - 1;

constexpr int BlockSize = 64;
constexpr int ReadEnd = 2048;  // the read takes addresses 0..2047
constexpr int WriteEnd = 1280; // the write 0..1279
constexpr int PacketTimeout = 200;  // ticks: 20 s for every reply from the hello on
constexpr int EndTimeout = 10;      // ticks between the end packets
constexpr int ScriptRetryPause = 20;// ticks after a failed script's hang-up
constexpr int BadReplyLimit = 6;    // the seventh bad reply in a row ends the connection
constexpr int ScriptTail = DialScriptConnectEntries; // dial entries after the init commands

std::string Text(const ModemBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
ModemBytes Bytes(const std::string& text) { return ModemBytes(text.begin(), text.end()); }

int ReadPercent(int address) { return address / 20; }
// The share of the 20 blocks of a write already sent: the address divided by 12.8.
int WritePercent(int address) { return address * 5 / 64; }

// A script command awaits its answer when it has one.
std::uint8_t ScriptFlags(const std::string& expected)
{
    return expected.empty() ? ModemFlags::Command : ModemFlags::AwaitedCommand;
}

bool EchoesAddress(const ModemBytes& reply, int address)
{
    return (reply[FirstData] << 8 | reply[FirstData + 1]) == address;
}

const char* FailureText(ModemProcessKind process)
{
    const auto& t = txt::modemTexts();
    switch (process) {
    case ModemProcessKind::Read: return t.ReadFailed;
    case ModemProcessKind::Write: return t.WriteFailed;
    case ModemProcessKind::Clock: break;
    }
    return t.ClockFailed;
}

} // namespace

ModemEngine::ModemEngine(ModemLinkWindow& window) : window_(window) {}

void ModemEngine::Start()
{
    Link.ModemState = Idle;
    Link.ModemProcess = Idle;
    idleShown_ = false;
    Rest();
}

void ModemEngine::ModemTimerTimer()
{
    Step();
    Rest();
}

void ModemEngine::TimeOutTimer()
{
    Transport.TimeOutTimer();
    Rest();
}

void ModemEngine::Modem321ReceiveData(const std::uint8_t* data, std::uint16_t count)
{
    Transport.Modem321ReceiveData(data, count);
    Rest();
}

bool ModemEngine::TimerRunning(ModemTimerId timer) const
{
    return timer == ModemTimerId::ModemTimer ? modemTimerRunning_ : timeOutRunning_;
}

void ModemEngine::SendModem(const std::uint8_t* data, int count) { window_.SendModem(data, count); }

void ModemEngine::RestartTimeOut()
{
    window_.StartTimer(ModemTimerId::TimeOut);
    timeOutRunning_ = true;
}

// Stops the timers whose next tick would change nothing, and starts those
// that have something to do again.
void ModemEngine::Rest()
{
    const bool engineBusy = Link.ModemState != Idle || !idleShown_ || Transport.ModemRxComplete
                         || Transport.ModemAnswerSeen;
    SetTimer(ModemTimerId::ModemTimer, modemTimerRunning_, engineBusy);
    SetTimer(ModemTimerId::TimeOut, timeOutRunning_, Transport.TimeOutNeeded());
}

void ModemEngine::SetTimer(ModemTimerId timer, bool& running, bool needed)
{
    if (needed && !running)
        window_.StartTimer(timer);
    else if (!needed && running)
        window_.StopTimer(timer);
    running = needed;
}

// --- the starters

void ModemEngine::RunProcess(ModemProcessKind process)
{
    if (window_.LineModemShown() && Ask(process)) {
        Link.ModemFailed = true;
        window_.EnableModemButtons(false);
        Link.ModemProcess = int(process);
        Link.ModemState = 0;
        // a full period before the first step
        window_.StartTimer(ModemTimerId::ModemTimer);
        modemTimerRunning_ = true;
        OpenWaitWindow();
        // the modem is hung up again whatever happened
        Link.ModemState = HangUp;
        Rest();
        if (Link.ModemFailed)
            window_.ShowFailure(FailureText(process), txt::modemTexts().FailureTitle);
    }
    window_.Beep();
}

bool ModemEngine::Ask(ModemProcessKind process)
{
    const auto& t = txt::modemTexts();
    switch (process) {
    case ModemProcessKind::Read: return true;
    case ModemProcessKind::Write:
        return window_.Confirm(t.WriteQuestion, t.QuestionTitle) && window_.Confirm(t.WriteConfirm, t.WriteConfirmTitle);
    case ModemProcessKind::Clock: break;
    }
    return window_.Confirm(t.ClockQuestion, t.QuestionTitle);
}

// The wait window's creation builds the scripts from the settings and the
// image as they are now. A settings file that cannot take the keys written
// back is reported before the process runs on the values read.
void ModemEngine::OpenWaitWindow()
{
    auto ini = SettingsFile();
    Scripts = LoadModemScripts(ini);
    if (!Scripts.WriteError.empty())
        window_.ReportError(Scripts.WriteError);
    Link.ModemState = ScriptStart;
    LoadAccessKey();
    window_.ShowWaitWindow();
}

// --- one step per tick

void ModemEngine::Status(const std::string& text) { window_.ShowModemStatus(text); }

void ModemEngine::Step()
{
    const auto& t = txt::modemTexts();
    ModemTransport& x = Transport;
    if (Link.ModemState != Idle)
        idleShown_ = false;
    switch (Link.ModemState) {
    case 0: Status(t.WaitForModem); break;
    case ScriptStart:
        Status(t.InitModem);
        Link.ModemStep = 0;
        NextScriptPosition();
        break;
    case ScriptWait: AwaitScriptAnswer(); break;
    case ScriptFailed: HangUpAfterFailedScript(); break;
    case 4:
        x.SetTimeOutTimer(ScriptRetryPause);
        Link.ModemState = 5;
        break;
    case 5:
        if (x.ModemTimedOut)
            Link.ModemState = ScriptStart;
        break;

    case HelloWait:
        Status(t.WaitForConnection);
        AwaitHello();
        break;

    case EndConnection:
        Status(t.EndOfCommunication);
        Link.ModemState = 21;
        SendEnd();
        break;
    case 21:
        if (x.ModemTimedOut) {
            Link.ModemState = 22;
            Status(t.EndOfCommunication);
            SendEnd();
        }
        break;
    case 22:
        if (x.ModemTimedOut)
            Link.ModemState = Escape;
        break;
    case Escape:
        Link.ModemStep = 0;
        EscapeStep();
        break;
    case EscapeWait:
        if (x.ModemAnswerSeen)
            EscapeStep();
        else if (x.ModemTimedOut)
            Link.ModemState = FinalHangUpState;
        break;

    case HangUp:
        Link.ModemStep = 0;
        HangUpStep();
        break;
    case HangUpWait:
        Status(t.StopModem);
        if (x.ModemAnswerSeen)
            Link.ModemState = FinalHangUpState;
        else if (x.ModemTimedOut && !x.ModemExpected.empty())
            HangUpStep();
        else if (x.ModemTimedOut)
            Link.ModemState = FinalHangUpState;
        break;
    case FinalHangUpState: FinalHangUp(); break;

    case Read: SendRead(); break;
    case Read + 1: AwaitReply(Read, Read + 2, ReadDataEnd); break;
    case Read + 2: AcceptRead(); break;

    case Write: SendWrite(); break;
    case Write + 1: AwaitReply(Write, Write + 2, FirstData + 1); break;
    case Write + 2: AcceptWrite(); break;

    case AccessTest:
        Status(t.AccessTest);
        SendAccessTest();
        break;
    case AccessTest + 1: AwaitReply(Link.ModemProcess, AccessTest + 2, TagByte); break;
    case AccessTest + 2: AcceptAccessTest(); break;

    case Store:
        Status(t.StoreConfiguration);
        SendStore();
        break;
    case Store + 1: AwaitReply(Store, Store + 2, FirstData); break;
    case Store + 2: AcceptStore(); break;

    case Clock:
        Status(t.SetClock);
        SendClock(SetClockCommand, Clock + 1);
        break;
    case Clock + 1: AwaitReply(Clock, Clock + 2, TagByte); break;
    case Clock + 2:
        if (Answers(TagByte))
            Link.ModemState = Clock + 3;
        else
            BadReply(Clock);
        break;
    case Clock + 3:
        Status(t.CheckClock);
        SendClock(ClockCheckCommand, Clock + 4);
        break;
    case Clock + 4: AwaitReply(Clock, Clock + 5, TagByte); break;
    case Clock + 5:
        if (Answers(TagByte)) {
            Link.ModemFailed = false;
            Link.ModemState = EndConnection;
        } else {
            BadReply(Clock);
        }
        break;

    case Idle:
        Status(t.ModemReset);
        if (x.ModemRxComplete || x.ModemAnswerSeen)
            x.Modem321SendData({}, ModemFlags::Reset);
        window_.EnableModemButtons(true);
        window_.CloseWaitWindow();
        idleShown_ = true;
        break;
    default: Link.ModemState = Idle; break;
    }
}

// --- the scripts

void ModemEngine::TakeEntry(const ModemScriptEntry& entry)
{
    Link.ModemCommand = Bytes(entry.Command);
    Transport.ModemExpected = entry.Answer;
    Link.ModemStepTimeout = entry.Timeout;
}

void ModemEngine::SendScriptCommand(std::uint8_t flags)
{
    Link.ModemSendFlags = flags;
    Transport.Modem321SendData(Link.ModemCommand, flags);
    Transport.SetTimeOutTimer(Link.ModemStepTimeout);
    Status(Text(Link.ModemCommand));
}

// Positions 1 .. ModemCommandCount are the init commands, the 14 after them
// dial script entries 1..14; a negative count starts further down the dial
// script. Empty commands are skipped in the same tick.
void ModemEngine::NextScriptPosition()
{
    for (;;) {
        if (Link.ModemStep > Scripts.ModemCommandCount + ScriptTail - 1) {
            FinishScript();
            return;
        }
        Link.ModemState = ScriptWait;
        ++Link.ModemStep;
        TakeEntry(Link.ModemStep <= Scripts.ModemCommandCount
                      ? Scripts.InitCommand(Link.ModemStep)
                      : Scripts.DialEntry(Link.ModemStep - Scripts.ModemCommandCount));
        if (!Link.ModemCommand.empty()) {
            SendScriptCommand(ScriptFlags(Transport.ModemExpected));
            return;
        }
    }
}

// The connection is up: the receiver is armed for packets. A panel may send
// its hello right behind the modem's CONNECT, in the same chunk or before
// this tick; what came after the awaited answer is kept, and the stripping
// drops the rest of the modem's text before the sync bytes.
void ModemEngine::FinishScript()
{
    ModemBytes afterAnswer;
    if (Transport.ModemAnswerSeen) {
        const std::size_t end = FindModemText(Transport.ModemRxBuffer, Transport.ModemExpected);
        afterAnswer.assign(Transport.ModemRxBuffer.begin() + std::ptrdiff_t(end), Transport.ModemRxBuffer.end());
    }
    LoadAccessKey();
    Link.ModemStep = 0;
    Link.ModemBlockAddr = 0;
    Transport.ModemExpected.clear();
    Link.ModemStepTimeout = PacketTimeout;
    Link.ModemSendFlags = ModemFlags::Packet;
    Transport.Modem321SendData({}, ModemFlags::Packet);
    Transport.SetTimeOutTimer(PacketTimeout);
    Link.ModemState = HelloWait;
    if (!afterAnswer.empty())
        Transport.Modem321ReceiveData(afterAnswer.data(), std::uint16_t(afterAnswer.size()));
}

// Without its answer in time an awaited step fails; during the dial or the
// answer command "NO CARRIER" or "BUSY" fails it at once.
void ModemEngine::AwaitScriptAnswer()
{
    ModemTransport& x = Transport;
    if (x.ModemAnswerSeen) {
        NextScriptPosition();
    } else if (x.ModemTimedOut) {
        if (!x.ModemExpected.empty())
            Link.ModemState = ScriptFailed;
        else
            NextScriptPosition();
    } else if (Link.ModemStep == Scripts.ModemCommandCount + ScriptTail && x.ModemRxComplete) {
        x.ModemRxComplete = false;
        if (FindModemText(x.ModemRxBuffer, "NO CARRIER") != std::string::npos
            || FindModemText(x.ModemRxBuffer, "BUSY") != std::string::npos)
            Link.ModemState = ScriptFailed;
    }
}

// The modem is hung up and, after a pause, the whole script runs again.
void ModemEngine::HangUpAfterFailedScript()
{
    TakeEntry(Scripts.DialEntry(HangUpEntry));
    Link.ModemState = 4;
    SendScriptCommand(ScriptFlags(Transport.ModemExpected));
}

// The escape text (without CR), then "ATH0"; after the second the final hang-up.
void ModemEngine::EscapeStep()
{
    if (Link.ModemStep >= 2) {
        Link.ModemState = FinalHangUpState;
        FinalHangUp();
        return;
    }
    Link.ModemState = EscapeWait;
    ++Link.ModemStep;
    const int entry = Link.ModemStep + ScriptTail;
    TakeEntry(Scripts.DialEntry(entry));
    SendScriptCommand(entry == EscapeEntry ? ModemFlags::Escape : ModemFlags::AwaitedCommand);
}

// Up to two "ATH0" of their own; a modem that answers neither is still in
// data mode and is escaped first.
void ModemEngine::HangUpStep()
{
    if (Link.ModemStep >= 2) {
        Link.ModemState = Escape;
        return;
    }
    ++Link.ModemStep;
    TakeEntry(Scripts.DialEntry(HangUpEntry));
    SendScriptCommand(ScriptFlags(Transport.ModemExpected));
    Link.ModemState = HangUpWait;
}

void ModemEngine::FinalHangUp()
{
    TakeEntry(Scripts.DialEntry(HangUpEntry));
    SendScriptCommand(ScriptFlags(Transport.ModemExpected));
    Link.ModemState = Idle;
}

// --- packets

void ModemEngine::AwaitHello()
{
    ModemTransport& x = Transport;
    if (x.ModemRxComplete) {
        Link.ModemLastPacket = x.ModemRxBuffer;
        Link.ModemStep = 0;
        Link.ModemBlockAddr = 0;
        x.Modem321SendData({}, Link.ModemSendFlags);
        const ModemBytes& p = Link.ModemLastPacket;
        if (CheckModemPacket(p) && ModemPacketReaches(p, FirstData) && p[CommandByte] == HelloCommand
            && p[TagByte] == HelloTag && p[FirstData] <= 1) {
            std::memcpy(ModemImage, CfgImage, ReadEnd);
            // a new call: nothing sent before it can be answered late in it
            Link.ModemTagInCall = false;
            Link.ModemState = AccessTest;
        }
    } else if (x.ModemTimedOut) {
        Link.ModemState = EndConnection;
    }
}

// A new 7-bit tag for each request, never the one before it, so that a late
// reply to the last request cannot pass for the reply to this one. The first
// request of a call has no request before it.
void ModemEngine::NewTag()
{
    std::uint16_t tag = std::uint16_t((std::uint32_t(window_.Random(128)) + window_.TickCount()) & 0x7F);
    if (tag == Link.ModemTag)
        tag = (tag + 1) & 0x7F;
    Link.ModemPreviousTag = Link.ModemTagInCall ? Link.ModemTag : -1;
    Link.ModemTag = tag;
    Link.ModemTagInCall = true;
}

// A request from its length byte on: command, tag, the head bytes, then the
// payload when it carries one.
void ModemEngine::Request(std::uint8_t command, std::initializer_list<std::uint8_t> head,
                          const std::uint8_t* payload)
{
    const std::size_t payloadSize = payload ? ModemPayloadSize : 0;
    ModemBytes& c = Link.ModemCommand;
    c.clear();
    c.reserve(3 + head.size() + payloadSize + 2);
    c.push_back(std::uint8_t(2 + head.size() + payloadSize));
    c.push_back(command);
    c.push_back(std::uint8_t(Link.ModemTag));
    c.insert(c.end(), head);
    if (payload)
        c.insert(c.end(), payload, payload + payloadSize);
    Link.ModemPacketCmd = command;
}

void ModemEngine::SendPacket()
{
    EncryptModemPacket(Link.ModemPacketCmd, Link.ModemCommand, ModemCipherKey);
    AppendModemChecksum(Link.ModemCommand);
    Transport.Modem321SendData(Link.ModemCommand, Link.ModemSendFlags);
    Transport.SetTimeOutTimer(Link.ModemStepTimeout);
    Link.ModemLatePassed = false;
}

// A complete answer is taken and the receiver armed again; a well-formed
// packet that carries every byte its state reads goes on to the compare
// state, anything else is a bad reply. No answer in 20 s ends the connection.
//
// A reply that the panel sent to the request before this one, late, is let
// pass while the 20 s run on: taken as a bad reply it would bring a further
// request, and the panel's reply to each would come in while the engine
// waits for the next, until the seventh bad reply ends the connection. Yet a
// wrong reply can carry that tag too, so when a reply was let pass and the
// awaited one does not follow within the 20 s, the silence counts as a bad
// reply and not as a dead line.
void ModemEngine::AwaitReply(int process, int compareState, std::size_t lastByte)
{
    ModemTransport& x = Transport;
    if (x.ModemRxComplete) {
        Link.ModemLastPacket = x.ModemRxBuffer;
        x.Modem321SendData({}, Link.ModemSendFlags);
        if (LateReply()) {
            Link.ModemLatePassed = true;
            return;
        }
        if (CheckModemPacket(Link.ModemLastPacket) && ModemPacketReaches(Link.ModemLastPacket, lastByte)) {
            if (Link.ModemState == Read + 1)
                DecryptModemPacket(Link.ModemPacketCmd, Link.ModemLastPacket, ModemCipherKey);
            Link.ModemState = compareState;
        } else {
            BadReply(process);
        }
    } else if (x.ModemTimedOut && Link.ModemLatePassed) {
        BadReply(process);
    } else if (x.ModemTimedOut) {
        Link.ModemState = EndConnection;
    }
}

// The reply carries the request's command and its tag with the reply bit.
bool ModemEngine::Answers(std::size_t lastByte) const
{
    const ModemBytes& p = Link.ModemLastPacket;
    return ModemPacketReaches(p, lastByte) && p[CommandByte] == Link.ModemPacketCmd
        && p[TagByte] == (Link.ModemTag | ReplyBit);
}

bool ModemEngine::LateReply() const
{
    const ModemBytes& p = Link.ModemLastPacket;
    return Link.ModemPreviousTag >= 0 && CheckModemPacket(p) && ModemPacketReaches(p, TagByte)
        && p[TagByte] == (Link.ModemPreviousTag | ReplyBit);
}

// A bad reply gets a new access test, then the request again; the seventh in
// a row ends the connection.
void ModemEngine::BadReply(int process)
{
    Link.ModemProcess = process;
    ++Link.ModemStep;
    Link.ModemState = Link.ModemStep > BadReplyLimit ? EndConnection : AccessTest;
}

void ModemEngine::LoadAccessKey()
{
    ModemCipherKey = ModemAccessKey(CfgImage + mm::RemoteAccessCode, RoundConstant());
}

void ModemEngine::LoadSessionKey() { ModemCipherKey = ModemSessionKey(Link.ModemChallenge, RoundConstant()); }

// --- the processes

void ModemEngine::SendEnd()
{
    NewTag();
    Request(EndCommand, {0x00, 0xFF});
    Link.ModemStepTimeout = EndTimeout;
    SendPacket();
}

void ModemEngine::SendAccessTest()
{
    Link.ModemState = AccessTest + 1;
    LoadAccessKey();
    NewTag();
    const ModemPayload challenge = ModemChallengeBytes(std::uint8_t(Link.ModemTag), ReadHandshakeConstants());
    Request(ModemAccessTest, {0x00, 0x00}, challenge.data());
    Link.ModemChallenge = Link.ModemCommand;
    SendPacket();
}

void ModemEngine::AcceptAccessTest()
{
    if (!Answers(TagByte)) {
        BadReply(Link.ModemProcess);
        return;
    }
    Link.ModemStep = 0;
    Link.ModemState = Link.ModemProcess;
    LoadSessionKey();
}

void ModemEngine::SendRead()
{
    Link.ModemState = Read + 1;
    Link.ModemBlockAddr &= ~(BlockSize - 1);
    Status(txt::modemTexts().ReadProgress + std::to_string(ReadPercent(Link.ModemBlockAddr)) + " %");
    NewTag();
    Request(ModemReadBlock, {std::uint8_t(Link.ModemBlockAddr >> 8), std::uint8_t(Link.ModemBlockAddr)});
    SendPacket();
}

void ModemEngine::AcceptRead()
{
    if (!Answers(ReadDataEnd) || !EchoesAddress(Link.ModemLastPacket, Link.ModemBlockAddr)) {
        BadReply(Read);
        return;
    }
    std::copy_n(Link.ModemLastPacket.begin() + ModemPayloadStart, BlockSize, ModemImage + Link.ModemBlockAddr);
    Link.ModemBlockAddr = (Link.ModemBlockAddr + BlockSize) & ~(BlockSize - 1);
    Link.ModemStep = 0;
    if (Link.ModemBlockAddr < ReadEnd) {
        Link.ModemState = Read;
        SendRead();
        return;
    }
    std::memcpy(CfgImage, ModemImage, ReadEnd);
    Link.ModemState = EndConnection;
    // the read has succeeded before the pages show it: a box the refresh
    // raises lets the engine tick on and hang up under it
    Link.ModemFailed = false;
    window_.RefreshPages();
}

void ModemEngine::SendWrite()
{
    Link.ModemState = Write + 1;
    Link.ModemBlockAddr &= ~(BlockSize - 1);
    Status(txt::modemTexts().WriteProgress + std::to_string(WritePercent(Link.ModemBlockAddr)) + " %");
    NewTag();
    Request(ModemWriteBlock, {std::uint8_t(Link.ModemBlockAddr >> 8), std::uint8_t(Link.ModemBlockAddr)},
            ModemImage + Link.ModemBlockAddr);
    SendPacket();
}

void ModemEngine::AcceptWrite()
{
    if (!Answers(FirstData + 1) || !EchoesAddress(Link.ModemLastPacket, Link.ModemBlockAddr)) {
        BadReply(Write);
        return;
    }
    Link.ModemBlockAddr = (Link.ModemBlockAddr + BlockSize) & ~(BlockSize - 1);
    Link.ModemStep = 0;
    if (Link.ModemBlockAddr < WriteEnd) {
        Link.ModemState = Write;
        SendWrite();
    } else {
        Link.ModemState = Store;
    }
}

void ModemEngine::SendStore()
{
    Link.ModemState = Store + 1;
    NewTag();
    Request(StoreCommand, {0x00});
    SendPacket();
}

void ModemEngine::AcceptStore()
{
    if (!Answers(FirstData) || Link.ModemLastPacket[FirstData] != Stored) {
        BadReply(Store);
        return;
    }
    Link.ModemStep = 0;
    Link.ModemState = EndConnection;
    Link.ModemFailed = false;
}

void ModemEngine::SendClock(std::uint8_t command, int nextState)
{
    Link.ModemState = nextState;
    const LocalTime now = Link.ModemNow = window_.Now();
    NewTag();
    Request(command, {std::uint8_t(now.year % 100), std::uint8_t(now.month - 1), std::uint8_t(now.day - 1),
                      std::uint8_t(now.hour), std::uint8_t(now.minute), std::uint8_t(now.second)});
    SendPacket();
}
