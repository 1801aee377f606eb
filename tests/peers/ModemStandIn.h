#pragma once

#include "peers/ModemPeer.h"
#include "peers/PtyLine.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace peers {

// The PC modem with the panel behind it on a pseudo-terminal, on a thread of
// its own: the port object opens the slave end as the modem's COM port. The
// modem's messages go back at once, as over the PC's serial port; the PC's
// bytes reach the panel, and the panel's packets come back, at the telephone
// line's rate (unpaced with rate 0).
class ModemStandIn {
public:
    explicit ModemStandIn(int lineRate = ModemPeer::LineRate);
    ~ModemStandIn();
    ModemStandIn(const ModemStandIn&) = delete;
    ModemStandIn& operator=(const ModemStandIn&) = delete;

    const std::string& SlavePath() const { return Line.SlavePath(); }

    // Runs f on the modem and panel while the stand-in stands still; any thread.
    template <class F> auto With(F f)
    {
        std::lock_guard lock(Mutex);
        return f(Peer);
    }

    // What went back to the PC, one write for each output of the modem and
    // panel (a paced one as a whole): its bytes, when it went out, and the
    // pause it was to follow.
    struct Write : PtyLine::Written {
        std::chrono::milliseconds pause;
    };
    std::vector<Write> Writes()
    {
        std::lock_guard lock(Mutex);
        return Written;
    }

private:
    void Run();
    void Send(const std::vector<PeerOutput>& outputs);

    PtyLine Line;
    int StopFd = -1;
    int LineRate;
    // when the last byte the PC sent in data mode has crossed the line
    std::chrono::steady_clock::time_point PanelHasAll{};
    std::mutex Mutex; // guards Peer and Written
    ModemPeer Peer;
    std::vector<Write> Written;
    std::thread Thread;
};

} // namespace peers
