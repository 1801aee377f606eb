// The hardware test (LinkMode 0). Idle, the engine keeps initialising the
// panel's test mode and polling it; a run takes the checked tests one after
// the other, each as: initialise, poll, the test's command, then polls until
// the panel reports the test passed (100) or failed (above 100). Any missing
// or wrong reply goes back to the initialisation and repeats the test.
#include "link/HardwareTest.h"
#include "link/LocalEngine.h"

#include <string>

namespace {

constexpr std::uint8_t TestPoll = 0x51;
constexpr std::uint8_t TestInit = 0x52;

// Reply positions of a poll.
constexpr int PolledTest = 2;
constexpr int Progress = 4;
constexpr int Passed = 100;

// States of the idle cycle and the end of a run; a test at step s runs in
// the states s (command), s + 1 (its reply) and s + 2 (polls).
constexpr int Initialise = 0, Initialised = 1, Polled = 2, EndRun = 2000;
constexpr int CommandSent = 1, Polling = 2;

int TestNumber(const HardwareTestStep& t) { return t.command - TestInit; }

// The test whose step is `state`, or whose reply or polls it waits for.
const HardwareTestStep* TestAt(int state, int& phase)
{
    for (const HardwareTestStep& t : HardwareTestSteps) {
        if (state >= t.step && state <= t.step + Polling) {
            phase = state - t.step;
            return &t;
        }
    }
    return nullptr;
}

std::size_t IndexOf(const HardwareTestStep& t) { return std::size_t(&t - HardwareTestSteps.data()); }

} // namespace

const std::array<HardwareTestStep, 14> HardwareTestSteps{{
    {10, "bT_RAM", "Test RAM", 0x53, "l_RAM"},
    {20, "bT_ROM", "Test ROM", 0x54, "l_ROM"},
    {30, "bT_EEPROM", "Test EEPROM", 0x55, "l_EEPROM"},
    {40, "bT_BUS", "Test CLK_x, DATA", 0x60, "l_BUS"},
    {50, "bT_CLEAR_JOURNAL", "Delete JOURNAL", 0x57, "l_DelJou"},
    {60, "bT_ZONE", "Test ZONE", 0x58, "l_ZONE"},
    {70, "bT_OUT", "Test OUT", 0x59, "l_OUT"},
    {80, "bT_Socket_A", "Socket - A", 0x5A, "l_SocketA"},
    {90, "bT_Socket_B", "Socket - B", 0x5B, "l_SocketB"},
    {100, "bT_UART", "Test UART", 0x5C, "l_UART"},
    {110, "bT_BATTERY", "Test BATTERY", 0x5D, "l_BATTERY"},
    {120, "bT_POWER", "Test POWER", 0x5E, "l_POWER"},
    {130, "bT_KPD", "Test +KPD", 0x5F, "l_KPD"},
    {900, "bT_CFG_DEFAULT", "DEFAULT setup", 0x56, "l_DefaultCfg"},
}};

int NextHardwareTestStep(std::size_t index)
{
    return index + 1 < HardwareTestSteps.size() ? HardwareTestSteps[index + 1].step : HardwareTestFinish;
}

struct HardwareTestProcess {
    static void Tick(LocalEngine& e)
    {
        LocalLinkState& s = e.state_;
        switch (s.LinkState) {
        case Initialise:
            e.window_.ShowLinkStatus("Init test");
            Send(e, TestInit, Initialised);
            return;
        case Initialised:
            if (e.Answered(TestInit))
                Send(e, TestPoll, Polled);
            else
                s.LinkState = Initialise;
            return;
        case Polled:
            // idle (LinkStep 0) this starts the initialisation again
            s.LinkState = e.Answered(TestPoll) ? s.LinkStep : Initialise;
            return;
        case HardwareTestFinish:
            Finish(e);
            return;
        case EndRun:
            s.LinkState = Initialise;
            s.LinkStep = HardwareTestIdle;
            e.window_.EndTestRun();
            return;
        }
        int phase = 0;
        if (const HardwareTestStep* t = TestAt(s.LinkState, phase)) {
            if (phase == 0)
                StartTest(e, *t);
            else if (phase == CommandSent)
                CheckCommand(e, *t);
            else
                CheckProgress(e, *t);
        }
    }

    static void Send(LocalEngine& e, std::uint8_t code, int nextState)
    {
        e.Prepare(code);
        e.Send();
        e.state_.LinkState = nextState;
    }

    // Unchecked tests are passed in the same tick, up to the next checked
    // one or the finish.
    static void StartTest(LocalEngine& e, const HardwareTestStep& first)
    {
        for (std::size_t i = IndexOf(first); i < HardwareTestSteps.size(); ++i) {
            const HardwareTestStep& t = HardwareTestSteps[i];
            e.state_.LinkStep = e.state_.LinkState = t.step;
            if (e.window_.TestBoxChecked(i)) {
                e.window_.ShowLinkStatus(t.statusText);
                Send(e, t.command, t.step + CommandSent);
                return;
            }
        }
        e.state_.LinkStep = e.state_.LinkState = HardwareTestFinish;
        Finish(e);
    }

    static void CheckCommand(LocalEngine& e, const HardwareTestStep& t)
    {
        if (e.Answered(t.command))
            Send(e, TestPoll, t.step + Polling);
        else
            e.state_.LinkState = Initialise;
    }

    // A poll that names another test, or none at all, repeats the test from
    // a new initialisation.
    static void CheckProgress(LocalEngine& e, const HardwareTestStep& t)
    {
        const std::vector<std::uint8_t>& r = e.frames_.RxFrame;
        if (!e.Answered(TestPoll, Progress) || r[PolledTest] != TestNumber(t)) {
            e.state_.LinkState = Initialise;
            return;
        }
        const int progress = r[Progress];
        const std::size_t index = IndexOf(t);
        if (progress < Passed) {
            e.window_.ShowTestResult(index, std::to_string(progress) + " %");
            Send(e, TestPoll, t.step + Polling);
            return;
        }
        e.window_.ShowTestResult(index, progress == Passed ? "OK" : "ERROR");
        e.state_.LinkState = Initialise;
        e.state_.LinkStep = NextHardwareTestStep(index);
    }

    static void Finish(LocalEngine& e)
    {
        e.window_.ShowLinkStatus("Finish ALL test's");
        e.window_.Beep();
        e.state_.LinkState = EndRun;
    }
};

void LocalEngine::RunHardwareTest() { HardwareTestProcess::Tick(*this); }
