#pragma once

#include "link/LineClock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

// Tells the reply to the request last sent from a late reply to an earlier
// one, or a copy of one. Local link frames carry no request number, so a
// panel that answers a request after the engine has asked again and moved on
// sends what looks like the answer to the next request: a read would store
// one block's bytes at the next block's address, a write would count a block
// as written that the panel never took. Three things tell the replies apart,
// as far as the link lets us:
//
// - Time. A frame that began on the line before a request went out is not
//   its answer. A request goes out when the port's writer begins to put it
//   on the line; one asked again, with nothing else sent in between, went
//   out when it was first asked, as the panel cannot tell the two apart,
//   provided that one has gone out by then.
//   Each frame of a delivery is dated by the read that took its first byte,
//   so a reply joined to a stale frame still answers.
// - The echo. A read's reply has two bytes before its data, where a panel
//   may echo the address asked for. A frame that echoes a non-zero address
//   asked before it began shows the echo (zeros prove nothing: a panel may
//   put zeros there). Once two different addresses were echoed so, a reply
//   with another echo is never the answer, and one with the address asked
//   for is. After one only, that echo may be a constant that happened to
//   equal the address asked then, so a reply must also be the one counting
//   lets answer; one that carries that echo to a later request, with the
//   data counting lets it answer, shows the constant, unless it may be a
//   late reply to that address; so does any other echo that comes so to two
//   requests. A panel that echoes sends another echo only with a late reply
//   or a copy, one at a time, and the block's own reply then echoes again.
//   Until an address was echoed, a reply with another echo may be a late one
//   to the address it echoes: it is taken only once more replies have
//   carried that echo than requests were sent for that address. What the
//   echo shows holds for the whole read (a keypad's block and byte reads
//   alike) and is gathered anew for the next: another panel may be on the
//   line by then.
// - Counting. The panel answers a request at most once. While requests of
//   the same code for earlier blocks may still be answered, the next replies
//   are counted as theirs: a request counts as answered only by a reply
//   beyond those, and a reply with data only when no reply since the request
//   went to an earlier one (either of the two may be the late one). When a
//   transfer's second tick passes without its answer, the earlier blocks'
//   requests are taken as lost (the replies counted for them since were the
//   block's own), so one lost request costs at most one more retry and never
//   a lasting offset; a request unanswered for LateLimit ticks is taken as
//   lost too. A reply that comes when none is owed is a late one to a request
//   taken as lost.
//
// What this cannot tell are some pairs of faults: of a panel that does not
// echo, a late reply that begins after the next block has had its two ticks
// and before that block's own answer; of any panel, a copy of a reply that
// comes after the next request while that request is lost or answered late,
// but in a read from a panel that has echoed two addresses besides 0.
class ReplyCheck {
public:
    static constexpr int LateLimit = 8; // ticks
    // Not yet on the line.
    static constexpr LineTime NotWritten = LineTime::max();

    // A tick of the engine.
    void Tick();
    // A read of memory begins: what shows whether the panel echoes is
    // gathered anew.
    void NewProcess();
    // A request goes out: its frame as built (code, n, payload), and the
    // port's number for it (0: the port took nothing).
    void Sent(const std::uint8_t* frame, int length, std::uint64_t block);
    // The port's writer is about to put block `block` on the line.
    void Written(std::uint64_t block, LineTime at);
    // When the request last sent went on the line (asked again and again, the
    // first time); NotWritten until it has, and the epoch before any request.
    LineTime RequestAt() const { return runAt_; }
    // A delivery has come, each of its reads with the moment it ran; it
    // replaces the one before. Gives where in it the frame begins that may
    // answer the request last sent: past the whole frames that began before
    // it, and past those the reply check refuses when a later one answers.
    std::size_t Received(const std::uint8_t* data, std::size_t count, const LineReads& reads);
    // Whether that frame, a whole reply with the request's code, answers the
    // request last sent.
    bool Answers() const { return answers_; }
    // The request last sent had its two ticks and no answer.
    void TimedOut();

private:
    static constexpr int NoBlock = -2;

    // A request that may still be answered.
    struct Pending {
        int code;
        int block; // its address; -1 when it carries none
        int tick;  // when it was sent
        std::uint64_t number;
        LineTime at; // when it went on the line
    };
    // One frame of a delivery, as far as the delivery holds it whole.
    struct Frame {
        std::size_t at;
        LineTime began;
        bool good;      // a good checksum
        bool ofRequest; // with the code of the request last sent: a reply, if spoilt
        int echo;       // -1: none, or not to be trusted
        std::uint64_t countedFor = 0; // the request of this block it was counted for, if one
        bool countAnswers = false;    // counting lets it answer the request last sent
    };
    enum class Echo { Unknown, Once, Echoes };

    bool OfEarlierBlock(const Pending& p) const;
    bool OfThisBlock(const Pending& p) const;
    std::vector<Frame> FramesOf(const std::uint8_t* data, std::size_t count, const LineReads& reads) const;
    void Count(Frame& f, const std::uint8_t* data);
    bool MayBeLate(int echo) const;
    void Judge(const Frame& f);
    bool Takes(const Frame& f) const;
    bool AskedBefore(int address, LineTime t) const;

    std::deque<Pending> pending_;
    std::array<int, 128> block_ = MakeBlocks(); // by code: the block of its last request
    int tick_ = 0;
    int code_ = -1;          // code of the request last sent
    std::vector<std::uint8_t> frame_; // the request last sent
    std::uint64_t runFirst_ = 0;      // the first of its run of the same frame
    LineTime runAt_{};                // when that one went on the line
    int takenByEarlier_ = 0; // replies since it went to earlier blocks' requests
    bool answers_ = false;   // the frame chosen from the delivery at hand answers it

    // What the process has shown of the echo.
    Echo echo_ = Echo::Unknown;
    int echoed_ = -1;                        // Once: the address echoed
    // The process's requests by address: how many, and when the first went
    // on the line.
    struct Asked {
        int count = 0;
        LineTime at = NotWritten;
    };
    std::map<int, Asked> asked_;
    std::map<int, int> echoes_;              // its replies by the address they echo
    std::map<std::uint64_t, int> addressOf_; // the process's requests by number
    std::map<int, std::set<std::uint64_t>> cameTo_; // Once: by echo, the requests for other addresses it came to

    static std::array<int, 128> MakeBlocks()
    {
        std::array<int, 128> b;
        b.fill(NoBlock);
        return b;
    }
};
