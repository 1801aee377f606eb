#pragma once

#include "peers/PtyLine.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace peers {

// Ways a device can misbehave when it replies. The request itself is still
// carried out (a write is stored); only its reply goes wrong. Lost alone
// stands for a request that never reached the device. NoEcho goes with any
// other: a reply takes the first NoEcho rule that applies besides the first
// other one.
enum class Misbehaviour {
    Silent,      // no reply
    BadChecksum, // the checksum's lowest bit flipped
    SplitReply,  // the reply in two parts with a pause of 120 ms between them
    WrongCode,   // the reply carries the next code, with a valid checksum
    Noise,       // five noise bytes right before the reply, without a pause
    HangUp,      // half the reply, then the device closes its end of the line
    Late,        // the reply held back (SetLateDelay), and until a later request is
                 // answered: whoever asked had given up waiting for it before it came
    Lost,        // the request neither carried out nor answered
    Twice,       // the reply, and once more 145 ms after the request came, or
                 // as long after the reply as SetCopyDelay says
    NoEcho,      // a read's reply with a constant (zero unless given) where it
                 // echoes the address
};

// One request as a device on the local link received it.
struct Request {
    std::uint8_t code = 0;          // bit 7 clear
    int address = -1;               // -1: the request carries none
    int accessCode = -1;            // BCD as sent, high byte first (0x7139 for 7139); -1: none
    std::vector<std::uint8_t> data; // what follows address and code, or the whole payload
    std::vector<std::uint8_t> frame;// as received, checksum included

    // How the device answered: the misbehaviour applied, if any, and where
    // its answer lies among all the bytes it has put on the line (counted
    // from the line's first byte): every byte it put there in answer, from
    // answerFrom up to answerTo, and among them the reply as meant, from
    // replyFrom up to replyTo, when all of it went out, as it does when the
    // device answers well, splits the reply or sends noise before it. A span
    // is empty (its ends equal) when there was nothing of the kind or the
    // device held its reply back.
    std::optional<Misbehaviour> fault;
    std::size_t answerFrom = 0, answerTo = 0;
    std::size_t replyFrom = 0, replyTo = 0;
    std::size_t number = 0; // how many requests the device was done with before it
};

using RequestMatch = std::function<bool(const Request&)>;

const char* MisbehaviourName(Misbehaviour kind);
std::optional<Misbehaviour> MisbehaviourNamed(const std::string& name);

// A device on the local link, on its own thread (named stand-in), at the
// master end of a pseudo-terminal: it takes request frames (code with bit 7
// set, count, payload, checksum), logs each, and answers with one frame
// carrying the code with bit 7 clear, written without an inner pause and
// paced like the line.
// A torn request (a pause of 50 ms inside it) or one with a bad checksum is
// dropped unanswered. The panel and the LCD keypad say what they answer.
//
// Every call is safe from any thread.
class LocalStandIn {
public:
    // Speed the replies are paced at: a setting in bit/s, FollowPort for the
    // speed the port object set on the line, or Unpaced.
    static constexpr int FollowPort = -1;
    static constexpr int Unpaced = 0;

    LocalStandIn(const LocalStandIn&) = delete;
    LocalStandIn& operator=(const LocalStandIn&) = delete;
    virtual ~LocalStandIn();

    const std::string& SlavePath() const { return Line.SlavePath(); }
    // What the device has put on the line, write by write.
    std::vector<PtyLine::Written> Writes() const { return Line.Writes(); }

    // The device's memory, addressed as the link addresses it.
    std::vector<std::uint8_t> Memory() const;
    void SetMemory(int address, const std::vector<std::uint8_t>& bytes);

    void SetLineSpeed(int bitsPerSecond);
    // How long a Late reply is held back; 700 ms by default, three ticks and a
    // half of the programmer's engine at 4800 bps.
    void SetLateDelay(std::chrono::milliseconds delay);
    // Once set, the copy of a reply sent Twice begins this long after the
    // reply's last byte went out, instead of 145 ms after the request came.
    void SetCopyDelay(std::chrono::milliseconds afterReply);

    // Misbehaves on the next `times` replies to requests that match `when`
    // (every request when empty); times < 0: until ClearMisbehaviour. Rules
    // are kept in the order given; a reply takes the first that applies.
    // NoEcho puts `echo` where a read's reply echoes the address, high byte
    // first; the other kinds ignore it.
    void Misbehave(Misbehaviour kind, int times = 1, RequestMatch when = {}, std::uint16_t echo = 0);
    void ClearMisbehaviour();

    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;
    void ClearRequests();
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout,
                         const std::function<void()>& pump = {}) const;
    // True once a HangUp misbehaviour has closed the line.
    bool HungUp() const;

    // How many requests the device is done with, and how many bytes it has
    // put on the line in all. Once it is done with a request, everything it
    // says in answer is among those bytes, but a Late reply, which goes out
    // when it falls due.
    std::size_t RequestsDone() const;
    std::size_t BytesSent() const;

    // Told of every request as it is answered (on the stand-in's thread): the
    // reply frame as meant (empty when the device stays silent) and the
    // misbehaviour applied, if any.
    using Watcher = std::function<void(const Request&, const std::vector<std::uint8_t>& reply,
                                       std::optional<Misbehaviour>)>;
    void SetWatcher(Watcher watcher);

    // The frame that answers `code` with `payload`.
    static std::vector<std::uint8_t> ReplyFrame(std::uint8_t code, const std::vector<std::uint8_t>& payload);

protected:
    LocalStandIn(int lineSpeed, std::size_t memorySize);

    // The device's side: fills address, access code and data of a request
    // from its payload, and gives the reply payload, or nothing to stay
    // silent. Both run with Mutex held.
    virtual void Decode(Request& request) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> Answer(const Request& request) = 0;

    // The reply to a memory read: the address, then count bytes from it;
    // nothing when the read runs past the memory.
    std::optional<std::vector<std::uint8_t>> ReadReply(int address, std::size_t count) const;
    // Stores a memory write of count bytes and gives its reply (no payload);
    // nothing when the data is not count bytes or runs past the memory.
    std::optional<std::vector<std::uint8_t>> Store(int address, const std::vector<std::uint8_t>& data,
                                                   std::size_t count);

    // A derived device starts the thread when it is complete and stops it
    // before it is taken apart.
    void Start();
    void Stop();

    mutable std::mutex Mutex; // guards the device's state and everything below
    std::vector<std::uint8_t> Mem;

private:
    struct Rule {
        Misbehaviour kind;
        int times;
        RequestMatch when;
        std::uint16_t echo; // NoEcho's stand-in for the address
    };
    struct HeldReply {
        std::chrono::steady_clock::time_point due;
        std::size_t doneBefore; // requests done before the one it answers
        std::vector<std::uint8_t> frame;
    };

    bool Holds(int address, std::size_t count) const;
    void Run();
    void Handle(const std::vector<std::uint8_t>& frame);
    void Reply(const Request& request, const std::vector<std::uint8_t>& reply, std::optional<Misbehaviour> fault,
               std::chrono::steady_clock::time_point came);
    Rule* MatchingRule(const Request& request, bool noEcho);
    Misbehaviour Take(Rule* rule);
    int WaitForInput(int tornIn) const;
    bool Releasable(const HeldReply& held) const;
    void SendDueReplies();
    bool Send(const std::vector<std::uint8_t>& bytes);
    bool PauseUntil(std::chrono::steady_clock::time_point when);
    std::chrono::nanoseconds ByteTime() const;

    PtyLine Line;
    int StopFd = -1;
    std::thread Thread;
    int LineSpeed;
    std::vector<Rule> Rules;
    std::chrono::milliseconds LateDelay{700};
    std::optional<std::chrono::milliseconds> CopyDelay; // after the reply; unset: CopyAfter after the request
    std::vector<HeldReply> Held; // the stand-in's thread only
    std::vector<Request> Log;
    std::size_t Done = 0;
    std::size_t Sent = 0;
    Watcher Watch;
    bool LineClosed = false;
};

} // namespace peers
