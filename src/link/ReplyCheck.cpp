#include "link/ReplyCheck.h"

#include "link/LinkFrame.h"

#include <algorithm>
#include <optional>

namespace {

// Frame positions of a memory request's address and of the echo a reply
// may carry in the same place.
constexpr int AddressHigh = 2;
constexpr int AddressLow = 3;

int AddressOf(const std::uint8_t* frame, std::size_t length)
{
    return length > std::size_t(AddressLow) ? frame[AddressHigh] << 8 | frame[AddressLow] : -1;
}

bool CarriesNoData(const std::uint8_t* frame) { return frame[1] == 0; }

} // namespace

void ReplyCheck::Tick()
{
    ++tick_;
    std::erase_if(pending_, [this](const Pending& p) { return tick_ - p.tick > LateLimit; });
}

void ReplyCheck::NewProcess()
{
    echo_ = Echo::Unknown;
    echoed_ = -1;
    asked_.clear();
    echoes_.clear();
    addressOf_.clear();
    cameTo_.clear();
}

void ReplyCheck::Sent(const std::uint8_t* frame, int length, std::uint64_t block)
{
    const int code = frame[0] & 0x7F;
    // Only a request that has gone on the line can be asked again: one the
    // port never took, or dropped when its line was lost, never will.
    const bool again = runAt_ != NotWritten && frame_.size() == std::size_t(length)
                       && std::equal(frame_.begin(), frame_.end(), frame);
    if (!again) {
        runFirst_ = block;
        runAt_ = NotWritten;
    }
    frame_.assign(frame, frame + length);
    code_ = code;
    const int address = block_[std::size_t(code)] = AddressOf(frame, std::size_t(length));
    if (address >= 0) {
        ++asked_[address].count;
        addressOf_[block] = address;
    }
    pending_.push_back({code, address, tick_, block, NotWritten});
    takenByEarlier_ = 0;
    answers_ = false;
}

void ReplyCheck::Written(std::uint64_t block, LineTime at)
{
    for (Pending& p : pending_)
        if (p.number == block)
            p.at = at;
    if (block == runFirst_)
        runAt_ = at;
    if (const auto a = addressOf_.find(block); a != addressOf_.end()) {
        LineTime& first = asked_[a->second].at;
        first = std::min(first, at);
    }
}

bool ReplyCheck::OfEarlierBlock(const Pending& p) const
{
    return p.code == code_ && p.block != block_[std::size_t(code_)];
}

bool ReplyCheck::OfThisBlock(const Pending& p) const
{
    return p.code == code_ && p.block == block_[std::size_t(code_)];
}

bool ReplyCheck::AskedBefore(int address, LineTime t) const
{
    const auto a = asked_.find(address);
    return a != asked_.end() && a->second.at <= t;
}

// The whole frames the delivery begins with, back to back, each dated by the
// read that took its first byte. A frame with room for an address before
// its data may carry an echo.
std::vector<ReplyCheck::Frame> ReplyCheck::FramesOf(const std::uint8_t* data, std::size_t count,
                                                    const LineReads& reads) const
{
    std::vector<Frame> frames;
    for (std::size_t at = 0; at + 1 < count;) {
        const std::size_t n = data[at + 1];
        const std::size_t length = n + 3;
        if (at + length > count)
            break;
        const std::uint8_t* f = data + at;
        const bool good = f[n + 2] == FrameChecksum(f, int(n) + 2);
        const bool ofRequest = code_ >= 0 && f[0] == code_;
        const int echo = good && ofRequest && n >= 2 ? AddressOf(f, length) : -1;
        frames.push_back({at, ReadAt(reads, at), good, ofRequest, echo});
        at += length;
    }
    return frames;
}

// Every frame of the request's code is a reply to some request of that code
// that went on the line before the frame began; the oldest owed by an earlier
// block comes first.
void ReplyCheck::Count(Frame& f, const std::uint8_t* data)
{
    const auto sentBefore = [&f](const Pending& p) { return p.at <= f.began; };
    const auto earlier = std::find_if(pending_.begin(), pending_.end(),
                                      [&](const Pending& p) { return OfEarlierBlock(p) && sentBefore(p); });
    if (earlier != pending_.end()) {
        pending_.erase(earlier);
        if (f.began >= runAt_)
            ++takenByEarlier_;
        return;
    }
    const auto mine = std::find_if(pending_.begin(), pending_.end(),
                                   [&](const Pending& p) { return OfThisBlock(p) && sentBefore(p); });
    if (mine == pending_.end())
        return; // none is owed: a late reply to a request taken as lost
    f.countedFor = mine->number;
    pending_.erase(mine);
    // A reply with data is taken only when no reply since the request went
    // to an earlier one: either might be the late one.
    f.countAnswers = takenByEarlier_ == 0 || CarriesNoData(data + f.at);
}

// Another echo than the address asked for may be that of a late reply to
// the address it echoes, as long as no more replies have carried it than
// requests were sent for it.
bool ReplyCheck::MayBeLate(int echo) const
{
    const auto asked = asked_.find(echo);
    return asked != asked_.end() && echoes_.at(echo) <= asked->second.count;
}

// What a reply of a read shows of the echo.
void ReplyCheck::Judge(const Frame& f)
{
    const int e = f.echo;
    const int address = block_[std::size_t(code_)];
    ++echoes_[e];
    if (e != 0 && AskedBefore(e, f.began)) {
        if (echo_ == Echo::Unknown) {
            echo_ = Echo::Once;
            echoed_ = e;
            cameTo_.clear();
        } else if (echo_ == Echo::Once && e != echoed_) {
            echo_ = Echo::Echoes;
        }
    }
    if (echo_ != Echo::Once || e == address || f.countedFor == 0)
        return;
    // The echo seen once may be a constant that happens to equal the address
    // asked then: it comes with the next blocks' replies too. From a panel
    // that echoes, that echo comes to another request only with a copy or a
    // late reply, alone and once, and the next block's own reply shows the
    // echo again. A reply that comes so to two requests shows a panel that
    // never echoes the address at all.
    auto& requests = cameTo_[e];
    requests.insert(f.countedFor);
    if ((e == echoed_ && f.countAnswers && !MayBeLate(e)) || requests.size() >= 2)
        echo_ = Echo::Unknown;
}

// Whether the reply check takes a frame for the answer to the request last
// sent.
bool ReplyCheck::Takes(const Frame& f) const
{
    if (!f.good || !f.ofRequest || f.began < runAt_)
        return false;
    const int address = block_[std::size_t(code_)];
    if (f.echo < 0 || address < 0)
        return f.countAnswers;
    // Two addresses echoed settle it; one may have been a constant, so the
    // reply must still be the one counting lets answer.
    if (echo_ == Echo::Echoes)
        return f.echo == address;
    if (echo_ == Echo::Once)
        return f.echo == address && f.countAnswers;
    return (f.echo == address || !MayBeLate(f.echo)) && f.countAnswers;
}

std::size_t ReplyCheck::Received(const std::uint8_t* data, std::size_t count, const LineReads& reads)
{
    answers_ = false;
    std::vector<Frame> frames = FramesOf(data, count, reads);
    for (Frame& f : frames) {
        if (!f.ofRequest)
            continue;
        Count(f, data);
        if (f.echo >= 0 && block_[std::size_t(code_)] >= 0)
            Judge(f);
    }
    // The answer, if one frame is; else the first frame that did not begin
    // before the request.
    std::optional<std::size_t> fresh;
    for (const Frame& f : frames) {
        if (Takes(f)) {
            answers_ = true;
            return f.at;
        }
        if (!fresh && !(f.good && f.began < runAt_))
            fresh = f.at;
    }
    return fresh.value_or(0);
}

// The earlier blocks' requests that have gone unanswered this long are taken
// as lost, so the replies counted for them since were this block's; of its
// own requests only the last may still be answered, unless those replies
// were as many as its requests.
void ReplyCheck::TimedOut()
{
    const auto ofThisBlock = [this](const Pending& p) { return OfThisBlock(p); };
    std::optional<Pending> last;
    if (std::count_if(pending_.begin(), pending_.end(), ofThisBlock) > takenByEarlier_)
        last = *std::find_if(pending_.rbegin(), pending_.rend(), ofThisBlock);
    std::erase_if(pending_, [this](const Pending& p) { return p.code == code_; });
    if (last)
        pending_.push_back(*last);
    takenByEarlier_ = 0;
}
