// The two programs as real processes: only one copy of either edition runs at
// a time, and a copy that was killed never blocks the next start.
#include "peers/PtyLine.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct Program {
    pid_t pid = -1;

    // Started in the folder of its message log, which is also where the log-in
    // keeps its users file (the settings' default "Dir").
    Program(const char* path, const std::string& messageLog)
    {
        pid = fork();
        if (pid == 0) {
            if (chdir(messageLog.substr(0, messageLog.rfind('/')).c_str()) != 0)
                _exit(126);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("VELOR_MESSAGE_LOG", messageLog.c_str(), 1);
            execl(path, path, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program()
    {
        if (pid > 0 && !Ended()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // Whether the process has ended, reaping it when it has.
    bool Ended(int* status = nullptr)
    {
        int s = 0;
        if (pid > 0 && waitpid(pid, &s, WNOHANG) == pid) {
            pid = -1;
            lastStatus = s;
        }
        if (status)
            *status = lastStatus;
        return pid <= 0;
    }

    // Waits for the process to end, reaping it; false when it runs on.
    bool Ends();

    int lastStatus = 0;
};

// What a started copy does takes seconds on a busy machine; one that has not
// done it in two minutes never will.
constexpr auto Patience = 120s;

// Waits for what a started copy is to do.
bool WaitFor(const std::function<bool()>& done) { return peers::WaitUntil(done, Patience); }

bool Program::Ends()
{
    return WaitFor([this] { return Ended(); });
}

// A started copy writes its settings file once its window is built.
bool WaitForFile(const std::string& path)
{
    return WaitFor([&path] { return !TempWinDir::read(path).empty(); });
}

void ExpectSecondCopyRefused(const char* first, const char* second, const std::string& message)
{
    TempWinDir dir;
    // each copy logs its own boxes: the running one has its log-in to show
    Program running(first, dir.file("running.log"));
    ASSERT_TRUE(WaitForFile(dir.file("q_link.ini")));

    const auto log = dir.file("boxes.log");
    Program refused(second, log);
    ASSERT_TRUE(refused.Ends()) << "the second copy must end on its own";
    int status = 0;
    refused.Ended(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(TempWinDir::read(log), "VELOR\t" + message + "\n");
    EXPECT_FALSE(running.Ended()) << "the running copy goes on undisturbed";

    // The running copy's log-in told of the default passwords in a box; the
    // log of its boxes keeps only that box's title.
    ASSERT_TRUE(WaitForFile(dir.file("running.log")));
    const std::string runningLog = TempWinDir::read(dir.file("running.log"));
    EXPECT_FALSE(runningLog.empty());
    EXPECT_EQ(runningLog.find("pelto"), std::string::npos) << runningLog;
    EXPECT_EQ(runningLog.find("wuzy"), std::string::npos) << runningLog;
}

} // namespace

TEST(ProgramStart, EnglishCopyIsRefusedWhileTheSlovakOneRuns)
{
    ExpectSecondCopyRefused(Q_LINKSK, Q_LINK, "Another copy is running !");
}

TEST(ProgramStart, SlovakCopyIsRefusedWhileTheEnglishOneRuns)
{
    ExpectSecondCopyRefused(Q_LINK, Q_LINKSK, "Aplikácia je už spustená !");
}

TEST(ProgramStart, KilledCopyNeverBlocksTheNextStart)
{
    TempWinDir dir;
    {
        Program killed(Q_LINKSK, dir.file("killed.log"));
        ASSERT_TRUE(WaitForFile(dir.file("q_link.ini")));
        kill(killed.pid, SIGKILL);
        ASSERT_TRUE(killed.Ends());
    }
    std::remove(dir.file("q_link.ini").c_str());
    const auto log = dir.file("boxes.log");
    Program next(Q_LINK, log);
    ASSERT_TRUE(WaitForFile(dir.file("q_link.ini")));
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(next.Ended());
    EXPECT_EQ(TempWinDir::read(log).find("Another copy is running !"), std::string::npos);
}

// A runtime folder that is a plain file: no lock can be made. Each edition
// names the lock file and the reason, then runs on without the lock, up to
// its window and log-in.
TEST(ProgramStart, LockThatCannotBeMadeIsReportedAndTheProgramRunsOn)
{
    const struct {
        const char* program;
        std::string message;
    } cases[] = {
        {Q_LINKSK, "Nedá sa vytvoriť zámok, ktorý bráni spusteniu druhej kópie programu: %1 (%2). "
                   "Program pokračuje bez neho."},
        {Q_LINK, "The lock that keeps a second copy from running cannot be made: %1 (%2). "
                 "The program runs on without it."},
    };
    // the reason as the C library words it in the user's language, as the program does
    std::setlocale(LC_ALL, "");
    const std::string reason = std::strerror(ENOTDIR);
    for (const auto& c : cases) {
        TempWinDir dir;
        const std::string notAFolder = dir.file("run");
        TempWinDir::write(notAFolder, "");
        setenv("XDG_RUNTIME_DIR", notAFolder.c_str(), 1);
        const auto log = dir.file("boxes.log");
        Program program(c.program, log);
        ASSERT_TRUE(WaitForFile(dir.file("q_link.ini"))) << c.program << ": the window is built";
        // the log-in's box comes once the window is up
        const auto boxesShown = [&log] {
            const std::string boxes = TempWinDir::read(log);
            return std::count(boxes.begin(), boxes.end(), '\n');
        };
        ASSERT_TRUE(WaitFor([&] { return boxesShown() >= 2; })) << c.program << ": the log-in comes";
        std::string message = c.message;
        message.replace(message.find("%1"), 2, notAFolder + "/BRELO_q_link.lock");
        message.replace(message.find("%2"), 2, reason);
        const std::string boxes = TempWinDir::read(log);
        EXPECT_EQ(boxes.substr(0, boxes.find('\n') + 1), "VELOR\t" + message + "\n") << boxes;
        EXPECT_NE(boxes.find('\n'), boxes.rfind('\n')) << c.program << ": no log-in after the message";
        EXPECT_FALSE(program.Ended()) << c.program;
    }
}
