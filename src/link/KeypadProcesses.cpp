// The processes of an LCD keypad on the local port (LinkMode 4): the identify
// cycle that runs while nothing else is asked for, and the read and write of
// the keypad's 2048-byte memory between it and the name bank of the keypad.
// Keypad requests carry no access code.
#include "link/LocalEngine.h"

#include "config/CfgImage.h"
#include "platform/AnsiText.h"
#include "text/LcdKeypadTexts.h"

#include <cstring>

namespace {

// Request codes of the keypad.
constexpr std::uint8_t Identify = 0x00;
constexpr std::uint8_t EndIdentify = 0x01;
constexpr std::uint8_t ReadByte = 0x02;
constexpr std::uint8_t WriteByte = 0x03;
constexpr std::uint8_t ReadBlock = 0x04;
constexpr std::uint8_t WriteBlock = 0x05;

// The identify cycle asks for three parts of the keypad's text.
constexpr int FirstPart = 0, SecondPart = 6, ThirdPart = 10;
constexpr int SubCommandAt = 2;  // request and reply position of the sub-command
constexpr int TextAt = 3;        // where the text of the first two parts starts
constexpr int ThirdTextAt = 5;   // the third part has two bytes before its text

constexpr int MemorySize = mm::BankDataSize;
constexpr int BlockSize = 16;
constexpr int DataAt = 4;        // reply position of the first byte read
constexpr int BlockDataEnd = DataAt + BlockSize - 1;
constexpr int WriteDataAt = 4;   // request position of the first byte to write
// A block that fails twice is taken byte by byte up to the next multiple of this.
constexpr int FallbackBoundary = 32;

constexpr int AlignToBlock(int address) { return address & ~(BlockSize - 1); }

// The keypad whose bank a transfer uses; the selector keeps it within 1..4,
// anything else counts as keypad 1.
int Keypad(const LocalLinkState& state)
{
    const int k = state.KeypadNumber;
    return k >= 1 && k <= mm::Keypads ? k : 1;
}

std::string KeypadSession(const LocalLinkState& state, const char* session)
{
    return txt::lcdKeypadTexts().Keypad + std::to_string(Keypad(state)) + session;
}

std::string ReadError(const LocalLinkState& state)
{
    return KeypadSession(state, txt::lcdKeypadTexts().ReadError);
}

std::string WriteError(const LocalLinkState& state)
{
    return KeypadSession(state, txt::lcdKeypadTexts().WriteError);
}

} // namespace

const LocalEngine::Transfer LocalEngine::KeypadBlockRead{
    401, 402, ReadBlock, BlockDataEnd, &ReadError,
    &LocalEngine::FallBackToByteReads, &LocalEngine::AcceptKeypadBlock};
const LocalEngine::Transfer LocalEngine::KeypadByteRead{
    404, 405, ReadByte, DataAt, &ReadError,
    &LocalEngine::SendKeypadByteRead, &LocalEngine::AcceptKeypadByte};
const LocalEngine::Transfer LocalEngine::KeypadBlockWrite{
    501, 502, WriteBlock, 0, &WriteError,
    &LocalEngine::FallBackToByteWrites, &LocalEngine::AcceptKeypadBlockWrite};
const LocalEngine::Transfer LocalEngine::KeypadByteWrite{
    504, 505, WriteByte, 0, &WriteError,
    &LocalEngine::SendKeypadByteWrite, &LocalEngine::AcceptKeypadByteWrite};

const LocalEngine::Step* LocalEngine::FindKeypadStep(int state)
{
    static const Step steps[] = {
        {300, [](LocalEngine& e) { e.IdentifyKeypad(); }},
        {301, [](LocalEngine& e) { e.CheckKeypadFirstId(); }},
        {302, [](LocalEngine& e) { e.CheckKeypadSecondId(); }},
        {303, [](LocalEngine& e) { e.CheckKeypadThirdId(); }},
        {304, [](LocalEngine& e) { e.CheckKeypadIdEnd(); }},

        {400, [](LocalEngine& e) { e.StartKeypadRead(); }},
        {401, [](LocalEngine& e) { e.FirstTick(KeypadBlockRead); }},
        {402, [](LocalEngine& e) { e.SecondTick(KeypadBlockRead); }},
        {403, [](LocalEngine& e) { e.SendKeypadByteRead(); }},
        {404, [](LocalEngine& e) { e.FirstTick(KeypadByteRead); }},
        {405, [](LocalEngine& e) { e.SecondTick(KeypadByteRead); }},

        {500, [](LocalEngine& e) { e.StartKeypadWrite(); }},
        {501, [](LocalEngine& e) { e.FirstTick(KeypadBlockWrite); }},
        {502, [](LocalEngine& e) { e.SecondTick(KeypadBlockWrite); }},
        {503, [](LocalEngine& e) { e.SendKeypadByteWrite(); }},
        {504, [](LocalEngine& e) { e.FirstTick(KeypadByteWrite); }},
        {505, [](LocalEngine& e) { e.SecondTick(KeypadByteWrite); }},
    };
    return FindIn(steps, state);
}

// --- identify cycle: three parts of the keypad's text, then the end
// request; five ticks when the keypad answers, back to 300 on any failure

void LocalEngine::SendKeypadIdentify(int subCommand)
{
    state_.LinkStep = subCommand;
    Prepare(Identify);
    frames_.TxFrame[SubCommandAt] = std::uint8_t(subCommand);
    Send();
}

// A reply to the identify request just sent: it echoes its sub-command.
bool LocalEngine::ValidKeypadId(int lastRead) const
{
    return Valid(Identify, lastRead) && frames_.RxFrame[SubCommandAt] == frames_.TxFrame[SubCommandAt];
}

// The reply's text from a frame position to the end of its payload, taken as
// Windows-1250 characters; a zero byte ends what the status bar can show.
void LocalEngine::AppendKeypadText(int from)
{
    const std::vector<std::uint8_t>& r = frames_.RxFrame;
    const int end = r[1] + 2;
    const auto text = std::string(r.begin() + from, r.begin() + end);
    keypadIdText_ += platform::Utf8FromAnsi(text);
}

void LocalEngine::KeypadIdFailed()
{
    state_.LinkState = 300;
    window_.ShowLinkStatus(txt::lcdKeypadTexts().KeypadLinkError);
}

void LocalEngine::IdentifyKeypad()
{
    SendKeypadIdentify(FirstPart);
    state_.LinkState = 301;
}

void LocalEngine::CheckKeypadFirstId()
{
    if (!ValidKeypadId(SubCommandAt))
        return KeypadIdFailed();
    keypadIdText_ = std::string(txt::lcdKeypadTexts().KeypadIdentified) + "\"";
    AppendKeypadText(TextAt);
    SendKeypadIdentify(SecondPart);
    state_.LinkState = 302;
}

void LocalEngine::CheckKeypadSecondId()
{
    if (!ValidKeypadId(SubCommandAt))
        return KeypadIdFailed();
    AppendKeypadText(TextAt);
    SendKeypadIdentify(ThirdPart);
    state_.LinkState = 303;
}

void LocalEngine::CheckKeypadThirdId()
{
    if (!ValidKeypadId(ThirdTextAt - 1))
        return KeypadIdFailed();
    AppendKeypadText(ThirdTextAt);
    keypadIdText_ += "\"";
    window_.ShowLinkStatus(keypadIdText_.substr(0, keypadIdText_.find('\0')));
    Prepare(EndIdentify);
    Send();
    state_.LinkState = 304;
}

void LocalEngine::CheckKeypadIdEnd()
{
    if (!Valid(EndIdentify))
        return KeypadIdFailed();
    state_.LinkState = 300;
}

// --- memory read and write: 128 blocks from 0 to 2032, a block that fails
// twice byte by byte up to the next multiple of 32

// A memory request for LinkAddress.
void LocalEngine::PrepareKeypadRequest(std::uint8_t code)
{
    Prepare(code);
    frames_.PutWord(2, state_.LinkAddress);
}

void LocalEngine::ShowKeypadProgress(const char* session, int address)
{
    ShowProgress(KeypadSession(state_, session).c_str(), address, MemorySize);
}

void LocalEngine::StartKeypadRead()
{
    replies_.NewProcess();
    state_.LinkAddress = 0;
    SendKeypadBlockRead();
}

// The bank changes only here, when the whole memory has arrived.
void LocalEngine::SendKeypadBlockRead()
{
    state_.LinkState = KeypadBlockRead.firstState;
    state_.LinkAddress = AlignToBlock(state_.LinkAddress);
    if (state_.LinkAddress + BlockSize > MemorySize) {
        std::memcpy(nameBank(Keypad(state_)), CfgShadow, MemorySize);
        state_.LinkState = 300;
        window_.ResetKeypadSelector();
        window_.RefreshPages();
        return;
    }
    PrepareKeypadRequest(ReadBlock);
    Send();
}

void LocalEngine::FallBackToByteReads() { state_.LinkState = 403; }

void LocalEngine::SendKeypadByteRead()
{
    state_.LinkState = KeypadByteRead.firstState;
    PrepareKeypadRequest(ReadByte);
    Send();
}

void LocalEngine::AcceptKeypadBlock(int address)
{
    ShowKeypadProgress(txt::lcdKeypadTexts().ReadSession, address);
    std::memcpy(CfgShadow + address, frames_.RxFrame.data() + DataAt, BlockSize);
    state_.LinkAddress += BlockSize;
    SendKeypadBlockRead();
}

void LocalEngine::AcceptKeypadByte(int address)
{
    ShowKeypadProgress(txt::lcdKeypadTexts().ReadSession, address);
    CfgShadow[address] = frames_.RxFrame[DataAt];
    NextKeypadByte(&LocalEngine::SendKeypadBlockRead, &LocalEngine::SendKeypadByteRead);
}

// After a single byte blocks go on from each multiple of 32.
void LocalEngine::NextKeypadByte(void (LocalEngine::*sendBlock)(), void (LocalEngine::*sendByte)())
{
    state_.LinkAddress += 1;
    (this->*(state_.LinkAddress % FallbackBoundary == 0 ? sendBlock : sendByte))();
}

// The bank is copied once at the start, so edits made meanwhile do not mix
// into what the keypad receives.
void LocalEngine::StartKeypadWrite()
{
    state_.LinkAddress = 0;
    std::memcpy(CfgShadow, nameBank(Keypad(state_)), MemorySize);
    SendKeypadBlockWrite();
}

void LocalEngine::SendKeypadBlockWrite()
{
    state_.LinkState = KeypadBlockWrite.firstState;
    state_.LinkAddress = AlignToBlock(state_.LinkAddress);
    if (state_.LinkAddress + BlockSize > MemorySize) {
        state_.LinkState = 300;
        window_.ResetKeypadSelector();
        return;
    }
    PrepareKeypadRequest(WriteBlock);
    std::memcpy(frames_.TxFrame.data() + WriteDataAt, CfgShadow + state_.LinkAddress, BlockSize);
    Send();
}

void LocalEngine::FallBackToByteWrites() { state_.LinkState = 503; }

void LocalEngine::SendKeypadByteWrite()
{
    state_.LinkState = KeypadByteWrite.firstState;
    PrepareKeypadRequest(WriteByte);
    frames_.TxFrame[WriteDataAt] = CfgShadow[state_.LinkAddress];
    Send();
}

void LocalEngine::AcceptKeypadBlockWrite(int address)
{
    ShowKeypadProgress(txt::lcdKeypadTexts().WriteSession, address);
    state_.LinkAddress += BlockSize;
    SendKeypadBlockWrite();
}

void LocalEngine::AcceptKeypadByteWrite(int address)
{
    ShowKeypadProgress(txt::lcdKeypadTexts().WriteSession, address);
    NextKeypadByte(&LocalEngine::SendKeypadBlockWrite, &LocalEngine::SendKeypadByteWrite);
}
