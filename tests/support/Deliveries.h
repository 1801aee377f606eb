#pragma once

#include "link/qt/Comm32.h"
#include "peers/LocalStandIn.h"
#include "peers/PtyLine.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// What the engine really got from a device: the deliveries of its port, each
// as the span of the device's bytes it carried and how many requests the
// device was done with when it came. A spoilt reply can reach the engine
// other than the device meant it: on a busy machine the line or the port's
// reader may be held up long enough to join the two parts of a split reply,
// or to cut a reply from the noise before it, into a delivery that begins
// with the whole reply, which the engine rightly takes; or to make the
// answer late, when the engine has given up on it, whatever it says.
class Deliveries {
public:
    // Watches the port from now on, before the device has put a byte on the
    // line; the port's handler still gets every delivery. requestsDone tells
    // how many requests the device is done with.
    void Watch(TComm32& port, std::function<std::size_t()> requestsDone)
    {
        Seen.clear();
        port.OnReceiveData = [this, handler = port.OnReceiveData, done = std::move(requestsDone)](
                                 const std::uint8_t* data, std::uint16_t count, const LineReads& reads) {
            Seen.push_back({Delivered() + count, done(), reads});
            handler(data, count, reads);
        };
    }

    // How many of the device's bytes have reached the engine.
    std::size_t Delivered() const { return Seen.empty() ? 0 : Seen.back().end; }

    // When the port took the device's byte at `at` off the line, once it has
    // reached the engine.
    std::optional<LineTime> TakenAt(std::size_t at) const
    {
        for (std::size_t i = 0, from = 0; i < Seen.size(); from = Seen[i++].end)
            if (at < Seen[i].end)
                return ReadAt(Seen[i].reads, at - from);
        return std::nullopt;
    }

    // Waits until all the device said in answer to the requests of its log
    // that misbehaved has reached the engine.
    bool Await(const std::vector<peers::Request>& log) const
    {
        std::size_t said = 0;
        for (const peers::Request& r : log)
            if (r.fault)
                said = std::max(said, r.answerTo);
        return peers::WaitUntil([&] { return Delivered() >= said; }, std::chrono::seconds(20),
                                [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
    }

    // Whether the engine's handling of a request that misbehaved decides
    // anything: all the device said in answer reached the engine in time,
    // before the device was done with a later request (which the engine
    // sends only once it has judged this one), and spoilt: no delivery began
    // with the whole reply as meant; and no whole reply to an earlier request
    // of its code began a delivery meanwhile, late, which the engine may
    // rightly take for the answer when the request carries no address to
    // tell them apart. False while the answer is on its way.
    bool Decides(const peers::Request& r, const std::vector<peers::Request>& log) const
    {
        if (Delivered() < r.answerTo)
            return false;
        if (r.answerTo > r.answerFrom) {
            const auto last =
                std::find_if(Seen.begin(), Seen.end(), [&](const Delivery& d) { return d.end >= r.answerTo; });
            if (last->done > r.number + 1)
                return false;
        }
        if (Whole(r))
            return false;
        return std::none_of(log.begin(), log.end(), [&](const peers::Request& e) {
            const Delivery* d = Whole(e);
            return e.code == r.code && d && d->done > e.number + 1 && d->done >= r.number && d->done <= r.number + 1;
        });
    }

private:
    struct Delivery {
        std::size_t end;  // where it ended among the device's bytes
        std::size_t done; // requests the device was done with when it came
        LineReads reads;
    };
    std::vector<Delivery> Seen;

    // The delivery that began with the whole reply as meant to a request,
    // if one did.
    const Delivery* Whole(const peers::Request& r) const
    {
        if (r.replyTo == r.replyFrom)
            return nullptr;
        for (std::size_t i = 0; i < Seen.size(); ++i)
            if ((i == 0 ? 0 : Seen[i - 1].end) == r.replyFrom)
                return Seen[i].end >= r.replyTo ? &Seen[i] : nullptr;
        return nullptr;
    }
};
