// How long the program takes to end once its main window is closed: the whole
// start and exit of a real process, with nothing on the screen and no port.
// What counts is the time its exit spends on anything but waiting for a CPU:
// a busy machine may hold its threads up for long, a wait of its own is the
// fault.
#include "support/TempWinDir.h"
#include "ui/ProgramStartup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::nanoseconds;

// What the program's process tells the test: when its window was closed and
// when its own exit was done, and how long its threads waited on a run queue
// in between.
struct ExitTimes {
    Clock::rep closedAt = 0;
    Clock::rep doneAt = 0;
    Nanoseconds::rep heldUp = 0;
};

int timesPipe = -1;
ExitTimes times;
std::map<std::string, Nanoseconds> waitedAtClose;

// Each thread's time spent waiting on a run queue so far (the second figure of
// its schedstat).
std::map<std::string, Nanoseconds> RunQueueWaits()
{
    std::map<std::string, Nanoseconds> waits;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(tasks)) {
            std::ifstream schedstat("/proc/self/task/" + std::string(e->d_name) + "/schedstat");
            long long running = 0, waiting = 0;
            if (e->d_name[0] != '.' && schedstat >> running >> waiting)
                waits[e->d_name] = Nanoseconds(waiting);
        }
        closedir(tasks);
    }
    return waits;
}

// Runs in the program as its application starts: closes the main window a
// moment after it is up.
void CloseTheWindowWhenUp()
{
    QTimer::singleShot(300, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "Form1" || !window->isVisible())
                continue;
            waitedAtClose = RunQueueWaits();
            times.closedAt = Clock::now().time_since_epoch().count();
            window->close();
        }
    });
}

// Runs after everything the program set up on its way has been torn down,
// only the leak check of the sanitizers still to come. A thread that ended
// meanwhile takes its hold-ups with it: they count as the program's own time.
void TellWhenTheExitIsDone()
{
    times.doneAt = Clock::now().time_since_epoch().count();
    Nanoseconds heldUp{0};
    for (const auto& [thread, waited] : RunQueueWaits()) {
        const auto before = waitedAtClose.find(thread);
        heldUp += waited - (before == waitedAtClose.end() ? Nanoseconds{0} : before->second);
    }
    times.heldUp = heldUp.count();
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
