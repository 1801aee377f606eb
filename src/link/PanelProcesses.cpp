// The processes of panel programming: the connection check that runs while
// nothing else is asked for, reading the configuration, writing it followed
// by the GPRS area, setting the panel clock and reading the journal.
#include "link/LocalEngine.h"

#include "config/CfgImage.h"

#include <cstring>

namespace {

// Request codes of the panel.
constexpr std::uint8_t Identify = 0x06;
constexpr std::uint8_t TestPoll = 0x51;
constexpr std::uint8_t WriteByte = 0x09;
constexpr std::uint8_t ReadBlock = 0x0A;
constexpr std::uint8_t WriteBlock = 0x0B;
constexpr std::uint8_t SetClock = 0x0D;

constexpr int BlockSize = 16;
constexpr int BlockData = 4;       // reply position of a read block's first byte
constexpr int BlockDataEnd = BlockData + BlockSize - 1;
constexpr int WriteData = 6;       // request position of the data to write

constexpr int AlignToBlock(int address)
{
    return address & ~(BlockSize - 1);
}

// Reading takes the configuration and the GPRS area in one go.
constexpr int ReadEnd = mm::GprsAreaEnd;
// Writing leaves 0..63 and the journal to the panel: blocks from 64 while a
// whole block fits below the journal, then single bytes up to it.
constexpr int WriteStart = mm::KeypadAddresses;
constexpr int WriteEnd = mm::JournalStartIndex;
constexpr int WriteProgressBase = AlignToBlock(WriteEnd + BlockSize - 1);
// A write up to here carries the access code the panel has now; the block
// at 64 holds the new INSTALL code, which the panel knows only afterwards.
constexpr int OldCodeLimit = mm::MasterCode;
// The journal is read in whole blocks from the one that holds its end index;
// the bytes before its start index are read but not kept.
constexpr int JournalFirst = mm::JournalEndIndex;
constexpr int JournalBase = AlignToBlock(JournalFirst);

// The identification text as the panel sends it; only plain ASCII is shown
// as it stands.
std::string PanelText(const std::uint8_t* bytes, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += bytes[i] < 0x80 ? char(bytes[i]) : '?';
    return text;
}

template <const char* txt::LinkTexts::*Text> std::string PanelError(const LocalLinkState&)
{
    return txt::linkTexts().*Text;
}

} // namespace

const LocalEngine::Transfer LocalEngine::ReadTransfer{
    101, 102, ReadBlock, BlockDataEnd, &PanelError<&txt::LinkTexts::ReadError>,
    &LocalEngine::SendRead, &LocalEngine::AcceptRead};
const LocalEngine::Transfer LocalEngine::BlockWriteTransfer{
    201, 211, WriteBlock, 0, &PanelError<&txt::LinkTexts::WriteError>,
    &LocalEngine::SendBlock, &LocalEngine::AcceptBlock};
const LocalEngine::Transfer LocalEngine::ByteWriteTransfer{
    203, 213, WriteByte, 0, &PanelError<&txt::LinkTexts::WriteError>,
    &LocalEngine::SendByte, &LocalEngine::AcceptByte};
const LocalEngine::Transfer LocalEngine::GprsTransfer{
    1201, 1211, WriteBlock, 0, &PanelError<&txt::LinkTexts::GprsWriteError>,
    &LocalEngine::SendGprsBlock, &LocalEngine::AcceptGprsBlock};
const LocalEngine::Transfer LocalEngine::JournalTransfer{
    701, 702, ReadBlock, BlockDataEnd, &PanelError<&txt::LinkTexts::JournalError>,
    &LocalEngine::SendJournalRead, &LocalEngine::AcceptJournal};

const LocalEngine::Step* LocalEngine::FindPanelStep(int state)
{
    static const Step steps[] = {
        {0, [](LocalEngine& e) { e.IdentifyPanel(); }},
        {1, [](LocalEngine& e) { e.CheckIdentity(); }},
        {2, [](LocalEngine& e) { e.CheckPoll(); }},

        {100, [](LocalEngine& e) { e.StartRead(); }},
        {101, [](LocalEngine& e) { e.FirstTick(ReadTransfer); }},
        {102, [](LocalEngine& e) { e.SecondTick(ReadTransfer); }},

        {200, [](LocalEngine& e) { e.StartWrite(); }},
        {201, [](LocalEngine& e) { e.FirstTick(BlockWriteTransfer); }},
        {211, [](LocalEngine& e) { e.SecondTick(BlockWriteTransfer); }},
        {202, [](LocalEngine& e) { e.SendByte(); }},
        {203, [](LocalEngine& e) { e.FirstTick(ByteWriteTransfer); }},
        {213, [](LocalEngine& e) { e.SecondTick(ByteWriteTransfer); }},

        {600, [](LocalEngine& e) { e.SendClock(); }},
        {601, [](LocalEngine& e) { e.CheckClock(); }},

        {700, [](LocalEngine& e) { e.StartJournal(); }},
        {701, [](LocalEngine& e) { e.FirstTick(JournalTransfer); }},
        {702, [](LocalEngine& e) { e.SecondTick(JournalTransfer); }},

        {1200, [](LocalEngine& e) { e.StartGprsWrite(); }},
        {1201, [](LocalEngine& e) { e.FirstTick(GprsTransfer); }},
        {1211, [](LocalEngine& e) { e.SecondTick(GprsTransfer); }},
        {1202, [](LocalEngine& e) { e.EndGprsWrite(); }},
    };
    return FindIn(steps, state);
}

// The 16 bytes at LinkAddress, from the panel or to it.
void LocalEngine::SendReadBlock(const std::uint8_t accessCode[2])
{
    Prepare(ReadBlock);
    frames_.PutWord(2, state_.LinkAddress);
    PutAccessCode(accessCode);
    Send();
}

void LocalEngine::SendWriteBlock()
{
    Prepare(WriteBlock);
    frames_.PutWord(2, state_.LinkAddress);
    PutAccessCode(WriteCode(state_.LinkAddress));
    std::memcpy(frames_.TxFrame.data() + WriteData, CfgShadow + state_.LinkAddress, BlockSize);
    Send();
}

// --- connection check: identify, then the test poll, three ticks a cycle

void LocalEngine::IdentifyPanel()
{
    Prepare(Identify);
    Send();
    state_.LinkState = 1;
}

void LocalEngine::CheckIdentity()
{
    if (!Valid(Identify)) {
        window_.ShowLinkStatus(txt::linkTexts().PanelLinkError);
        state_.LinkState = 0;
        return;
    }
    const std::vector<std::uint8_t>& r = frames_.RxFrame;
    window_.ShowLinkStatus(txt::linkTexts().PanelIdentified + std::string("\"") +
                           PanelText(r.data() + 2, r[1]) + "\"");
    Prepare(TestPoll);
    Send();
    state_.LinkState = 2;
}

// The panel answers the test poll also in programming mode; an answer
// proves that it takes requests, not only that it is there.
void LocalEngine::CheckPoll()
{
    if (Valid(TestPoll))
        state_.LinkStep = 0;
    else
        window_.ShowLinkStatus(txt::linkTexts().PanelLinkError);
    state_.LinkState = 0;
}

// --- read configuration: 140 blocks from 0 to 2224

void LocalEngine::StartRead()
{
    replies_.NewProcess();
    state_.LinkAddress = 0;
    SendRead();
}

void LocalEngine::SendRead()
{
    state_.LinkState = ReadTransfer.firstState;
    state_.LinkAddress = AlignToBlock(state_.LinkAddress);
    if (state_.LinkAddress + BlockSize > ReadEnd) {
        std::memcpy(CfgImage, CfgShadow, ReadEnd);
        Finish();
        window_.RefreshPages();
        return;
    }
    SendReadBlock(InitInstallCode);
}

void LocalEngine::AcceptRead(int address)
{
    ShowProgress(txt::linkTexts().ReadSession, address, ReadEnd);
    std::memcpy(CfgShadow + address, frames_.RxFrame.data() + BlockData, BlockSize);
    state_.LinkAddress += BlockSize;
    SendRead();
}

// --- write configuration: 75 blocks from 64 to 1248, single bytes up to
// 1277, then the GPRS area. The image is copied once at the start, so edits
// made meanwhile do not mix into what the panel receives.

void LocalEngine::StartWrite()
{
    std::memcpy(CfgShadow, CfgImage, sizeof CfgShadow);
    state_.LinkAddress = WriteStart;
    SendBlock();
}

const std::uint8_t* LocalEngine::WriteCode(int address) const
{
    return address <= OldCodeLimit ? InitInstallCode : CfgShadow + mm::InstallCode;
}

void LocalEngine::SendBlock()
{
    state_.LinkState = BlockWriteTransfer.firstState;
    state_.LinkAddress = AlignToBlock(state_.LinkAddress);
    if (state_.LinkAddress + BlockSize >= WriteEnd) {
        state_.LinkState = 202;
        return;
    }
    SendWriteBlock();
}

void LocalEngine::AcceptBlock(int address)
{
    ShowProgress(txt::linkTexts().WriteSession, address, WriteProgressBase);
    state_.LinkAddress += BlockSize;
    SendBlock();
}

void LocalEngine::SendByte()
{
    state_.LinkState = ByteWriteTransfer.firstState;
    if (state_.LinkAddress >= WriteEnd) {
        Finish(); // as far as the installer sees; the GPRS area follows on its own
        state_.LinkState = 1200;
        return;
    }
    Prepare(WriteByte);
    frames_.PutWord(2, state_.LinkAddress);
    PutAccessCode(WriteCode(state_.LinkAddress));
    frames_.TxFrame[WriteData] = CfgShadow[state_.LinkAddress];
    Send();
}

void LocalEngine::AcceptByte(int address)
{
    ShowProgress(txt::linkTexts().WriteSession, address, WriteProgressBase);
    state_.LinkAddress += 1;
    SendByte();
}

void LocalEngine::StartGprsWrite()
{
    state_.LinkAddress = mm::GprsArea;
    SendGprsBlock();
}

void LocalEngine::SendGprsBlock()
{
    state_.LinkState = GprsTransfer.firstState;
    state_.LinkAddress = AlignToBlock(state_.LinkAddress);
    if (state_.LinkAddress + BlockSize > mm::GprsAreaEnd) {
        state_.LinkState = 1202;
        return;
    }
    SendWriteBlock();
}

void LocalEngine::AcceptGprsBlock(int address)
{
    ShowProgress(txt::linkTexts().GprsWriteSession, address, mm::GprsAreaEnd);
    state_.LinkAddress += BlockSize;
    SendGprsBlock();
}

void LocalEngine::EndGprsWrite()
{
    Finish();
}

// --- set clock, repeated silently with a fresh time until acknowledged

void LocalEngine::SendClock()
{
    const LocalTime now = window_.Now();
    Prepare(SetClock);
    std::uint8_t* p = frames_.TxFrame.data() + 2;
    p[0] = std::uint8_t(now.year % 100);
    p[1] = std::uint8_t(now.month - 1);
    p[2] = std::uint8_t(now.day - 1);
    p[3] = std::uint8_t(now.hour);
    p[4] = std::uint8_t(now.minute);
    p[5] = std::uint8_t(now.second);
    Send();
    state_.LinkState = 601;
}

void LocalEngine::CheckClock()
{
    if (Valid(SetClock))
        Finish();
    else
        state_.LinkState = 600;
}

// --- read journal: 49 blocks from 1264 to 2032 under the MASTER code

void LocalEngine::StartJournal()
{
    replies_.NewProcess();
    state_.LinkAddress = JournalFirst;
    SendJournalRead();
}

void LocalEngine::SendJournalRead()
{
    state_.LinkState = JournalTransfer.firstState;
    state_.LinkAddress = AlignToBlock(state_.LinkAddress);
    if (state_.LinkAddress + BlockSize > mm::JournalEnd) {
        std::memcpy(CfgImage + mm::JournalStartIndex, CfgShadow + mm::JournalStartIndex,
                    mm::JournalEnd - mm::JournalStartIndex);
        Finish();
        window_.RefreshPages();
        return;
    }
    SendReadBlock(CfgImage + mm::MasterCode);
}

void LocalEngine::AcceptJournal(int address)
{
    ShowProgress(txt::linkTexts().JournalSession, address - JournalBase, mm::JournalEnd - JournalBase);
    std::memcpy(CfgShadow + address, frames_.RxFrame.data() + BlockData, BlockSize);
    state_.LinkAddress += BlockSize;
    SendJournalRead();
}
