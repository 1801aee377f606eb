// How the port's reader cuts what comes on the line into chunks, on a line
// and a clock of the test's own: bytes come at stated times, the reader is
// held up where stated, and every delivery is checked with its time, to the
// nanosecond, however busy the machine is.
#include "link/ChunkReader.h"
#include "peers/PtyLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Time = std::chrono::nanoseconds; // since the script's start
using TWait = TReceiveLine::TWait;
using TEnd = TChunkReader::TEnd;

Bytes Pattern(std::size_t count, std::uint8_t seed = 0)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(seed + i * 7 + i / 256);
    return bytes;
}

// Bytes that come one after another, `spacing` apart, the first at `at`.
struct Arrival {
    Time at;
    Bytes bytes;
    Time spacing{0};
};

// The reader does not run from `from` for `length`: a wait that ends in
// that time returns only when it is over, with what ended it.
struct HoldUp {
    Time from, length;
};

struct Delivery {
    Time at;
    Bytes bytes;
    bool operator==(const Delivery& other) const { return at == other.at && bytes == other.bytes; }
};

void PrintTo(const Delivery& d, std::ostream* os)
{
    *os << d.bytes.size() << " bytes at " << double(d.at.count()) / 1e6 << " ms";
}

// One read of a delivery: its bytes from `from` on were taken at `at`.
struct Read {
    std::size_t from;
    Time at;
    bool operator==(const Read& other) const { return from == other.from && at == other.at; }
};

void PrintTo(const Read& r, std::ostream* os)
{
    *os << "from byte " << r.from << " at " << double(r.at.count()) / 1e6 << " ms";
}

// A line that follows a script: bytes come at their times, the reader is held
// up where the script says, and the line ends with the close signal or fails.
class ScriptedLine : public TReceiveLine {
public:
    ScriptedLine(const std::vector<Arrival>& arrivals, std::vector<HoldUp> holdUps, std::optional<Time> closeAt,
                 std::optional<Time> failAt)
        : holdUps(std::move(holdUps)), closeAt(closeAt), failAt(failAt)
    {
        for (const Arrival& a : arrivals)
            for (std::size_t i = 0; i < a.bytes.size(); ++i)
                line.push_back({a.at + a.spacing * std::int64_t(i), a.bytes[i]});
        std::stable_sort(line.begin(), line.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    }

    Clock::time_point Now() override { return Clock::time_point(now); }

    TWait WaitForByte(std::optional<Clock::time_point> deadline) override
    {
        if (closeAt && *closeAt <= now)
            return TWait::Closed;
        if (Waiting())
            return TWait::Byte;
        if (failAt && *failAt <= now)
            return TWait::Failed;
        // what comes first wakes the reader; at the same instant the close
        // signal goes before a byte, a byte before the line's end, and the
        // deadline last
        std::optional<std::pair<Time, TWait>> wake;
        const auto consider = [&](std::optional<Time> at, TWait why) {
            if (at && (!wake || *at < wake->first))
                wake = {std::max(*at, now), why};
        };
        consider(closeAt, TWait::Closed);
        consider(taken < line.size() ? std::optional(line[taken].first) : std::nullopt, TWait::Byte);
        consider(failAt, TWait::Failed);
        consider(deadline ? std::optional(deadline->time_since_epoch()) : std::nullopt, TWait::Silent);
        if (!wake) {
            ADD_FAILURE() << "the reader would wait for ever";
            return TWait::Closed;
        }
        now = wake->first;
        for (const HoldUp& h : holdUps)
            if (now >= h.from && now < h.from + h.length)
                now = h.from + h.length;
        return wake->second;
    }

    std::ptrdiff_t Take(std::uint8_t* into, std::size_t room) override
    {
        std::size_t n = 0;
        while (n < room && Waiting())
            into[n++] = line[taken++].second;
        if (n == 0 && failAt && *failAt <= now)
            return -1;
        return std::ptrdiff_t(n);
    }

    Time now{0};

private:
    bool Waiting() const { return taken < line.size() && line[taken].first <= now; }

    std::vector<std::pair<Time, std::uint8_t>> line; // each byte with the time it comes
    std::size_t taken = 0;
    std::vector<HoldUp> holdUps;
    std::optional<Time> closeAt, failAt;
};

struct Case {
    const char* name;
    std::vector<Arrival> arrivals;
    std::vector<Delivery> delivered;
    std::vector<HoldUp> holdUps = {};
    std::optional<Time> failAt = std::nullopt; // else the close signal comes at 10 s
    std::optional<Time> closeAt = 10s;
    std::vector<std::vector<Read>> reads = {}; // the reads of each delivery, where a case says
};

// Runs the reader over a case's line until it ends, and checks each delivery
// and how the reader ended. Whatever the case, a delivery's reads begin at
// its first byte, each further one later in it, and none ran before the one
// before it.
void Check(const Case& c)
{
    SCOPED_TRACE(c.name);
    ScriptedLine line(c.arrivals, c.holdUps, c.failAt ? std::nullopt : c.closeAt, c.failAt);
    std::vector<Delivery> delivered;
    std::vector<std::vector<Read>> reads;
    TChunkReader reader(line, [&](const std::uint8_t* data, std::size_t count, const LineReads& took) {
        delivered.push_back({line.now, Bytes(data, data + count)});
        std::vector<Read>& mine = reads.emplace_back();
        for (const LineRead& r : took)
            mine.push_back({r.from, r.at.time_since_epoch()});
        ASSERT_FALSE(mine.empty());
        EXPECT_EQ(mine.front().from, 0u);
        for (std::size_t i = 1; i < mine.size(); ++i) {
            EXPECT_GT(mine[i].from, mine[i - 1].from);
            EXPECT_GE(mine[i].at, mine[i - 1].at);
        }
        EXPECT_LT(mine.back().from, count);
    });
    const TEnd end = reader.Run();
    EXPECT_EQ(delivered, c.delivered);
    if (!c.reads.empty()) {
        EXPECT_EQ(reads, c.reads);
    }
    EXPECT_EQ(end, c.failAt ? TEnd::Failed : TEnd::Closed);
}

const Bytes First = Pattern(10), Second = Pattern(5, 0xF1);
const Bytes Both = [] {
    Bytes b = First;
    b.insert(b.end(), Second.begin(), Second.end());
    return b;
}();
const Time AtFortyEightHundred = peers::ByteTimeAt(4800), AtThreeHundred = peers::ByteTimeAt(300);

// The line must stay silent for more than 50 ms to end a chunk: when its
// 50 ms are up the reader looks at the line, and a byte that has come by
// then, to the nanosecond, still belongs to the chunk.
TEST(ChunkReaderTest, AChunkEndsWhenTheLineIsSilentForMoreThanFiftyMilliseconds)
{
    const Case cases[] = {
        {"a pause of 49 ms", {{0ms, First}, {49ms, Second}}, {{99ms, Both}}},
        {"a pause of exactly 50 ms", {{0ms, First}, {50ms, Second}}, {{100ms, Both}}},
        {"a pause of 50 ms and 1 ns", {{0ms, First}, {50ms + 1ns, Second}}, {{50ms, First}, {100ms + 1ns, Second}}},
        {"a pause of 51 ms", {{0ms, First}, {51ms, Second}}, {{50ms, First}, {101ms, Second}}},
        {"a pause of 70 ms", {{0ms, First}, {70ms, Second}}, {{50ms, First}, {120ms, Second}}},
        {"a chunk and a long silence", {{0ms, First}}, {{50ms, First}}},
    };
    for (const Case& c : cases)
        Check(c);
}

// Every byte starts the 50 ms anew, so a reply that keeps coming is one chunk
// however long it takes: a modem's 21-byte reply at 300 bps, bytes 33 ms
// apart, and a reply paced at 45 ms.
TEST(ChunkReaderTest, EveryByteMovesTheEndOfTheChunk)
{
    const Bytes reply = Pattern(21), slow = Pattern(40);
    const Case cases[] = {
        {"21 bytes at 300 bps", {{0ms, reply, AtThreeHundred}}, {{AtThreeHundred * 20 + 50ms, reply}}},
        {"40 bytes 45 ms apart", {{0ms, slow, 45ms}}, {{45ms * 39 + 50ms, slow}}},
        {"21 bytes at 4800 bps", {{0ms, reply, AtFortyEightHundred}}, {{AtFortyEightHundred * 20 + 50ms, reply}}},
    };
    for (const Case& c : cases)
        Check(c);
}

// A loaded machine may hold the reader up anywhere. It then takes what came
// meanwhile into the chunk it is collecting, and the chunk ends 50 ms after
// the reader took its last byte: a late reader sees a pause shorter, never
// longer, so a reply without a pause of 50 ms never splits.
TEST(ChunkReaderTest, AReaderHeldUpTakesWhatCameMeanwhileIntoItsChunk)
{
    const Bytes reply = Pattern(21);
    const Bytes head(reply.begin(), reply.begin() + 3), rest(reply.begin() + 3, reply.end());
    const Case cases[] = {
        {"held up while a reply keeps coming, past its 50 ms",
         {{0ms, head}, {40ms, rest, AtFortyEightHundred}},
         {{170ms, reply}},
         {{45ms, 75ms}}},
        {"held up for 200 ms while a reply at 4800 bps comes",
         {{0ms, reply, AtFortyEightHundred}},
         {{255ms, reply}},
         {{5ms, 200ms}}},
        {"held up as its 50 ms ran out, with the rest of the reply come meanwhile",
         {{0ms, head}, {60ms, rest}},
         {{170ms, reply}},
         {{50ms, 70ms}}},
        {"held up as its 50 ms ran out, with nothing come meanwhile",
         {{0ms, head}, {200ms, rest}},
         {{120ms, head}, {250ms, rest}},
         {{50ms, 70ms}}},
    };
    for (const Case& c : cases)
        Check(c);
}

// Each chunk says which read took which of its bytes, and when that read ran:
// as the bytes came, or when a reader held up got to them. A chunk cut at
// 10000 bytes ends with the part of a read that fitted; the rest of that
// read, taken by the next one, begins the next chunk.
TEST(ChunkReaderTest, EachChunkSaysWhenEachOfItsReadsRan)
{
    const Bytes burst = Pattern(12000);
    const Bytes head(burst.begin(), burst.begin() + 6000), rest(burst.begin() + 6000, burst.end());
    const Bytes full(burst.begin(), burst.begin() + 10000), tail(burst.begin() + 10000, burst.end());
    const Case cases[] = {
        {"a chunk", {{10ms, First}}, {{60ms, First}}, {}, {}, 10s, {{{0, 10ms}}}},
        {"two chunks",
         {{10ms, First}, {80ms, Second}},
         {{60ms, First}, {130ms, Second}},
         {},
         {},
         10s,
         {{{0, 10ms}}, {{0, 80ms}}}},
        {"the reader held up as the first byte came",
         {{10ms, First}},
         {{155ms, First}},
         {{5ms, 100ms}},
         {},
         10s,
         {{{0, 105ms}}}},
        {"a second read in the same chunk",
         {{10ms, First}, {40ms, Second}},
         {{90ms, Both}},
         {},
         {},
         10s,
         {{{0, 10ms}, {10, 40ms}}}},
        {"a chunk cut at 10000 bytes inside its second read",
         {{0ms, head}, {10ms, rest}},
         {{10ms, full}, {60ms, tail}},
         {},
         {},
         10s,
         {{{0, 0ms}, {6000, 10ms}}, {{0, 10ms}}}},
    };
    for (const Case& c : cases)
        Check(c);
}

// A chunk is cut at 10000 bytes as soon as they have come; what follows
// starts a chunk of its own.
TEST(ChunkReaderTest, AChunkIsCutAtTenThousandBytes)
{
    const Bytes burst = Pattern(12000);
    const Bytes full(burst.begin(), burst.begin() + 10000), tail(burst.begin() + 10000, burst.end());
    const Case cases[] = {
        {"12000 bytes at once", {{0ms, burst}}, {{0ms, full}, {50ms, tail}}},
        {"10000 bytes, then 2000 more 10 ms later", {{0ms, full}, {10ms, tail}}, {{0ms, full}, {60ms, tail}}},
    };
    for (const Case& c : cases)
        Check(c);
}

// The close signal drops a chunk still being collected, with the rest of the
// unread input; a line that fails still delivers what came before it ends.
TEST(ChunkReaderTest, TheCloseSignalDropsAPartialChunkAndAFailingLineDeliversItFirst)
{
    Case cases[] = {
        {"closed 20 ms into a chunk", {{0ms, First}, {30ms, Second}}, {}},
        {"closed while idle", {{0ms, First}}, {{50ms, First}}},
        {"failed 20 ms into a chunk", {{0ms, First}, {30ms, Second}}, {{20ms, First}}, {}, 20ms},
        {"failed with bytes waiting", {{0ms, First}, {30ms, Second}}, {{30ms, Both}}, {}, 30ms},
        {"failed while idle", {{0ms, First}}, {{50ms, First}}, {}, 500ms},
        {"failed before a byte came", {}, {}, {}, 10ms},
    };
    cases[0].closeAt = 20ms;
    cases[1].closeAt = 500ms;
    for (const Case& c : cases)
        Check(c);
}

} // namespace
