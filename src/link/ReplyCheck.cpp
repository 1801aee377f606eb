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

bool CarriesNoData(const std::uint8_t* frame, std::size_t count)
{
    return count > 1 && frame[1] == 0;
}

// A whole reply with a good checksum that has room for an address before its
// data: its echo, else -1.
int EchoOf(const std::uint8_t* frame, std::size_t count)
{
    if (count < 2 || frame[1] < 2 || count < std::size_t(frame[1]) + 3)
        return -1;
    const int n = frame[1];
    return frame[n + 2] == FrameChecksum(frame, n + 2) ? AddressOf(frame, count) : -1;
}

} // namespace

void ReplyCheck::Tick()
{
    ++tick_;
    std::erase_if(pending_, [this](const Pending& p) { return tick_ - p.tick > LateLimit; });
}

void ReplyCheck::Sent(const std::uint8_t* frame, int length, LineTime at)
{
    const int code = frame[0] & 0x7F;
    if (code != code_) {
        echo_ = Echo::Unknown;
        asked_.clear();
        echoes_.clear();
    }
    code_ = code;
    sentAt_ = at;
    const int block = block_[std::size_t(code)] = AddressOf(frame, std::size_t(length));
    if (block >= 0)
        ++asked_[block];
    pending_.push_back({code, block, tick_, at});
    takenByEarlier_ = 0;
    deliveryAnswers_ = false;
}

bool ReplyCheck::OfEarlierBlock(const Pending& p) const
{
    return p.code == code_ && p.block != block_[std::size_t(code_)];
}

bool ReplyCheck::OfThisBlock(const Pending& p) const
{
    return p.code == code_ && p.block == block_[std::size_t(code_)];
}

// Every frame of the request's code that the delivery begins with, back to
// back, is a reply to some request of that code sent before the delivery
// began; the oldest owed by an earlier block comes first. A delivery that
// began before the request last sent is refused by the engine whatever it
// says, so it is not counted among the replies since that request.
void ReplyCheck::Received(const std::uint8_t* data, std::size_t count, LineTime began)
{
    deliveryAnswers_ = false;
    const bool sinceRequest = began >= sentAt_;
    const auto sentBefore = [began](const Pending& p) { return p.at <= began; };
    bool first = true;
    for (std::size_t at = 0; code_ >= 0 && at < count && data[at] == code_;) {
        CountEcho(data + at, count - at);
        bool answers = false;
        const auto earlier = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
            return OfEarlierBlock(p) && sentBefore(p);
        });
        if (earlier != pending_.end()) {
            pending_.erase(earlier);
            if (sinceRequest)
                ++takenByEarlier_;
        } else if (const auto mine = std::find_if(pending_.begin(), pending_.end(),
                                                  [&](const Pending& p) { return OfThisBlock(p) && sentBefore(p); });
                   mine != pending_.end()) {
            pending_.erase(mine);
            // A reply with data is taken only when no reply since the
            // request went to an earlier one: either might be the late one.
            answers = takenByEarlier_ == 0 || CarriesNoData(data + at, count - at);
        }
        // else none is owed: a late reply to a request taken as lost
        if (first)
            deliveryAnswers_ = answers;
        first = false;
        if (at + 1 >= count)
            break;
        at += std::size_t(data[at + 1]) + 3;
    }
}

void ReplyCheck::CountEcho(const std::uint8_t* frame, std::size_t count)
{
    if (const int echo = EchoOf(frame, count); echo >= 0)
        ++echoes_[echo];
}

bool ReplyCheck::Answers(const std::vector<std::uint8_t>& reply, const std::uint8_t* request, int length)
{
    const int address = AddressOf(request, std::size_t(length));
    const bool carriesEcho = address >= 0 && reply.size() > std::size_t(AddressLow) && reply[1] >= 2;
    const bool echoed = carriesEcho && AddressOf(reply.data(), reply.size()) == address;
    if (carriesEcho && echo_ == Echo::Echoed)
        return echoed;
    if (!deliveryAnswers_)
        return false;
    if (carriesEcho && echo_ == Echo::Unknown) {
        const int echo = AddressOf(reply.data(), reply.size());
        if (echoed) {
            // a zero address echoed proves nothing: a panel may put zeros there
            if (address != 0)
                echo_ = Echo::Echoed;
        } else if (echoes_[echo] > asked_[echo]) {
            // more replies carry it than were asked for: not an echo
            echo_ = Echo::Other;
        } else {
            return false; // perhaps a late reply to the address it echoes
        }
    }
    return true;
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
