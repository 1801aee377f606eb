// The hardware test tick by tick: the idle initialise-and-poll cycle, a run
// over the checked tests in their fixed order, the progress and result texts,
// and what a missing or wrong reply does to a run.
#include "link_engine/EngineHarness.h"

#include "link/HardwareTest.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

std::uint8_t CodeOf(const Bytes& request) { return request[0] & 0x7F; }

constexpr std::uint8_t Poll = 0x51, Init = 0x52;
constexpr std::size_t Ram = 0, Rom = 1, Kpd = 12, Default = 13;

// A panel running its built-in tests: a test command starts that test, and
// each poll reports the test's number and the next progress of its script.
struct TestPanel {
    int running = 0;
    std::size_t polls = 0;
    std::vector<int> progress{0, 50, 100};
    std::map<int, std::vector<int>> progressOf; // by test number, instead of the above
    int reportAs = 0;                            // a number the next poll names instead
    std::set<std::uint8_t> silentTo;             // codes left unanswered once

    std::optional<Bytes> operator()(const Bytes& request)
    {
        const std::uint8_t code = CodeOf(request);
        if (silentTo.erase(code))
            return std::nullopt;
        if (code == Init)
            running = 0;
        if (code > Init) {
            running = code - Init;
            polls = 0;
        }
        if (code != Poll)
            return Frame(code, {});
        const auto own = progressOf.find(running);
        const std::vector<int>& script = own == progressOf.end() ? progress : own->second;
        const int p = running ? script[std::min(polls++, script.size() - 1)] : 0;
        const int number = reportAs ? std::exchange(reportAs, 0) : running;
        return Frame(Poll, {std::uint8_t(number), 0, std::uint8_t(p)});
    }
};

// The codes sent by the next `count` ticks, 0 for a tick that sent nothing.
std::vector<int> TickCodes(EngineRig& rig, int count)
{
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) {
        const std::size_t before = rig.window.sent.size();
        rig.Tick();
        codes.push_back(rig.window.sent.size() > before ? CodeOf(rig.window.sent.back()) : 0);
    }
    return codes;
}

struct HardwareTestEngineTest : ::testing::Test {
    EngineRig rig;
    TestPanel panel;

    void SetUp() override
    {
        rig.state.LinkMode = 0;
        rig.answer = [this](const Bytes& r) { return panel(r); };
    }
    void Start() { rig.state.LinkState = 0, rig.state.LinkStep = HardwareTestFirst; }
    void Check(std::initializer_list<std::size_t> tests)
    {
        for (std::size_t t : tests)
            rig.window.testBoxes[t] = true;
    }
    std::vector<int> Ticks(int count) { return TickCodes(rig, count); }
    std::vector<std::string> ResultsOf(std::size_t test) const
    {
        std::vector<std::string> texts;
        for (const auto& [t, text] : rig.window.results)
            if (t == test)
                texts.push_back(text);
        return texts;
    }
};

TEST_F(HardwareTestEngineTest, IdleTheTestModeIsInitialisedAndPolledAnsweredOrNot)
{
    EXPECT_EQ(Ticks(6), (std::vector<int>{Init, Poll, 0, Init, Poll, 0}));
    EXPECT_EQ(rig.window.status(), "Init test");

    rig.answer = [](const Bytes&) { return std::nullopt; };
    EXPECT_EQ(Ticks(4), (std::vector<int>{Init, 0, Init, 0}));
    EXPECT_EQ(rig.state.LinkStep, HardwareTestIdle);
    EXPECT_TRUE(rig.window.results.empty());
    EXPECT_EQ(rig.window.statuses, std::vector<std::string>(4, "Init test"));
}

TEST_F(HardwareTestEngineTest, WithNoBoxCheckedARunFinishesOnItsFourthTick)
{
    Start();
    EXPECT_EQ(Ticks(3), (std::vector<int>{Init, Poll, 0}));
    EXPECT_EQ(rig.window.beeps, 0);
    EXPECT_EQ(Ticks(1), std::vector<int>{0});
    EXPECT_EQ(rig.window.status(), "Finish ALL test's");
    EXPECT_EQ(rig.window.beeps, 1);
    EXPECT_EQ(rig.window.runsEnded, 0);
    EXPECT_EQ(Ticks(1), std::vector<int>{0});
    EXPECT_EQ(rig.window.runsEnded, 1);
    EXPECT_EQ(rig.state.LinkStep, HardwareTestIdle);
    EXPECT_EQ(Ticks(3), (std::vector<int>{Init, Poll, 0}));
    EXPECT_EQ(rig.window.beeps, 1);
}

TEST_F(HardwareTestEngineTest, UncheckedTestsArePassedInTheTickThatReachesThem)
{
    Check({Kpd});
    Start();
    EXPECT_EQ(Ticks(4), (std::vector<int>{Init, Poll, 0, 0x5F}));
    EXPECT_EQ(rig.window.status(), "Test +KPD");
    EXPECT_EQ(rig.state.LinkStep, 130);
    EXPECT_EQ(rig.state.LinkState, 131);
}

TEST_F(HardwareTestEngineTest, ProgressShowsInTheLabelUntilThePanelPassesOrFailsTheTest)
{
    const struct {
        int progress;
        const char* text;
        bool done;
    } cases[] = {{0, "0 %", false},   {37, "37 %", false},  {99, "99 %", false},
                 {100, "OK", true},    {101, "ERROR", true}, {255, "ERROR", true}};
    for (const auto& c : cases) {
        EngineRig r;
        TestPanel p;
        p.progress = {c.progress};
        r.state.LinkMode = 0;
        r.answer = [&p](const Bytes& req) { return p(req); };
        r.window.testBoxes[Ram] = true;
        r.state.LinkStep = HardwareTestFirst;
        TickCodes(r, 5); // init, poll, idle, 0x53, the first poll
        EXPECT_TRUE(r.window.results.empty());
        const std::vector<int> next = TickCodes(r, 1);
        EXPECT_EQ(r.window.results, (std::vector<std::pair<std::size_t, std::string>>{{Ram, c.text}}))
            << c.progress;
        if (c.done) {
            EXPECT_EQ(next, std::vector<int>{0}) << c.progress;
            EXPECT_EQ(r.state.LinkState, 0);
            EXPECT_EQ(r.state.LinkStep, 20);
        } else {
            EXPECT_EQ(next, std::vector<int>{Poll}) << c.progress;
            EXPECT_EQ(r.state.LinkState, 12);
            EXPECT_EQ(r.state.LinkStep, 10);
        }
    }
}

// Every missing or wrong reply in a test sends the sequence back to the
// initialisation, and the test runs again from its command.
TEST_F(HardwareTestEngineTest, AMissingOrWrongReplyRepeatsTheTest)
{
    const struct {
        const char* what;
        std::function<void(TestPanel&)> spoil;
        int spoiltTick; // the tick that sends the request whose reply goes wrong
    } cases[] = {
        {"no reply to the command", [](TestPanel& p) { p.silentTo = {0x54}; }, 4},
        {"no reply to a poll", [](TestPanel& p) { p.silentTo = {Poll}; }, 5},
        {"a poll naming another test", [](TestPanel& p) { p.reportAs = 1; }, 5},
    };
    for (const auto& c : cases) {
        EngineRig r;
        TestPanel p;
        r.state.LinkMode = 0;
        r.answer = [&p](const Bytes& req) { return p(req); };
        r.window.testBoxes[Rom] = true;
        r.state.LinkStep = HardwareTestFirst;
        for (int tick = 1; tick <= c.spoiltTick + 1; ++tick) {
            if (tick == c.spoiltTick)
                c.spoil(p);
            r.Tick();
        }
        EXPECT_EQ(r.state.LinkState, 0) << c.what;
        EXPECT_EQ(r.state.LinkStep, 20) << c.what;
        EXPECT_TRUE(r.window.results.empty()) << c.what;
        EXPECT_EQ(TickCodes(r, 4), (std::vector<int>{Init, Poll, 0, 0x54})) << c.what;
    }
}

TEST_F(HardwareTestEngineTest, APollThatCannotHoldTheProgressCountsAsMissing)
{
    rig.answer = [this](const Bytes& r) -> std::optional<Bytes> {
        if (CodeOf(r) == Poll && panel.running)
            return Frame(Poll, {1, 0});
        return panel(r);
    };
    Check({Ram});
    Start();
    Ticks(6);
    EXPECT_TRUE(rig.window.results.empty());
    EXPECT_EQ(rig.state.LinkState, 0);
    EXPECT_EQ(rig.state.LinkStep, 10);
}

// The bus test runs fourth, before the journal is cleared, and the factory
// default always last; with every test passing the run takes eight ticks a
// test and five to finish.
TEST_F(HardwareTestEngineTest, AFullRunTakesTheTestsInTheirOrder)
{
    rig.window.testBoxes.fill(true);
    panel.progressOf[11] = {0, 255}; // the battery fails
    Start();
    int ticks = 0;
    while (rig.window.runsEnded == 0 && ticks < 500) {
        rig.Tick();
        ++ticks;
    }
    std::vector<int> commands;
    for (const Bytes& request : rig.window.sent)
        if (CodeOf(request) > Init)
            commands.push_back(CodeOf(request));
    EXPECT_EQ(commands, (std::vector<int>{0x53, 0x54, 0x55, 0x60, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E,
                                          0x5F, 0x56}));
    EXPECT_EQ(ticks, 14 * 8 - 1 + 5);
    for (std::size_t t = 0; t < HardwareTestSteps.size(); ++t) {
        const std::vector<std::string> expected =
            t == 10 ? std::vector<std::string>{"0 %", "ERROR"} : std::vector<std::string>{"0 %", "50 %", "OK"};
        EXPECT_EQ(ResultsOf(t), expected) << HardwareTestSteps[t].box;
    }
    EXPECT_EQ(rig.window.beeps, 1);
    EXPECT_EQ(rig.state.LinkStep, HardwareTestIdle);
    EXPECT_EQ(rig.window.statuses.back(), "Finish ALL test's");
    EXPECT_EQ(HardwareTestSteps[Default].command, 0x56);
}

TEST_F(HardwareTestEngineTest, StatusTextsNameEachTestAsItStarts)
{
    rig.window.testBoxes.fill(true);
    Start();
    std::vector<std::string> started;
    for (int i = 0; i < 200 && rig.window.runsEnded == 0; ++i) {
        const std::size_t before = rig.window.statuses.size();
        rig.Tick();
        if (rig.window.statuses.size() > before && rig.window.statuses.back() != "Init test")
            started.push_back(rig.window.statuses.back());
    }
    EXPECT_EQ(started, (std::vector<std::string>{"Test RAM", "Test ROM", "Test EEPROM", "Test CLK_x, DATA",
                                                 "Delete JOURNAL", "Test ZONE", "Test OUT", "Socket - A",
                                                 "Socket - B", "Test UART", "Test BATTERY", "Test POWER",
                                                 "Test +KPD", "DEFAULT setup", "Finish ALL test's"}));
}

// Leaving the tab keeps LinkStep; back on it the test of that step runs
// again after a new initialisation.
TEST_F(HardwareTestEngineTest, LeavingAndReenteringTheTabRepeatsTheCurrentTest)
{
    Check({Ram, Rom});
    Start();
    Ticks(8 + 6); // RAM done, ROM polled once
    ASSERT_EQ(rig.state.LinkStep, 20);
    ASSERT_EQ(rig.state.LinkState, 22);

    rig.state.LinkMode = 6;
    rig.state.LinkState = 800;
    rig.answer = [](const Bytes& r) { return Frame(CodeOf(r), {}); };
    Ticks(3);
    rig.answer = [this](const Bytes& r) { return panel(r); };
    rig.state.LinkMode = 0;
    rig.state.LinkState = 0;
    EXPECT_EQ(Ticks(5), (std::vector<int>{Init, Poll, 0, 0x54, Poll}));
    EXPECT_EQ(ResultsOf(Rom), (std::vector<std::string>{"0 %"}));
}

} // namespace
