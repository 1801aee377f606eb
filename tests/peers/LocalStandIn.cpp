#include "peers/LocalStandIn.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace peers {

namespace {

constexpr int TornRequestMs = 50;                     // a pause this long ends a request
constexpr auto SplitPause = std::chrono::milliseconds(120);
// A reply sent twice: unless a copy delay is set, the copy begins this long
// after the request came, in time for the asker's next tick at 4800 bps and
// before it, so an asker that has moved on gets it after its next request.
constexpr auto CopyAfter = std::chrono::milliseconds(145);
const std::vector<std::uint8_t> NoiseBytes = {0x55, 0xAA, 0x00, 0xFF, 0x86};

// What a reply of `length` bytes answered so puts on the line as it is
// answered: how many bytes in all, and where the reply as meant begins among
// them, when it is there whole.
struct OnTheLine {
    std::size_t length;
    std::optional<std::size_t> replyAt;
};
// For a 6-byte reply, Noise puts 11 bytes out with the reply starting at 5, and HangUp puts out 3
// bytes and no whole reply. BadChecksum and WrongCode put out a full frame that is not the reply
// as meant.
OnTheLine AnswerOnTheLine(std::optional<Misbehaviour> fault, std::size_t length)
{
    if (!fault)
        return {length, 0};
    switch (*fault) {
    case Misbehaviour::SplitReply: return {length, 0};
    case Misbehaviour::Twice: return {2 * length, 0};
    case Misbehaviour::Noise: return {NoiseBytes.size() + length, NoiseBytes.size()};
    case Misbehaviour::BadChecksum:
    case Misbehaviour::WrongCode: return {length, std::nullopt};
    case Misbehaviour::HangUp: return {length / 2, std::nullopt};
    default: return {0, std::nullopt}; // silent, held back or never asked
    }
}

const struct {
    Misbehaviour kind;
    const char* name;
} Names[] = {
    {Misbehaviour::Silent, "silent"},     {Misbehaviour::BadChecksum, "bad-checksum"},
    {Misbehaviour::SplitReply, "split"},  {Misbehaviour::WrongCode, "wrong-code"},
    {Misbehaviour::Noise, "noise"},       {Misbehaviour::HangUp, "hang-up"},
    {Misbehaviour::Late, "late"},         {Misbehaviour::Lost, "lost"},
    {Misbehaviour::Twice, "twice"},       {Misbehaviour::NoEcho, "no-echo"},
};

// A read's reply, which begins with the address asked for.
bool EchoesAddress(const Request& request, const std::vector<std::uint8_t>& payload)
{
    // Only a reply with data after the address counts as an echo, and a request with address -1
    // never matches.
    return request.address >= 0 && payload.size() > 2 && payload[0] == std::uint8_t(request.address >> 8)
           && payload[1] == std::uint8_t(request.address);
}

// For 0x82 0x01 0x05 the xor is 0x86, so the checksum is 0x79.
std::uint8_t Checksum(const std::uint8_t* bytes, std::size_t count)
{
    std::uint8_t x = 0;
    for (std::size_t i = 0; i < count; ++i)
        x ^= bytes[i];
    return std::uint8_t(0xFF ^ x);
}

} // namespace

const char* MisbehaviourName(Misbehaviour kind)
{
    for (const auto& n : Names)
        if (n.kind == kind)
            return n.name;
    return "?";
}

std::optional<Misbehaviour> MisbehaviourNamed(const std::string& name)
{
    for (const auto& n : Names)
        if (name == n.name)
            return n.kind;
    return std::nullopt;
}

// The count byte holds the payload size modulo 256, and the checksum covers code, count and
// payload; code 0x82 with payload 0x05 gives 0x02 0x01 0x05 0xF9.
std::vector<std::uint8_t> LocalStandIn::ReplyFrame(std::uint8_t code, const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> frame(payload.size() + 2);
    frame[0] = std::uint8_t(code & 0x7F);
    frame[1] = std::uint8_t(payload.size());
    std::copy(payload.begin(), payload.end(), frame.begin() + 2);
    frame.push_back(Checksum(frame.data(), frame.size()));
    return frame;
}

LocalStandIn::LocalStandIn(int lineSpeed, std::size_t memorySize) : Mem(memorySize), LineSpeed(lineSpeed)
{
    // Stop writes to this counter to wake the thread wherever it waits; if eventfd fails, StopFd
    // is -1 and the destructor closes nothing.
    StopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

LocalStandIn::~LocalStandIn()
{
    Stop();
    if (StopFd >= 0)
        close(StopFd);
}

void LocalStandIn::Start()
{
    Thread = std::thread([this] { Run(); });
    pthread_setname_np(Thread.native_handle(), "stand-in");
}

void LocalStandIn::Stop()
{
    if (!Thread.joinable())
        return;
    const std::uint64_t one = 1;
    if (write(StopFd, &one, sizeof one) < 0) {
        // the counter is set already
    }
    Thread.join();
}

std::vector<std::uint8_t> LocalStandIn::Memory() const
{
    std::lock_guard lock(Mutex);
    return Mem;
}

void LocalStandIn::SetMemory(int address, const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard lock(Mutex);
    if (!Holds(address, bytes.size()))
        throw std::out_of_range("outside the device's memory");
    std::copy(bytes.begin(), bytes.end(), Mem.begin() + address);
}

bool LocalStandIn::Holds(int address, std::size_t count) const
{
    // For 2048 bytes, address 2032 with count 16 ends at 2048 and fits, while 2040 with count 16
    // does not.
    return address >= 0 && std::size_t(address) + count <= Mem.size();
}

std::optional<std::vector<std::uint8_t>> LocalStandIn::ReadReply(int address, std::size_t count) const
{
    if (!Holds(address, count))
        return std::nullopt;
    std::vector<std::uint8_t> reply{std::uint8_t(address >> 8), std::uint8_t(address)};
    reply.insert(reply.end(), Mem.begin() + address, Mem.begin() + address + std::ptrdiff_t(count));
    return reply;
}

std::optional<std::vector<std::uint8_t>> LocalStandIn::Store(int address, const std::vector<std::uint8_t>& data,
                                                             std::size_t count)
{
    // An empty vector is a reply with no payload, unlike nullopt, which keeps the device silent;
    // nothing is stored when the check fails.
    if (data.size() != count || !Holds(address, count))
        return std::nullopt;
    std::copy(data.begin(), data.end(), Mem.begin() + address);
    return std::vector<std::uint8_t>{};
}

void LocalStandIn::SetLineSpeed(int bitsPerSecond)
{
    std::lock_guard lock(Mutex);
    LineSpeed = bitsPerSecond;
}

void LocalStandIn::SetLateDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(Mutex);
    LateDelay = delay;
}

void LocalStandIn::SetCopyDelay(std::chrono::milliseconds afterReply)
{
    std::lock_guard lock(Mutex);
    CopyDelay = afterReply;
}

void LocalStandIn::Misbehave(Misbehaviour kind, int times, RequestMatch when, std::uint16_t echo)
{
    std::lock_guard lock(Mutex);
    Rules.push_back({kind, times, std::move(when), echo});
}

void LocalStandIn::ClearMisbehaviour()
{
    std::lock_guard lock(Mutex);
    Rules.clear();
}

std::vector<Request> LocalStandIn::Requests() const
{
    std::lock_guard lock(Mutex);
    return Log;
}

std::size_t LocalStandIn::RequestCount() const
{
    std::lock_guard lock(Mutex);
    return Log.size();
}

void LocalStandIn::ClearRequests()
{
    std::lock_guard lock(Mutex);
    Log.clear();
}

bool LocalStandIn::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout,
                                   const std::function<void()>& pump) const
{
    return WaitUntil([&] { return RequestCount() >= count; }, timeout, pump);
}

bool LocalStandIn::HungUp() const
{
    std::lock_guard lock(Mutex);
    return LineClosed;
}

std::size_t LocalStandIn::RequestsDone() const
{
    std::lock_guard lock(Mutex);
    return Done;
}

std::size_t LocalStandIn::BytesSent() const
{
    std::lock_guard lock(Mutex);
    return Sent;
}

void LocalStandIn::SetWatcher(Watcher watcher)
{
    std::lock_guard lock(Mutex);
    Watch = std::move(watcher);
}

void LocalStandIn::Run()
{
    std::vector<std::uint8_t> pending, bytes;
    auto lastByte = std::chrono::steady_clock::now();
    for (;;) {
        SendDueReplies();
        int tornIn = -1; // ms until a partial request counts as torn
        if (!pending.empty()) {
            const auto since = std::chrono::steady_clock::now() - lastByte;
            tornIn = TornRequestMs - int(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
            // Once 50 ms have passed since the last byte, an unfinished request is dropped whole.
            // For example, two bytes of a 4-byte request that came 60 ms ago are cleared, and the
            // next bytes start afresh.
            if (tornIn <= 0) {
                pending.clear(); // a torn request is forgotten
                tornIn = -1;
            }
        }
        // Listen also wakes on StopFd, so Stop ends the thread here. Quiet means the wait ran out,
        // and the loop goes round to drop a torn request or send due replies.
        const auto heard = Line.Listen(StopFd, WaitForInput(tornIn), bytes);
        if (heard == PtyLine::Heard::Stop)
            return;
        if (heard == PtyLine::Heard::Quiet)
            continue;
        lastByte = std::chrono::steady_clock::now();
        pending.insert(pending.end(), bytes.begin(), bytes.end());
        // A frame is code, count, count payload bytes and a checksum, so count 1 needs 4 bytes;
        // several frames from one read are handled in turn.
        while (pending.size() >= 2 && pending.size() >= std::size_t(pending[1]) + 3) {
            const std::size_t length = std::size_t(pending[1]) + 3;
            // A request's code has bit 7 set. If either test fails, the scan moves on by one byte,
            // so a request that follows garbage is still found.
            const bool valid = (pending[0] & 0x80) && Checksum(pending.data(), length - 1) == pending[length - 1];
            if (!valid) {
                // not the start of a request: look for one from the next byte on
                pending.erase(pending.begin());
                continue;
            }
            std::vector<std::uint8_t> frame(pending.begin(), pending.begin() + std::ptrdiff_t(length));
            pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(length));
            Handle(frame);
            if (!Line.IsOpen())
                return;
        }
    }
}

// How long to listen, in ms: until a partial request counts as torn (tornIn,
// -1 for none) or a held reply that may go falls due, whichever comes first;
// -1 for neither.
int LocalStandIn::WaitForInput(int tornIn) const
{
    // With tornIn 30 and a releasable reply due in 12.3 ms, the wait is 13 ms, and a reply already
    // past due gives 0. A reply not yet releasable sets no limit, since only a finished request
    // can make it so.
    int timeout = tornIn < 0 ? INT_MAX : tornIn;
    const auto now = std::chrono::steady_clock::now();
    for (const HeldReply& h : Held) {
        if (!Releasable(h))
            continue;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(h.due - now).count();
        timeout = std::min(timeout, int(std::max<std::int64_t>(0, left)));
    }
    return timeout == INT_MAX ? -1 : timeout;
}

// A held reply may go once a request after the one it answers is done, so
// that it comes when the asker has given up waiting for it, however slowly
// the asker's machine runs.
bool LocalStandIn::Releasable(const HeldReply& held) const
{
    std::lock_guard lock(Mutex);
    // doneBefore is the number n of the request the reply answers. Done becomes n+1 when that
    // request finishes and n+2 only when the next one has been answered as well.
    return Done >= held.doneBefore + 2;
}

// Held replies go out in the order they fall due.
void LocalStandIn::SendDueReplies()
{
    for (;;) {
        auto next = Held.end();
        for (auto h = Held.begin(); h != Held.end(); ++h)
            if (Releasable(*h) && (next == Held.end() || h->due < next->due))
                next = h;
        if (next == Held.end() || next->due > std::chrono::steady_clock::now())
            return;
        const std::vector<std::uint8_t> frame = std::move(next->frame);
        Held.erase(next);
        Send(frame);
    }
}

void LocalStandIn::Handle(const std::vector<std::uint8_t>& frame)
{
    const auto came = std::chrono::steady_clock::now();
    Request request;
    request.code = frame[0] & 0x7F;
    request.frame = frame;
    request.data.assign(frame.begin() + 2, frame.end() - 1);

    std::vector<std::uint8_t> reply;
    {
        // Decode, Answer, rule matching and logging share one lock, so a logged request always has
        // its answer decided.
        std::lock_guard lock(Mutex);
        Decode(request);
        // This is the first matching rule that is not NoEcho. It is consumed only for a Lost
        // request or one the device answers, so a request Answer leaves silent keeps the rule for
        // a later one.
        Rule* rule = MatchingRule(request, false);
        if (rule && rule->kind == Misbehaviour::Lost) {
            // Lost skips Answer, so a write is not stored and no reply is built.
            request.fault = Take(rule);
        } else if (auto payload = Answer(request)) {
            // A NoEcho rule is consumed only by a reply that echoes an address, so write replies,
            // which have no payload, leave it in place.
            if (Rule* noEcho = MatchingRule(request, true); noEcho && EchoesAddress(request, *payload)) {
                (*payload)[0] = std::uint8_t(noEcho->echo >> 8);
                (*payload)[1] = std::uint8_t(noEcho->echo);
                Take(noEcho);
            }
            reply = ReplyFrame(request.code, *payload);
            if (rule)
                request.fault = Take(rule);
        }
        // the answer goes out next: nothing else is sent meanwhile
        const OnTheLine answer = AnswerOnTheLine(request.fault, reply.size());
        // Sent counts only bytes already out, so these spans hold because this answer is the next
        // thing written. A held Late reply gets empty spans.
        request.answerFrom = Sent;
        request.answerTo = Sent + answer.length;
        request.replyFrom = request.replyTo = Sent;
        if (answer.replyAt) {
            request.replyFrom = Sent + *answer.replyAt;
            request.replyTo = request.replyFrom + reply.size();
        }
        request.number = Done;
        Log.push_back(request);
        if (Watch)
            Watch(request, reply, request.fault);
    }
    // The reply is sent outside the lock, since Send takes Mutex itself and pacing takes time. An
    // empty reply means the request was lost or left silent.
    if (!reply.empty())
        Reply(request, reply, request.fault, came);
    // The request counts as done only after its bytes are out, which lets RequestsDone vouch for
    // the answer being on the line and may make a held reply releasable.
    std::lock_guard lock(Mutex);
    ++Done;
}

// A reply that cannot be written (the stand-in is being stopped, nobody
// reads the line) is dropped; the next request gets its own.
void LocalStandIn::Reply(const Request& request, const std::vector<std::uint8_t>& reply,
                         std::optional<Misbehaviour> fault, std::chrono::steady_clock::time_point came)
{
    if (!fault) {
        Send(reply);
        return;
    }
    const auto half = reply.begin() + std::ptrdiff_t(reply.size() / 2);
    switch (*fault) {
    case Misbehaviour::Silent:
        break;
    case Misbehaviour::BadChecksum: {
        std::vector<std::uint8_t> wire = reply;
        wire.back() ^= 0x01;
        Send(wire);
        break;
    }
    case Misbehaviour::SplitReply:
        // The second half goes only if the first was written and PauseUntil returned true; a
        // 5-byte reply splits 2 and 3.
        if (Send(std::vector<std::uint8_t>(reply.begin(), half))
            && PauseUntil(std::chrono::steady_clock::now() + SplitPause))
            Send(std::vector<std::uint8_t>(half, reply.end()));
        break;
    case Misbehaviour::WrongCode:
        // The payload is cut from the built frame, leaving out code, count and checksum, and
        // framed again under the next code, so the checksum is valid.
        Send(ReplyFrame(std::uint8_t(request.code + 1), {reply.begin() + 2, reply.end() - 1}));
        break;
    case Misbehaviour::Noise: {
        std::vector<std::uint8_t> wire = NoiseBytes;
        wire.insert(wire.end(), reply.begin(), reply.end());
        Send(wire);
        break;
    }
    case Misbehaviour::HangUp: {
        // The line is closed under the lock so that HungUp turns true with it; Run then sees the
        // closed line and ends the thread.
        Send(std::vector<std::uint8_t>(reply.begin(), half));
        std::lock_guard lock(Mutex);
        Line.HangUp();
        LineClosed = true;
        break;
    }
    case Misbehaviour::Late: {
        std::unique_lock lock(Mutex);
        const auto delay = LateDelay;
        lock.unlock();
        Held.push_back({std::chrono::steady_clock::now() + delay, request.number, reply});
        break;
    }
    case Misbehaviour::Twice: {
        if (!Send(reply))
            break;
        std::unique_lock lock(Mutex);
        // A set CopyDelay counts from now, after the first copy went out. Otherwise the copy is
        // timed from the request's arrival, so a slow first write shortens the gap.
        const auto copyAt = CopyDelay ? std::chrono::steady_clock::now() + *CopyDelay : came + CopyAfter;
        lock.unlock();
        if (PauseUntil(copyAt))
            Send(reply);
        break;
    }
    case Misbehaviour::Lost:
    case Misbehaviour::NoEcho:
        break;
    }
}

LocalStandIn::Rule* LocalStandIn::MatchingRule(const Request& request, bool noEcho)
{
    // The noEcho flag splits the rules into two pools, so a request can take one NoEcho rule and
    // one other rule; an empty when matches every request.
    for (Rule& rule : Rules)
        if ((rule.kind == Misbehaviour::NoEcho) == noEcho && (!rule.when || rule.when(request)))
            return &rule;
    return nullptr;
}

Misbehaviour LocalStandIn::Take(Rule* rule)
{
    const Misbehaviour kind = rule->kind;
    // Only positive counts run down, so a rule given 0 or fewer times stays until
    // ClearMisbehaviour. After the erase, rule must not be used.
    if (rule->times > 0 && --rule->times == 0)
        Rules.erase(Rules.begin() + (rule - Rules.data()));
    return kind;
}

std::chrono::nanoseconds LocalStandIn::ByteTime() const
{
    int bps;
    {
        std::lock_guard lock(Mutex);
        bps = LineSpeed;
    }
    // FollowPort reads the port's speed at each send, so a speed change on the far side takes
    // effect with the next bytes.
    return ByteTimeAt(bps == FollowPort ? int(Line.Speed()) : bps);
}

bool LocalStandIn::Send(const std::vector<std::uint8_t>& bytes)
{
    if (!WritePaced(Line, bytes, ByteTime(), StopFd))
        return false;
    std::lock_guard lock(Mutex);
    Sent += bytes.size();
    return true;
}

bool LocalStandIn::PauseUntil(std::chrono::steady_clock::time_point when) { return peers::PauseUntil(when, StopFd); }

} // namespace peers
