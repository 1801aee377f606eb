// How long the program takes to end once its main window is closed: the whole
// start and exit of a real process, with nothing on the screen and no port.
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

int closedAtPipe = -1;

// Runs in the program as its application starts: closes the main window a
// moment after it is up and tells the test when.
void CloseTheWindowWhenUp()
{
    QTimer::singleShot(300, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "Form1" || !window->isVisible())
                continue;
            const auto closedAt = Clock::now().time_since_epoch().count();
            if (write(closedAtPipe, &closedAt, sizeof closedAt) != sizeof closedAt)
                std::_Exit(3);
            window->close();
        }
    });
}

// Under the sanitizers the leak check at exit alone scans the whole heap.
#if defined(__SANITIZE_ADDRESS__)
constexpr auto ExitLimit = std::chrono::milliseconds(4000);
#else
constexpr auto ExitLimit = std::chrono::milliseconds(1000);
#endif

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
        closedAtPipe = fds[1];
        if (chdir(dir.path().c_str()) != 0)
            std::_Exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VELOR_MESSAGE_LOG", dir.file("boxes.log").c_str(), 1);
        qAddPreRoutine(CloseTheWindowWhenUp);
        char name[] = "q_linksk";
        char* argv[] = {name, nullptr};
        std::exit(ProgramStartup(1, argv)); // through the normal exit, destructors and all
    }
    close(fds[1]);
    Clock::rep closedAt = 0;
    const bool closed = read(fds[0], &closedAt, sizeof closedAt) == sizeof closedAt;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto ended = Clock::now();
    ASSERT_TRUE(closed) << "the window never came up";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        ended - Clock::time_point(Clock::duration(closedAt)));
    std::printf("from closing the window to the end of the process: %lld ms\n", static_cast<long long>(took.count()));
    EXPECT_LT(took, ExitLimit);
}
