// The engines' timers tick as queued calls; a tick counts only in the period
// of its timer that it fired in.
#include "platform/qt/Ticks.h"
#include "support/CoreApp.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// what comes in a few periods of a timer, even on a loop held up for seconds
constexpr int WaitLimit = 60000;

class Ticks : public ::testing::Test {
public:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    static QTimer* NewTimer(QObject* parent, int interval)
    {
        auto* timer = new QTimer(parent);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(interval);
        return timer;
    }

    QObject window;
    std::vector<std::string> log;
};

// Whatever touches the timer after a tick has fired and before its turn comes
// decides whether that tick still counts.
TEST_F(Ticks, ATickCountsOnlyWhileItsTimerRunsOnInThePeriodItFiredIn)
{
    const struct {
        const char* name;
        void (*touch)(QTimer&);
        bool counts;
    } cases[] = {
        {"left alone", [](QTimer&) {}, true},
        {"stopped", [](QTimer& t) { t.stop(); }, false},
        {"stopped and started again", [](QTimer& t) { t.stop(); t.start(); }, false},
        {"started again while running", [](QTimer& t) { t.start(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        QTimer* timer = NewTimer(&owner, 10);
        int fired = 0, counted = 0;
        // the count when the queued call has its turn: a loop held up past the
        // timer's next period may fire it again before the wait below returns
        std::optional<int> countedAtTurn;
        platform::ConnectTicks(timer, &window, [&] { ++counted; });
        // runs inside the timer's own event, after the tick was queued; the
        // call it queues in turn has its turn after the tick's
        QObject::connect(timer, &QTimer::timeout, &owner, [&] {
            if (++fired > 1)
                return;
            c.touch(*timer);
            QMetaObject::invokeMethod(&owner, [&] { countedAtTurn = counted; }, Qt::QueuedConnection);
        });
        timer->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return countedAtTurn.has_value(); }, WaitLimit));
        EXPECT_EQ(*countedAtTurn, c.counts ? 1 : 0);
        if (!timer->isActive())
            continue;
        // a timer that runs on ticks on: its next tick counts
        const int before = counted;
        ASSERT_TRUE(QTest::qWaitFor([&] { return counted > before; }, WaitLimit));
    }
}

// A step of one link timer that restarts another (the modem engine's step
// restarting its time-out) in the pass of the event loop in which both fired:
// the time-out's tick of that pass belongs to the old period and is dropped,
// so a count of n ticks still takes n full periods.
TEST_F(Ticks, ATickFromBeforeAnotherTimersStepRestartedItIsDropped)
{
    QTimer* step = NewTimer(&window, 20);
    QTimer* timeOut = NewTimer(&window, 20);
    platform::ConnectTicks(step, &window, [&] {
        log.push_back("step");
        timeOut->start();
    });
    platform::ConnectTicks(timeOut, &window, [&] { log.push_back("time-out tick"); });
    QObject::connect(step, &QTimer::timeout, &window, [&] { log.push_back("step fired"); });
    // the call queued here has its turn after the time-out's tick of this pass
    QObject::connect(timeOut, &QTimer::timeout, &window, [&] {
        log.push_back("time-out fired");
        QMetaObject::invokeMethod(&window, [&] { log.push_back("turn taken"); }, Qt::QueuedConnection);
    });

    // both become due while the loop is busy, the step first; the loop then
    // fires both in one pass before either queued call has its turn
    step->start();
    std::this_thread::sleep_for(2ms);
    timeOut->start();
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 4; }, WaitLimit));
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"step fired", "time-out fired", "step", "turn taken"}));
}

} // namespace
