#pragma once

// The engine driven tick by tick: a window that records what the engine
// shows, and a scripted panel that answers each request from its own memory
// between two ticks, or misbehaves on the requests a test names. The line has
// a clock of the test's own: tick n runs at n times TickTime, the port puts a
// request on the line as the engine hands it over, and a reply comes on the
// line just after the request it is delivered after, unless a test says
// when.

#include "config/CfgImage.h"
#include "link/LocalEngine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr auto TickTime = 200ms;
// The line's clock starts well after its epoch, where a request never sent
// stands.
constexpr LineTime LineStart = LineTime{} + 1h;

inline Bytes Frame(std::uint8_t code, const Bytes& payload)
{
    const int n = int(payload.size());
    Bytes f(n + 3);
    f[0] = code;
    f[1] = std::uint8_t(n);
    std::copy(payload.begin(), payload.end(), f.begin() + 2);
    f[n + 2] = FrameChecksum(f.data(), n + 2);
    return f;
}

class RecordingWindow : public LocalLinkWindow {
public:
    std::vector<std::string> statuses;  // every panel 0 text, in order
    std::vector<std::string> memo;      // the lines of Memo2
    std::vector<Bytes> sent;            // every request, in order; the port's number for each is its place + 1
    std::vector<LineTime> sentAt;       // when each was handed to the port
    LineTime lineNow = LineStart;
    int refreshes = 0;
    int selectorResets = 0;
    std::vector<StatusPaint> paints;         // what each status reply repainted
    std::array<bool, 14> testBoxes{};        // the hardware-test boxes checked
    std::vector<std::pair<std::size_t, std::string>> results; // result labels set, in order
    int runsEnded = 0;
    int beeps = 0;
    int keypadSelectorResets = 0;
    LocalTime now{2026, 3, 5, 14, 7, 9};

    void ShowLinkStatus(const std::string& text) override { statuses.push_back(text); }
    void RefreshPages() override { ++refreshes; }
    void ResetLinkSelector() override { ++selectorResets; }
    void ResetKeypadSelector() override { ++keypadSelectorResets; }
    int LogLineCount() const override { return int(memo.size()); }
    void ClearLog() override { memo.clear(); }
    void AddLogLine(const std::string& line) override { memo.push_back(line); }
    std::uint64_t SendLocal(const std::uint8_t* data, int count) override
    {
        sent.emplace_back(data, data + count);
        sentAt.push_back(lineNow);
        return sent.size();
    }
    LocalTime Now() const override { return now; }
    void PaintStatus(const StatusPaint& paint) override { paints.push_back(paint); }
    bool TestBoxChecked(std::size_t test) const override { return testBoxes[test]; }
    void ShowTestResult(std::size_t test, const std::string& text) override { results.emplace_back(test, text); }
    void EndTestRun() override { ++runsEnded; }
    void Beep() override { ++beeps; }

    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }
};

// How the scripted panel answers one request.
enum class Fault { None, Silent, BadChecksum, Short, OtherCode };

struct ScriptedPanel {
    std::uint8_t memory[mm::ImageSize];
    std::string identity = "VELOR 13";
    std::map<int, Fault> faults; // by request number, counted from 0
    int beforeData = -1;         // the two bytes before a read's data: -1 its address, else this value

    ScriptedPanel()
    {
        for (int a = 0; a < mm::ImageSize; ++a)
            memory[a] = std::uint8_t(a * 7 + 3);
    }

    std::optional<Bytes> Answer(int number, const Bytes& request)
    {
        const auto f = faults.find(number);
        const Fault fault = f == faults.end() ? Fault::None : f->second;
        if (fault == Fault::Silent)
            return std::nullopt;
        Bytes reply = Frame(std::uint8_t(request[0] & 0x7F), Payload(request));
        switch (fault) {
        case Fault::BadChecksum: reply.back() ^= 0x01; break;
        case Fault::Short: // a whole frame of two bytes, padded with noise
            reply = Frame(reply[0], {0x00, 0x00});
            reply.resize(24, 0x55);
            break;
        case Fault::OtherCode: reply = Frame(0x07, {}); break;
        default: break;
        }
        return reply;
    }

    Bytes Payload(const Bytes& request)
    {
        const auto address = [&] { return request[2] << 8 | request[3]; };
        switch (request[0] & 0x7F) {
        case 0x06: return Bytes(identity.begin(), identity.end());
        case 0x0A: {
            Bytes p(18);
            p[0] = std::uint8_t(beforeData < 0 ? request[2] : beforeData >> 8);
            p[1] = std::uint8_t(beforeData < 0 ? request[3] : beforeData);
            std::memcpy(p.data() + 2, memory + address(), 16);
            return p;
        }
        case 0x0B: std::memcpy(memory + address(), request.data() + 6, 16); return {};
        case 0x09: memory[address()] = request[6]; return {};
        default: return {};
        }
    }
};

// The engine with a scripted device on its port: the device answers each
// request, by its number counted from 0, with a reply or nothing.
template <class Device> struct DeviceRig {
    LocalLinkState state;
    RecordingWindow window;
    Device device;
    LocalEngine engine{state, window};
    bool connected = true;
    // answers in place of the scripted panel when set; nothing: silent
    std::function<std::optional<Bytes>(const Bytes& request)> answer;
    // By request number: how long after the hand-over the port put it on the
    // line, ticks its reply comes late, and when that came on the line,
    // counted from the hand-over.
    std::map<int, std::chrono::milliseconds> writtenAfter;
    std::set<int> neverWritten; // dropped by the port, as when its line is lost
    std::map<int, int> lateBy;
    std::map<int, std::chrono::milliseconds> onLineAfter;
    // By request number: its reply sent once more, that many ticks late and
    // on the line that long after the request, or else just after the
    // request last sent when it comes.
    struct Copy {
        int late;
        std::optional<std::chrono::milliseconds> onLineAfter;
    };
    std::map<int, Copy> copies;
    int tickCount = 0;

    // One tick; a request sent in it is answered before the next tick, or
    // that many ticks later, after the reply to the request of that tick.
    void Tick()
    {
        const std::size_t before = window.sent.size();
        window.lineNow = LineStart + TickTime * tickCount;
        engine.Timer1Timer();
        ++tickCount;
        if (window.sent.size() != before)
            Write(int(window.sent.size()) - 1);
        if (connected && window.sent.size() != before) {
            const int number = int(window.sent.size()) - 1;
            const Bytes& request = window.sent.back();
            if (auto reply = answer ? answer(request) : device.Answer(number, request)) {
                const auto late = lateBy.find(number);
                Hold(late == lateBy.end() ? 0 : late->second, *reply, OnLine(number));
                if (const auto copy = copies.find(number); copy != copies.end())
                    Hold(copy->second.late, *reply, OnLine(number, copy->second.onLineAfter));
            }
        }
        // the port hands them over in the order they came on the line: the
        // replies of this tick first, unless a test put one held for it on
        // the line earlier
        std::stable_partition(held.begin(), held.end(), [this](const Held& h) { return h.sentIn == tickCount; });
        const auto due = std::stable_partition(held.begin(), held.end(),
                                               [this](const Held& h) { return h.due <= tickCount; });
        const LineTime now = LastWritten() + 1ms;
        std::stable_sort(held.begin(), due, [now](const Held& a, const Held& b) {
            return a.began.value_or(now) < b.began.value_or(now);
        });
        const std::vector<Held> coming(held.begin(), due);
        held.erase(held.begin(), due);
        for (const Held& h : coming)
            Deliver(h.reply, h.began);
    }
    // A delivery taken off the line in one read at `began`, by default just
    // after the request last sent went on the line.
    void Deliver(const Bytes& reply, std::optional<LineTime> began = {})
    {
        Deliver(reply, LineReads{{0, began.value_or(LastWritten() + 1ms)}});
    }
    void Deliver(const Bytes& bytes, const LineReads& reads)
    {
        engine.Comm321ReceiveData(bytes.data(), std::uint16_t(bytes.size()), reads);
    }
    // When the port put a request on the line.
    LineTime WrittenAt(int number) const
    {
        const auto after = writtenAfter.find(number);
        return window.sentAt[std::size_t(number)] + (after == writtenAfter.end() ? 0ms : after->second);
    }
    LineTime LastWritten() const { return window.sent.empty() ? window.lineNow : WrittenAt(int(window.sent.size()) - 1); }

    // Ticks from a process's first state while `busy` holds for LinkState;
    // the number of ticks taken.
    int RunWhile(int firstState, bool (*busy)(int linkState), int limit)
    {
        state.LinkState = firstState;
        int ticks = 0;
        do {
            Tick();
            ++ticks;
        } while (busy(state.LinkState) && ticks < limit);
        return ticks;
    }

private:
    struct Held {
        int due; // the tick after which it comes
        int sentIn;
        Bytes reply;
        std::optional<LineTime> began;
    };
    std::vector<Held> held;

    // The port's report that it puts a request on the line.
    void Write(int number)
    {
        if (!neverWritten.count(number))
            engine.Comm321Written(std::uint64_t(number) + 1, WrittenAt(number));
    }

    // When the reply to a request came on the line, where the test says.
    std::optional<LineTime> OnLine(int number) const
    {
        const auto after = onLineAfter.find(number);
        return OnLine(number, after == onLineAfter.end() ? std::nullopt : std::optional(after->second));
    }
    std::optional<LineTime> OnLine(int number, std::optional<std::chrono::milliseconds> after) const
    {
        if (!after)
            return std::nullopt;
        return window.sentAt[std::size_t(number)] + *after;
    }
    void Hold(int late, const Bytes& reply, std::optional<LineTime> began)
    {
        held.push_back({tickCount + late, tickCount, reply, began});
    }
};

struct EngineRig : DeviceRig<ScriptedPanel> {
    ScriptedPanel& panel = device;

    // Ticks until the process is back in the connection check.
    int RunProcess(int firstState, int limit = 2000)
    {
        return RunWhile(firstState, [](int s) { return s > 2; }, limit);
    }
};

inline int AddressOf(const Bytes& request) { return request[2] << 8 | request[3]; }
inline int CodeOf(const Bytes& request) { return request[4] << 8 | request[5]; }
