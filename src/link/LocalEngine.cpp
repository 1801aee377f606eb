#include "link/LocalEngine.h"

#include <algorithm>
#include <string>

namespace {

// Memo2 is cleared when it has grown past this many lines.
constexpr int LogLineLimit = 100;

} // namespace

LocalEngine::LocalEngine(LocalLinkState& state, LocalLinkWindow& window)
    : state_(state), window_(window)
{
}

void LocalEngine::Timer1Timer()
{
    replies_.Tick();
    switch (state_.LinkMode) {
    case 3: // panel programming
    case 4: // LCD keypad
    case 6: // status view
        // the three modes share one table of process states
        if (const Step* step = FindStep(state_.LinkState))
            step->run(*this);
        break;
    case 0: // the hardware test runs a sequence of its own
        RunHardwareTest();
        break;
    default:
        break;
    }
}

const LocalEngine::Step* LocalEngine::FindStep(int state)
{
    for (const auto find : {FindPanelStep, FindKeypadStep, FindStatusStep})
        if (const Step* step = find(state))
            return step;
    return nullptr;
}

const LocalEngine::Step* LocalEngine::FindIn(std::span<const Step> steps, int state)
{
    const auto it = std::find_if(steps.begin(), steps.end(), [state](const Step& s) { return s.state == state; });
    return it == steps.end() ? nullptr : &*it;
}

// A delivery replaces RxFrame and is logged whole. The frames it begins with
// that were on the line before the request last sent went out are left out
// of RxFrame when a frame follows them, and so are those the reply check
// refuses when a later one answers; a delivery with nothing else still
// replaces RxFrame, but no step takes it for the answer.
void LocalEngine::Comm321ReceiveData(const std::uint8_t* data, std::uint16_t count, const LineReads& reads)
{
    switch (state_.LinkMode) {
    case 0:
        Log(RxLogLine(data, count));
        break;
    case 3:
    case 4:
    case 6:
        break;
    default: // no process listens
        return;
    }
    const std::size_t from = replies_.Received(data, count, reads);
    frames_.RxFrame.assign(data + from, data + count);
    frames_.RxBegan = ReadAt(reads, from);
    frames_.RxReady = 1;
}

void LocalEngine::Comm321Written(std::uint64_t block, LineTime at)
{
    replies_.Written(block, at);
}

void LocalEngine::Prepare(std::uint8_t code)
{
    frames_.LoadTemplate(code);
}

void LocalEngine::PutAccessCode(const std::uint8_t code[2])
{
    frames_.TxFrame[4] = code[0];
    frames_.TxFrame[5] = code[1];
}

void LocalEngine::Send()
{
    frames_.RxReady = 0;
    SendFrame();
}

void LocalEngine::SendFrame()
{
    frames_.Complete();
    Log(TxLogLine(frames_.TxFrame.data(), frames_.TxLength));
    const std::uint64_t block = window_.SendLocal(frames_.TxFrame.data(), frames_.TxLength + 1);
    replies_.Sent(frames_.TxFrame.data(), frames_.TxLength, block);
}

void LocalEngine::Log(const std::string& line)
{
    if (window_.LogLineCount() > LogLineLimit)
        window_.ClearLog();
    window_.AddLogLine(line);
}

// A reply too short for the positions its step reads counts as missing, so
// no step reads past what the panel sent; so does one that was on the line
// before the request went out.
bool LocalEngine::Valid(std::uint8_t code, int lastRead) const
{
    return frames_.RxReady == 1 && frames_.RxBegan >= replies_.RequestAt() && frames_.CheckReply(code)
           && frames_.ReplyReaches(lastRead);
}

// A reply must also be the answer to the request at hand, not a late one to
// a request asked before.
bool LocalEngine::Answered(std::uint8_t code, int lastRead)
{
    return Valid(code, lastRead) && replies_.Answers();
}

bool LocalEngine::Answered(const Transfer& t) { return Answered(t.code, t.lastRead); }

// After a request the process gives its reply two ticks: the first tick
// waits silently, the second shows the error text and asks again.
void LocalEngine::FirstTick(const Transfer& t)
{
    if (Answered(t))
        (this->*t.accept)(frames_.WordAt(2));
    else
        state_.LinkState = t.secondState;
}

void LocalEngine::SecondTick(const Transfer& t)
{
    if (Answered(t)) {
        (this->*t.accept)(frames_.WordAt(2));
    } else {
        window_.ShowLinkStatus(t.errorText(state_));
        replies_.TimedOut();
        (this->*t.retry)();
    }
}

// The per cent of the address just acknowledged, rounded down, so 100 is
// never shown.
void LocalEngine::ShowProgress(const char* session, int done, int total)
{
    window_.ShowLinkStatus(session + std::to_string(done * 100 / total) + " %");
}

// Every panel process ends in the connection check with the link selector
// on its first item.
void LocalEngine::Finish()
{
    state_.LinkState = 0;
    state_.LinkStep = 0;
    window_.ResetLinkSelector();
}
