// The panel's configuration read and write against the panel stand-in.
#include "LinkBench.h"

#include "peers/PanelStandIn.h"

void PanelFigures(int comPort)
{
    peers::PanelStandIn panel(LineSpeed);
    if (!LinkStandIn(comPort, panel))
        return;
    BenchLink link(comPort, 3);
    const auto connectionCheck = [](int linkState) { return linkState <= 2; };
    // Read: 140 blocks, each asked in one tick and accepted in the next,
    // which asks for the following one.
    PrintFigures("read", RunProcess(link, 100, connectionCheck), 140 + 1);
    // Write: 75 blocks, a tick to turn to single bytes, 14 bytes, a tick to
    // turn to the GPRS area, 12 blocks, a tick to end.
    PrintFigures("write", RunProcess(link, 200, connectionCheck), 75 + 1 + 14 + 1 + 12 + 1 + 1);
}
