// How long the programs take to start and to end, side by side with a bare Qt
// window of the same size with a menu bar and a status bar, all offscreen:
// exec to the first complete frame and its ratio to the bare window's; the
// Slovak edition with a 20 MiB settings file against an empty one; and the
// close of the window to the end of the process; then what a running program
// costs at rest: wake-ups per second and share of one core over 30 s, with no
// port and while polling the panel stand-in, beside the bare window. Not a
// test; run it by hand:
//   build/release/tests/bench/start_benchmark [runs]
// Each start figure is the median of the runs (default 10), each run a fresh
// folder on disk. The programs report their first frame and close their
// window themselves through $VELOR_START_PROBE (src/platform/qt/StartProbe.h).
//
// To add a figure: give Run the field it needs (filled in Start, which sees
// the process from exec to its end and its resource use), then add a section
// that prints it; Runs() keeps the runs of each program for every section.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// How long a window stays up after its first frame before it is closed, so
// that the start has settled (the log-in at the first activation).
constexpr int HoldMs = 300;
constexpr std::size_t LargeSettings = 20 << 20;

struct Program {
    const char* name;
    const char* path;
    std::string settings; // the q_link.ini it starts with
};

// One start of a program, watched from just before exec to its end.
struct Run {
    double firstFrameMs = 0; // exec to the first complete frame
    double closeToEndMs = 0; // the window's close to the end of the process
    rusage usage{};          // what the process used, its threads included
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "start_benchmark: %s\n", why.c_str());
    std::exit(1);
}

// What the probe noted: "frame <ns>" and "close <ns>".
std::map<std::string, Clock::time_point> ReadProbe(const fs::path& probe)
{
    std::map<std::string, Clock::time_point> times;
    std::ifstream in(probe);
    std::string what;
    long long ns;
    while (in >> what >> ns)
        times[what] = Clock::time_point(std::chrono::nanoseconds(ns));
    return times;
}

// A folder of its own for each start: its Windows directory holds the
// settings file; a folder where the users file would be lets the log-in find
// none and make none, so that it asks nothing and only logs its two boxes.
fs::path NewFolder(const Program& program)
{
    const fs::path work = fs::temp_directory_path() / ("velor-start-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "windows");
    fs::create_directories(work / "run");
    fs::permissions(work / "run", fs::perms::owner_all);
    fs::create_directories(work / "q_link.use");
    std::ofstream(work / "windows" / "q_link.ini", std::ios::binary) << program.settings;
    return work;
}

// Starts path in the folder, offscreen, with the folder's Windows directory
// and the start probe, which closes the window holdMs after the first frame
// when given.
pid_t Spawn(const char* path, const fs::path& work, std::vector<const char*> args = {}, int holdMs = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) != 0)
            _exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VELOR_WINDIR", (work / "windows").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (work / "run").c_str(), 1);
        setenv("VELOR_MESSAGE_LOG", (work / "boxes.log").c_str(), 1);
        if (holdMs >= 0) {
            setenv("VELOR_START_PROBE", (work / "probe").c_str(), 1);
            setenv("VELOR_START_PROBE_HOLD_MS", std::to_string(holdMs).c_str(), 1);
        }
        if (int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDOUT_FILENO);
        args.insert(args.begin(), path);
        args.push_back(nullptr);
        execv(path, const_cast<char* const*>(args.data()));
        _exit(127);
    }
    return pid;
}

// A start from exec to the end of the process.
Run Start(const Program& program)
{
    const fs::path work = NewFolder(program);
    const auto begin = Clock::now();
    const pid_t pid = Spawn(program.path, work, {}, HoldMs);
    Run run;
    int status = 0;
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &run.usage);
        if (done == pid)
            break;
        if (Clock::now() - begin > std::chrono::seconds(60)) {
            kill(pid, SIGKILL);
            Fail(std::string(program.name) + " did not end within a minute");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const auto end = Clock::now();
    const auto probe = ReadProbe(work / "probe");
    fs::remove_all(work);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !probe.count("frame") || !probe.count("close"))
        Fail(std::string(program.name) + " did not start and end as it should");
    run.firstFrameMs = Ms(probe.at("frame") - begin);
    run.closeToEndMs = Ms(end - probe.at("close"));
    return run;
}

// What each thread of a process has used so far: the times it was woken
// after waiting, and its time on a core.
struct Usage {
    std::uint64_t wakeUps = 0;
    std::uint64_t cpuNs = 0;
};
using Threads = std::map<std::string, Usage>;

Threads UsageOf(pid_t pid)
{
    Threads threads;
    for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task")) {
        Usage usage;
        bool read = false;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                usage.wakeUps = std::stoull(line.substr(line.find(':') + 1));
                read = true;
            }
        // a thread that ended while it was listed is left out
        if (read && std::ifstream(task.path() / "schedstat") >> usage.cpuNs)
            threads[task.path().filename()] = usage;
    }
    return threads;
}

// What the threads alive at the end used since the start; one that ended
// meanwhile (Qt lets idle pool threads go) is left out.
Usage UsedBetween(const Threads& before, const Threads& after)
{
    Usage used;
    for (const auto& [thread, usage] : after) {
        const auto it = before.find(thread);
        const Usage start = it == before.end() ? Usage{} : it->second;
        used.wakeUps += usage.wakeUps - start.wakeUps;
        used.cpuNs += usage.cpuNs - start.cpuNs;
    }
    return used;
}

struct AtRest {
    double wakeUpsPerSecond;
    double cpuPercent;
};

constexpr auto Settle = std::chrono::seconds(3);
constexpr auto RestTime = std::chrono::seconds(30);

void Stop(pid_t pid, int signal)
{
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
}

// A program left alone for RestTime once its start has settled; with a panel,
// the panel stand-in answers on COM1, which the settings file chooses.
AtRest Rest(const Program& program, const char* standIn = nullptr)
{
    const fs::path work = NewFolder(program);
    pid_t panel = -1;
    if (standIn) {
        panel = Spawn(standIn, work, {"--port", "1"});
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (!fs::exists(work / "windows" / "dosdevices" / "com1") && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const pid_t pid = Spawn(program.path, work);
    std::this_thread::sleep_for(Settle);
    const Threads before = UsageOf(pid);
    const auto begin = Clock::now();
    std::this_thread::sleep_for(RestTime);
    const Usage used = UsedBetween(before, UsageOf(pid));
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    Stop(pid, SIGTERM);
    if (panel > 0)
        Stop(panel, SIGINT);
    fs::remove_all(work);
    return {double(used.wakeUps) / seconds, 100.0 * double(used.cpuNs) / 1e9 / seconds};
}

template <class Field> double Median(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& r : runs)
        values.push_back(field(r));
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Settings as an installation with many modems could grow them: the keys the
// start reads, then modem sections up to the size asked for.
std::string SettingsOfSize(std::size_t size)
{
    std::string ini = "[Communication]\r\nLocal=-1\r\nModem=-1\r\nPC<->Modem=115200\r\n"
                      "VELOR<->Modem=4800\r\nSwitch=+++\r\nPhoneTab=0\r\n";
    for (int modem = 1; ini.size() < size; ++modem) {
        ini += "[Modem " + std::to_string(modem) + "]\r\nCommands=100\r\n";
        for (int n = 1; n <= 100; ++n)
            ini += "C_" + std::to_string(n) + "=AT&F&C1&D2S0=0\r\nA_" + std::to_string(n) + "=OK\r\nT_"
                + std::to_string(n) + "=10\r\n";
    }
    return ini;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::vector<Program> programs = {
        {"bare Qt window", BARE_WINDOW, ""},
        {"q_linksk", Q_LINKSK, ""},
        {"q_link", Q_LINK, ""},
        {"q_linksk, 20 MiB q_link.ini", Q_LINKSK, SettingsOfSize(LargeSettings)},
    };
    // the programs take turns, so that a busy moment of the machine falls on all alike
    std::vector<std::vector<Run>> all(programs.size());
    for (int r = 0; r < runs; ++r)
        for (std::size_t p = 0; p < programs.size(); ++p)
            all[p].push_back(Start(programs[p]));
    const auto frame = [&](std::size_t p) { return Median(all[p], [](const Run& r) { return r.firstFrameMs; }); };
    const auto end = [&](std::size_t p) { return Median(all[p], [](const Run& r) { return r.closeToEndMs; }); };

    std::printf("Medians of %d runs, offscreen, in %s\n\n", runs, fs::temp_directory_path().c_str());
    std::printf("%-40s %9s %8s\n", "exec to first frame", "ms", "x bare");
    for (std::size_t p = 0; p < 3; ++p)
        std::printf("  %-38s %9.1f %8.2f\n", programs[p].name, frame(p), frame(p) / frame(0));
    std::printf("\n%-40s %9s\n", "q_linksk: exec to first frame", "ms");
    std::printf("  %-38s %9.1f\n", "empty q_link.ini", frame(1));
    std::printf("  %-38s %9.1f %+8.1f\n", "20 MiB q_link.ini", frame(3), frame(3) - frame(1));
    std::printf("\n%-40s %9s\n", "close of the window to end of process", "ms");
    for (std::size_t p = 0; p < 3; ++p)
        std::printf("  %-38s %9.1f\n", programs[p].name, end(p));

    const Program polling{"q_linksk, polling the panel stand-in", Q_LINKSK, "[Communication]\r\nLocal=1\r\n"};
    const std::pair<const Program*, const char*> rests[] = {
        {&programs[0], nullptr}, {&programs[1], nullptr}, {&polling, VELOR_STANDIN}};
    std::printf("\n%-40s %9s %8s\n", "at rest, over 30 s", "wake/s", "% core");
    for (const auto& [program, standIn] : rests) {
        const AtRest rest = Rest(*program, standIn);
        std::printf("  %-38s %9.1f %8.2f\n", standIn ? program->name : (std::string(program->name) + ", no port").c_str(),
                    rest.wakeUpsPerSecond, rest.cpuPercent);
    }
    return 0;
}
