// The status view and a run of the fourteen hardware tests against the panel
// stand-in: status cycles per second against the one per four ticks the
// protocol allows, and the ticks of the run against the fewest the sequence
// allows with the stand-in's progress steps.
#include "LinkBench.h"

#include "link/HardwareTest.h"
#include "peers/PanelStandIn.h"

#include <cstdio>

namespace {

constexpr int PollsPerCycle = 4;
constexpr int StatusCycles = 10;

} // namespace

void StatusTestFigures(int comPort)
{
    peers::PanelStandIn panel(LineSpeed);
    if (!LinkStandIn(comPort, panel))
        return;

    // A cycle ends in the tick that takes the outputs and asks for the
    // partitions again. Timed from the end of one cycle to the end of the
    // tenth after it.
    BenchLink link(comPort, 6);
    int cycles = 0, last = 0;
    const auto cyclesDone = [&](int count) {
        return [&, count](int linkState) {
            cycles += last == 804 && linkState == 801;
            last = linkState;
            return cycles >= count;
        };
    };
    RunProcess(link, 800, cyclesDone(1));
    const BenchResult timed = RunProcess(link, 801, cyclesDone(1 + StatusCycles));
    std::printf("%-14s cycles per second %5.2f (at most %5.2f, one per %d ticks)\n", "status view",
                StatusCycles / timed.seconds, 1000.0 / (PollsPerCycle * Timer1Interval()), PollsPerCycle);

    // Per test: the initialisation, its poll, the turn to the test, its
    // command, its reply and a tick per poll until the stand-in reports 100;
    // then the initialisation, the finish and the end of the run.
    link.state.LinkMode = 0;
    link.state.LinkStep = HardwareTestFirst;
    const int step = peers::PanelStandIn::DefaultProgressStep;
    const int polls = (100 + step - 1) / step + 1;
    const int fewest = int(HardwareTestSteps.size()) * (5 + polls) + 5;
    PrintFigures("hardware test", RunProcess(link, 0, [&](int linkState) {
                     return linkState == 0 && link.state.LinkStep == HardwareTestIdle;
                 }), fewest);
}
