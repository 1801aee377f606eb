#include "peers/ModemStandIn.h"

#include <algorithm>

#include <sys/eventfd.h>
#include <unistd.h>

namespace peers {

ModemStandIn::ModemStandIn(int lineRate) : StopFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), LineRate(lineRate)
{
    Thread = std::thread([this] { Run(); });
}

ModemStandIn::~ModemStandIn()
{
    const std::uint64_t one = 1;
    if (write(StopFd, &one, sizeof one) < 0) {
        // the counter is set already
    }
    Thread.join();
    close(StopFd);
}

void ModemStandIn::Run()
{
    std::vector<std::uint8_t> bytes;
    while (Line.Listen(StopFd, -1, bytes) == PtyLine::Heard::Bytes) {
        std::vector<PeerOutput> outputs;
        bool toPanel = false;
        {
            std::lock_guard lock(Mutex);
            toPanel = Peer.DataMode;
            outputs = Peer.Take(bytes);
        }
        // the PC's bytes reach the panel only once they have crossed the line
        if (toPanel)
            PanelHasAll = std::max(PanelHasAll, std::chrono::steady_clock::now())
                        + ByteTimeAt(LineRate) * std::int64_t(bytes.size());
        Send(outputs);
    }
}

// An answer that cannot be written (the stand-in is being stopped, nobody
// reads the line) is dropped. The panel answers a request once it holds all of it.
void ModemStandIn::Send(const std::vector<PeerOutput>& outputs)
{
    for (const auto& o : outputs) {
        auto when = std::chrono::steady_clock::now() + o.pause;
        if (o.fromPanel)
            when = std::max(when, PanelHasAll);
        if (!PauseUntil(when, StopFd))
            return;
        const auto began = std::chrono::steady_clock::now();
        if (!WritePaced(Line, o.bytes, o.fromPanel ? ByteTimeAt(LineRate) : std::chrono::nanoseconds(0), StopFd))
            return;
        std::lock_guard lock(Mutex);
        Written.push_back({{o.bytes, began, std::chrono::steady_clock::now()}, o.pause});
    }
}

} // namespace peers
