#pragma once

#include "link/LineClock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

// Tells the reply to the request last sent from a late reply to an earlier
// one. Local link frames carry no request number, so a panel that answers a
// request after the engine has asked again and moved on sends what looks like
// the answer to the next request: a read would store one block's bytes at the
// next block's address, a write would count a block as written that the panel
// never took. Three things tell the replies apart, as far as the link lets us:
//
// - A delivery that began before a request went out is not its answer (the
//   engine refuses it as no reply). It reaches the engine 50 ms after its
//   last byte at the earliest, and later still when the GUI thread is busy,
//   so a reply on the line before the next request can arrive after it; it
//   counts only for requests sent before it began.
// - A reply with two bytes before its data may echo the address of its
//   request. Once an answer of a transfer has shown that the panel echoes
//   (its echo equals a non-zero address asked for), a reply with another echo
//   is not the answer. Until then a reply whose echo differs from the address
//   asked for may be a late one to the address it echoes: it is taken, and
//   shows that the panel puts something else there, only once more replies
//   have carried that echo than requests were sent for that address.
// - The panel answers a request at most once. While requests of the same code
//   for earlier blocks may still be answered, the next replies are counted as
//   theirs: a request counts as answered only by a reply beyond those, and a
//   reply with data only when no reply since the request went to an earlier
//   one (either of the two may be the late one). When a transfer's second
//   tick passes without its answer, the earlier blocks' requests are taken as
//   lost (the replies counted for them since were the block's own), so one
//   lost request costs at most one more retry and never a lasting offset; a
//   request unanswered for LateLimit ticks is taken as lost too. A reply that
//   comes when none is owed is a late one to a request taken as lost.
//
// Of a panel that does not echo, only a late reply that begins after the next
// block has had its two ticks, and before that block's own answer, can still
// be taken for it.
// A transfer is the run of requests of one code; a request of another code in
// between (the connection check, another process) starts a new one.
class ReplyCheck {
public:
    static constexpr int LateLimit = 8; // ticks

    // A tick of the engine.
    void Tick();
    // A request goes out: its frame as built (code, n, payload), and when it
    // was handed to the port.
    void Sent(const std::uint8_t* frame, int length, LineTime at);
    // A delivery has come, whose first byte the port took at `began`; it
    // replaces the one before.
    void Received(const std::uint8_t* data, std::size_t count, LineTime began);
    // Whether the delivery at hand, a whole reply with the request's code,
    // answers the request last sent (frame as in Sent). The first answer of a
    // transfer tells whether the panel echoes addresses.
    bool Answers(const std::vector<std::uint8_t>& reply, const std::uint8_t* request, int length);
    // The request last sent had its two ticks and no answer.
    void TimedOut();

private:
    static constexpr int NoBlock = -2;

    // A request that may still be answered.
    struct Pending {
        int code;
        int block; // its address; -1 when it carries none
        int tick;  // when it was sent
        LineTime at;
    };
    enum class Echo { Unknown, Echoed, Other };

    bool OfEarlierBlock(const Pending& p) const;
    bool OfThisBlock(const Pending& p) const;
    void CountEcho(const std::uint8_t* frame, std::size_t count);

    std::deque<Pending> pending_;
    std::array<int, 128> block_ = MakeBlocks(); // by code: the block of its last request
    int tick_ = 0;
    int code_ = -1;          // code of the request last sent
    LineTime sentAt_{};      // when it was handed to the port
    int takenByEarlier_ = 0; // replies since it went to earlier blocks' requests
    Echo echo_ = Echo::Unknown;
    std::map<int, int> asked_;   // this transfer's requests, by address
    std::map<int, int> echoes_;  // this transfer's replies, by the address they echo
    bool deliveryAnswers_ = false; // the delivery at hand counts for the request last sent

    static std::array<int, 128> MakeBlocks()
    {
        std::array<int, 128> b;
        b.fill(NoBlock);
        return b;
    }
};
