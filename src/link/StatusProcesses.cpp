// The status view (LinkMode 6): the panel's partitions, zones, trouble flags
// and outputs, one poll per tick, painted on the status tab without end. A
// missing or bad reply starts the cycle again at the partition poll.
#include "link/LocalEngine.h"

#include "text/StatusTexts.h"

#include <iterator>

namespace {

constexpr std::uint8_t PollPartitions = 0x0E;
constexpr std::uint8_t PollTroubles = 0x12;
constexpr std::uint8_t PollZones = 0x13;
constexpr std::uint8_t PollOutputs = 0x17;

constexpr int StartCycle = 800;

} // namespace

struct StatusProcess {
    // The polls in the order of a cycle: partitions, zones, troubles, outputs.
    static constexpr std::uint8_t Codes[] = {PollPartitions, PollZones, PollTroubles, PollOutputs};

    static void Send(LocalEngine& e, int poll)
    {
        e.Prepare(Codes[poll]);
        e.Send();
        e.state_.LinkState = StartCycle + 1 + poll;
    }

    // The reply to poll `poll` paints what it carries and the next poll goes
    // out in the same tick; after the outputs the cycle starts again with
    // the partitions.
    static void Check(LocalEngine& e, int poll)
    {
        if (!e.Answered(Codes[poll])) {
            e.state_.LinkState = StartCycle;
            e.window_.ShowLinkStatus(txt::statusTexts().LinkError);
            return;
        }
        const std::uint8_t* payload = e.frames_.RxFrame.data() + 2;
        const int n = e.frames_.RxFrame[1];
        StatusView& v = e.statusView_;
        switch (poll) {
        case 0:
            e.window_.ShowLinkStatus(txt::statusTexts().OnLine);
            e.window_.PaintStatus(v.Partitions(payload, n));
            break;
        case 1: e.window_.PaintStatus(v.Zones(payload, n)); break;
        case 2: e.window_.PaintStatus(v.Troubles(payload, n)); break;
        default: e.window_.PaintStatus(v.Outputs(payload, n)); break;
        }
        Send(e, (poll + 1) % int(std::size(Codes)));
    }
};

const LocalEngine::Step* LocalEngine::FindStatusStep(int state)
{
    static const Step steps[] = {
        {StartCycle, [](LocalEngine& e) { StatusProcess::Send(e, 0); }},
        {StartCycle + 1, [](LocalEngine& e) { StatusProcess::Check(e, 0); }},
        {StartCycle + 2, [](LocalEngine& e) { StatusProcess::Check(e, 1); }},
        {StartCycle + 3, [](LocalEngine& e) { StatusProcess::Check(e, 2); }},
        {StartCycle + 4, [](LocalEngine& e) { StatusProcess::Check(e, 3); }},
    };
    return FindIn(steps, state);
}
