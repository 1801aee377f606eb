// How long the program takes to end once its main window is closed: the whole
// start and exit of a real process, with nothing on the screen and no port.
// What counts is the time its exit spends on anything but waiting for a CPU:
// a busy machine may hold its threads up for long, a wait of its own is the
// fault.
#include "support/RunQueue.h"
#include "support/TempWinDir.h"
#include "ui/ProgramStartup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::nanoseconds;

// What the program's process tells the test: when its window was closed and
// when its own exit was done, and how long the thread that ran both waited on
// a run queue in between.
struct ExitTimes {
    Clock::rep closedAt = 0;
    Clock::rep doneAt = 0;
    Nanoseconds::rep heldUp = 0;
};

int timesPipe = -1;
ExitTimes times;
Nanoseconds heldUpAtClose{0};

// How long the calling thread has waited on a run queue so far. Only the
// thread that runs the exit counts: a wait of its own, for a worker say,
// counts in full.
Nanoseconds HeldUpSoFar() { return RunQueueWait(gettid()); }

// Runs in the program as its application starts: closes the main window a
// moment after it is up.
void CloseTheWindowWhenUp()
{
    QTimer::singleShot(300, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "Form1" || !window->isVisible())
                continue;
            times.closedAt = Clock::now().time_since_epoch().count();
            heldUpAtClose = HeldUpSoFar();
            window->close();
        }
    });
}

// Runs after everything the program set up on its way has been torn down,
// only the leak check of the sanitizers still to come. The hold-ups are read
// within the times, so they never excuse more than the exit's own time.
void TellWhenTheExitIsDone()
{
    times.heldUp = (HeldUpSoFar() - heldUpAtClose).count();
    times.doneAt = Clock::now().time_since_epoch().count();
    if (write(timesPipe, &times, sizeof times) != sizeof times)
        std::_Exit(3);
}

constexpr auto ExitLimit = std::chrono::milliseconds(1000);

} // namespace

TEST(ProgramExit, EndsPromptlyOnceTheWindowIsClosed)
{
    TempWinDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        timesPipe = fds[1];
        if (chdir(dir.path().c_str()) != 0)
            std::_Exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VELOR_MESSAGE_LOG", dir.file("boxes.log").c_str(), 1);
        qAddPreRoutine(CloseTheWindowWhenUp);
        // before anything of the program is made, so it runs after all of it is gone
        std::atexit(TellWhenTheExitIsDone);
        char name[] = "q_linksk";
        char* argv[] = {name, nullptr};
        std::exit(ProgramStartup(1, argv)); // through the normal exit, destructors and all
    }
    close(fds[1]);
    ExitTimes told;
    const bool done = read(fds[0], &told, sizeof told) == sizeof told;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(done) << "the program never told of its exit";
    ASSERT_NE(told.closedAt, 0) << "the window never came up";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const auto took = Nanoseconds(Clock::duration(told.doneAt - told.closedAt));
    const auto heldUp = Nanoseconds(told.heldUp);
    const auto ms = [](Nanoseconds t) { return static_cast<long long>(t.count() / 1000000); };
    std::printf("from closing the window to the end of the program's exit: %lld ms, %lld ms of it held up\n",
                ms(took), ms(heldUp));
    EXPECT_LT(took - heldUp, ExitLimit);
}
