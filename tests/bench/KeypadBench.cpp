// An LCD keypad's memory read and write against the keypad stand-in.
#include "LinkBench.h"

#include "peers/KeypadStandIn.h"

void KeypadFigures(int comPort)
{
    peers::KeypadStandIn keypad(LineSpeed);
    if (!LinkStandIn(comPort, keypad))
        return;
    BenchLink link(comPort, 4);
    link.state.KeypadNumber = 1;
    const auto identifyCycle = [](int linkState) { return linkState < 400; };
    // 128 blocks of the 2048-byte memory, each asked in one tick and accepted
    // in the next, which asks for the following one; the last is accepted in
    // the 129th.
    PrintFigures("keypad read", RunProcess(link, 400, identifyCycle), 128 + 1);
    PrintFigures("keypad write", RunProcess(link, 500, identifyCycle), 128 + 1);
}
