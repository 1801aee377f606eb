#pragma once

// The modem engine in simulated time, against our modem-and-panel stand-in:
// ModemTimer and TimeOut fire at their intervals on a clock of milliseconds,
// what the engine sends goes to the stand-in, and what the stand-in answers
// arrives as the port would deliver it, one chunk per burst, 50 ms after its
// last byte. The wait window is a loop of that clock; "&STOP" is pressed when
// a condition a test names holds. The settings file is the one of the
// Windows directory in force.

#include "link/ModemEngine.h"
#include "peers/ModemPeer.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class ModemRig : private ModemLinkWindow {
public:
    static constexpr long ChunkGap = 50; // ms of silence that end a chunk
    static constexpr long Limit = 30 * 60 * 1000;

    ModemRig() { engine.Start(); }

    peers::ModemPeer peer;
    ModemEngine engine{*this};

    long now = 0;            // ms
    long chunkGap = ChunkGap;
    int lineRate = 0;        // bps of the telephone line, both ways; 0: unpaced
    int modemTicks = 0;
    int timeOutTicks = 0;
    bool lineModemShown = true;
    LocalTime clock{2026, 3, 5, 14, 7, 9};
    // The tags the engine's next requests are to take, made so from the
    // pseudo-random number the engine adds to the tick count; once it is
    // empty the numbers come from a generator seeded alike in every run.
    std::deque<int> tags;

    // what the window saw
    std::vector<std::string> statuses;
    std::vector<std::string> failures;   // title, then text
    std::vector<std::string> questions;  // every question asked
    std::deque<bool> answers;            // of the questions; OK once empty
    std::vector<std::string> errors;
    std::vector<Bytes> sent;             // every SendBytes, in order
    std::vector<long> sentAt;            // and when
    int beeps = 0;
    int refreshes = 0;
    int waitWindows = 0;
    bool waitOpen = false;
    bool buttonsEnabled = true;
    // "&STOP" is pressed once this holds while the wait window is open
    std::function<bool()> stopWhen;
    // runs after every event, for a test that acts in the middle of a process
    std::function<void()> onEvent;

    // Runs a starter and then the clock until the engine has hung up and rests.
    void Run(ModemProcessKind process)
    {
        engine.RunProcess(process);
        RunUntil([this] { return Resting(); });
    }

    bool Resting() const
    {
        return engine.Link.ModemState == 1000 && !engine.TimerRunning(ModemTimerId::ModemTimer)
            && !engine.TimerRunning(ModemTimerId::TimeOut);
    }

    // Runs the clock until done holds (checked after every event); false at the limit.
    bool RunUntil(const std::function<bool()>& done, long limit = Limit)
    {
        const long end = now + limit;
        while (!done()) {
            if (!NextEvent(end))
                return false;
        }
        return true;
    }

    // When the modem was sent the first command line that starts with text, from the n-th on; -1: never.
    long SentAt(const std::string& text, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < sent.size(); ++i)
            if (std::string(sent[i].begin(), sent[i].end()).rfind(text, 0) == 0)
                return sentAt[i];
        return -1;
    }

    // The addresses (or -1) of the requests of one command the panel took.
    std::vector<int> Requests(std::uint8_t command) const
    {
        std::vector<int> r;
        for (const auto& q : peer.Requests)
            if (q.command == command)
                r.push_back(q.address);
        return r;
    }
    int Count(std::uint8_t command) const { return int(Requests(command).size()); }

    // When the engine sent its packets of one command, in ms.
    std::vector<long> PacketTimes(std::uint8_t command) const
    {
        std::vector<long> times;
        for (std::size_t i = 0; i < sent.size(); ++i)
            if (sent[i].size() > 3 && sent[i][0] == 'Z' && sent[i][1] == 0xA5 && sent[i][3] == command)
                times.push_back(sentAt[i]);
        return times;
    }

private:
    struct Timer {
        long interval;
        long due = -1;
    };
    Timer timers[2] = {{200}, {100}};
    std::multimap<long, Bytes> deliveries;
    long lineFreeAt = 0;
    std::mt19937 generator{20261215};

    Timer& Of(ModemTimerId id) { return timers[id == ModemTimerId::ModemTimer ? 0 : 1]; }

    // Deliveries first, then TimeOut, then ModemTimer, at equal times.
    bool NextEvent(long end)
    {
        long next = deliveries.empty() ? -1 : deliveries.begin()->first;
        for (const Timer& t : timers)
            if (t.due >= 0 && (next < 0 || t.due < next))
                next = t.due;
        if (next < 0 || next > end)
            return false;
        now = next;
        if (!deliveries.empty() && deliveries.begin()->first == now) {
            const Bytes chunk = deliveries.begin()->second;
            deliveries.erase(deliveries.begin());
            engine.Modem321ReceiveData(chunk.data(), std::uint16_t(chunk.size()));
        } else if (timers[1].due == now) {
            timers[1].due += timers[1].interval;
            ++timeOutTicks;
            engine.TimeOutTimer();
        } else {
            timers[0].due += timers[0].interval;
            ++modemTicks;
            engine.ModemTimerTimer();
        }
        if (onEvent)
            onEvent();
        if (waitOpen && stopWhen && stopWhen())
            waitOpen = false;
        return true;
    }

    // The stand-in's bursts, each delivered 50 ms after its last byte; bursts
    // less than 50 ms apart make one chunk. The panel answers once the bytes
    // the PC sent it have crossed the line.
    void Answer(const std::vector<peers::PeerOutput>& outputs, std::size_t toPanel)
    {
        long t = std::max(now, lineFreeAt) + LineTime(toPanel);
        Bytes chunk;
        for (const auto& o : outputs) {
            if (o.pause.count() >= chunkGap && !chunk.empty()) {
                Deliver(chunk, t);
                chunk.clear();
            }
            t += long(o.pause.count());
            if (o.fromPanel)
                t += LineTime(o.bytes.size());
            chunk.insert(chunk.end(), o.bytes.begin(), o.bytes.end());
        }
        if (!chunk.empty())
            Deliver(chunk, t);
        lineFreeAt = t;
    }

    long LineTime(std::size_t bytes) const { return lineRate > 0 ? long(bytes) * 10000 / lineRate : 0; }

    void Deliver(const Bytes& chunk, long lastByte)
    {
        // the port delivers at most 10000 bytes, in order
        deliveries.emplace(std::max(lastByte + chunkGap, deliveries.empty() ? 0 : deliveries.rbegin()->first), chunk);
    }

    void ShowModemStatus(const std::string& text) override { statuses.push_back(text); }
    void SendModem(const std::uint8_t* data, int count) override
    {
        sent.emplace_back(data, data + count);
        sentAt.push_back(now);
        const std::size_t toPanel = peer.DataMode ? sent.back().size() : 0;
        Answer(peer.Take(sent.back()), toPanel);
    }
    void StartTimer(ModemTimerId id) override { Of(id).due = now + Of(id).interval; }
    void StopTimer(ModemTimerId id) override { Of(id).due = -1; }
    void RefreshPages() override { ++refreshes; }
    void EnableModemButtons(bool enabled) override { buttonsEnabled = enabled; }
    bool LineModemShown() const override { return lineModemShown; }
    bool Confirm(const char* text, const char* title) override
    {
        questions.push_back(std::string(title) + ": " + text);
        if (answers.empty())
            return true;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
    void ShowWaitWindow() override
    {
        ++waitWindows;
        waitOpen = true;
        RunUntil([this] { return !waitOpen; });
        waitOpen = false;
    }
    void CloseWaitWindow() override { waitOpen = false; }
    void ShowFailure(const char* text, const char* title) override
    {
        failures.push_back(std::string(title) + ": " + text);
    }
    void ReportError(const std::string& message) override { errors.push_back(message); }
    void Beep() override { ++beeps; }
    LocalTime Now() const override { return clock; }
    std::uint32_t TickCount() const override { return std::uint32_t(now); }
    int Random(int range) override
    {
        if (tags.empty())
            return std::uniform_int_distribution<int>(0, range - 1)(generator);
        const int tag = tags.front();
        tags.pop_front();
        return int((unsigned(tag) - unsigned(now)) % unsigned(range));
    }
};
