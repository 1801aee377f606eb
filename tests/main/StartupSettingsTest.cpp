/*
 * Tests ReadStartupSettings, which reads the Communication keys from an IniFile, validates them,
 * and writes back the file with every key. Serial ports are probed and opened through hooks taken
 * from Ports. Each test builds its own Start or temporary directory and checks the returned
 * settings, the opened ports and the resulting file text. The file cases include bad lines,
 * unwritable and unreadable files, and temporary files left by an earlier save.
 */
#include "config/StartupSettings.h"
#include "platform/IniFile.h"
#include "support/AsAnotherUser.h"
#include "support/RewriteCounter.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

using namespace std::string_literals;

namespace {

// The ports the probe finds free, and the ones the start then opened.
struct Ports {
    // Port numbers for which the fake probe succeeds.
    std::set<int> free;
    std::vector<int> opened;

    // A local port n is recorded as n and a modem port as 100 + n, so one vector shows both which
    // port opened and which kind.
    StartupPorts hooks()
    {
        return {
            .Probe = [this](int n) { return free.count(n) > 0; },
            .OpenLocal = [this](int n) { opened.push_back(n); return true; },
            .OpenModem = [this](int n) { opened.push_back(100 + n); return true; },
        };
    }
};

struct Start {
    TempWinDir dir;
    // This relies on dir being declared first, so it is constructed before this path is taken from
    // it.
    std::string path = dir.file("q_link.ini");
    Ports ports;

    StartupSettings run(const std::string& file)
    {
        TempWinDir::write(path, file);
        platform::IniFile ini(path);
        // The given folder, here /start/dir, is what the start writes as the default Dir.
        return ReadStartupSettings(ini, "/start/dir", ports.hooks());
    }
    std::string file() const { return TempWinDir::read(path); }
};

// The exact file text expected after a start with an empty file, including the key order.
const std::string Defaults = "[Communication]\n"
                             "Dir=/start/dir\n"
                             "Local=-1\n"
                             "Modem=-1\n"
                             "PC<->Modem=115200\n"
                             "VELOR<->Modem=4800\n"
                             "Switch=+++\n"
                             "PhoneTab=0\n";

} // namespace

TEST(StartupSettings, EmptyFileGetsExactlyTheKeysTheStartReads)
{
    Start start;
    const auto s = start.run("");
    EXPECT_EQ(start.file(), Defaults);
    EXPECT_EQ(s.DataDir, "/start/dir");
    EXPECT_EQ(s.Local, -1);
    EXPECT_EQ(s.PcModem, 115200);
    EXPECT_EQ(s.VelorModem, 4800);
    EXPECT_FALSE(s.PhoneTab);
    EXPECT_TRUE(start.ports.opened.empty());
}

// Each case writes one key alone, and checks the text written back for it.
TEST(StartupSettings, ValuesAreValidatedAndWrittenBack)
{
    struct Case {
        const char* key;
        const char* stored;
        const char* written;
    } cases[] = {
        {"PC<->Modem", "1000", "115200"},   {"PC<->Modem", "57600", "57600"},
        {"PC<->Modem", "200000", "115200"}, {"PC<->Modem", "110", "110"},
        {"VELOR<->Modem", "9600", "4800"},  {"VELOR<->Modem", "1200", "1200"},
        {"PhoneTab", "5", "1"},             {"PhoneTab", "junk", "0"},
        {"Local", "9", "-1"},               {"Local", "0", "-1"},
        {"Modem", "-3", "-1"},
    };
    for (const auto& c : cases) {
        Start start;
        start.ports.free = {1, 2, 3, 4, 5, 6, 7, 8};
        start.run(std::string("[Communication]\n") + c.key + "=" + c.stored + "\n");
        platform::IniFile ini(start.path);
        EXPECT_EQ(ini.ReadString("Communication", c.key, "?"), c.written) << c.key << "=" << c.stored;
        // None of these cases leaves a valid port, so no hook ever opens one.
        EXPECT_TRUE(start.ports.opened.empty()) << "no port to open for " << c.key << "=" << c.stored;
    }
}

TEST(StartupSettings, PortsAreProbedAndOpenedAsSoonAsTheyAreRead)
{
    Start start;
    start.ports.free = {3};
    const auto s = start.run("[Communication]\nLocal=3\nModem=4\n");
    EXPECT_EQ(s.Local, 3);
    // Only port 3 is free: Local=3 opens as 3, and Modem=4 fails its probe, so 104 never appears.
    EXPECT_EQ(s.Modem, -1) << "COM4 fails its probe";
    EXPECT_EQ(start.ports.opened, std::vector<int>{3});

    // a port that passes its probe but does not open is given up as well
    Start failing;
    failing.ports.free = {2};
    platform::IniFile ini(failing.path);
    TempWinDir::write(failing.path, "[Communication]\nLocal=2\n");
    auto hooks = failing.ports.hooks();
    hooks.OpenLocal = [](int) { return false; };
    EXPECT_EQ(ReadStartupSettings(ini, "/d", hooks).Local, -1);
    // The port that failed to open is written back as -1, not kept as 2.
    EXPECT_EQ(ini.ReadInteger("Communication", "Local", 0), -1);
}

TEST(StartupSettings, BadLinesGiveDefaultsForTheirKeysAndEveryOtherLineIsKept)
{
    Start start;
    start.ports.free = {2};
    const std::string hundredKb(100 * 1024, '9');
    const std::string file = "garbage line\n"
                             "[Communication]\n"
                             "Local=2\n"
                             "Local=5\n"
                             "Modem 4\n"
                             "PC<->Modem=57600\0x\n"
                             "VELOR<->Modem="s
        + hundredKb
        + "\n"
          "; a comment\n"
          "[Other]\n"
          "Keep=this\n";
    const auto s = start.run(file);
    // The oversized VELOR<->Modem value and the NUL-broken PC<->Modem value both give defaults.
    EXPECT_EQ(s.Local, 2) << "the first of two equal keys wins";
    EXPECT_EQ(s.Modem, -1);
    EXPECT_EQ(s.PcModem, 115200);
    EXPECT_EQ(s.VelorModem, 4800);

    // Lines the start cannot use stay as they were, including the duplicate Local, "Modem 4" and
    // the NUL line. The oversized value is replaced in place. The missing keys are added at the
    // end of the Communication section, after its comment and before [Other].
    const std::string expected = "garbage line\n"
                                             "[Communication]\n"
                                             "Local=2\n"
                                             "Local=5\n"
                                             "Modem 4\n"
                                             "PC<->Modem=57600\0x\n"
                                             "VELOR<->Modem=4800\n"
                                             "; a comment\n"
                                             "Dir=/start/dir\n"
                                             "Modem=-1\n"
                                             "PC<->Modem=115200\n"
                                             "Switch=+++\n"
                                             "PhoneTab=0\n"
                                             "[Other]\n"
                                             "Keep=this\n"s;
    EXPECT_EQ(start.file(), expected);
}

TEST(StartupSettings, FileThatCannotBeWrittenStillStartsWithTheDefaults)
{
    TempWinDir dir;
    TempWinDir::write(dir.file("plain"), "a file where the Windows directory should be");
    // The folder part of this path is a plain file, so the settings file can neither be read nor
    // created.
    const std::string path = dir.file("plain/q_link.ini");
    platform::IniFile ini(path);
    Ports ports;
    ports.free = {1};
    const auto s = ReadStartupSettings(ini, "/d", ports.hooks());
    EXPECT_EQ(s.WriteError, "Unable to write to " + path);
    EXPECT_EQ(s.DataDir, "/d");
    // Local stays -1 although port 1 is free, because no port was read.
    EXPECT_EQ(s.Local, -1);
    EXPECT_EQ(s.PcModem, 115200);
    EXPECT_EQ(s.VelorModem, 4800);
    EXPECT_EQ(s.Switch, "+++");
}

// The file is in a read-only folder inside the Windows directory, which is
// opened to the account that starts.
TEST(StartupSettings, ReadOnlyFileStillStartsWithTheValuesRead)
{
    Start start;
    const std::string folder = start.dir.file("read-only");
    start.path = folder + "/q_link.ini";
    mkdir(folder.c_str(), 0755);
    TempWinDir::write(start.path, "[Communication]\nVELOR<->Modem=1200\nPhoneTab=1\n");
    // The folder is made read-only before the read, and opened again afterwards so the file can be
    // checked and the directory removed.
    chmod(folder.c_str(), 0555);
    AsAnotherUser(start.dir, [&] {
        platform::IniFile ini(start.path);
        const auto s = ReadStartupSettings(ini, "/d", start.ports.hooks());
        EXPECT_EQ(s.VelorModem, 1200);
        EXPECT_TRUE(s.PhoneTab);
        EXPECT_EQ(s.WriteError, "Unable to write to " + start.path);
    });
    chmod(folder.c_str(), 0755);
    // The failed write must leave the file exactly as it was.
    EXPECT_EQ(start.file(), "[Communication]\nVELOR<->Modem=1200\nPhoneTab=1\n");
}

TEST(StartupSettings, TheFileIsWrittenOnceWithEveryKey)
{
    Start start;
    RewriteCounter rewrites(start.dir.path());
    start.run("");
    // The start writes all its keys in one rewrite, not one rewrite per key.
    EXPECT_EQ(rewrites.of("q_link.ini"), 1);
    EXPECT_EQ(start.file(), Defaults);
}

// A file that cannot be read must not be replaced by the keys of the start:
// its other keys (the access settings among them) would be lost.
TEST(StartupSettings, UnreadableFileIsLeftByteForByte)
{
    Start start;
    const std::string file = "[Communication]\r\nLocal=1\r\nPhoneTab=1\r\n"
                             "[Access]\r\nFixed key=1 2 3 4\r\n";
    TempWinDir::write(start.path, file);
    // With no permission bits the file cannot be read, so the start uses defaults for Local and
    // PhoneTab instead of the values in it.
    chmod(start.path.c_str(), 0);
    AsAnotherUser(start.dir, [&] {
        platform::IniFile ini(start.path);
        const auto s = ReadStartupSettings(ini, "/d", start.ports.hooks());
        EXPECT_EQ(s.WriteError, "Unable to write to " + start.path);
        EXPECT_EQ(s.Local, -1);
        EXPECT_FALSE(s.PhoneTab);
    });
    // Read access is given back so the test can compare the bytes, CR-LF line ends included.
    chmod(start.path.c_str(), 0600);
    EXPECT_EQ(start.file(), file);
}

TEST(StartupSettings, TemporaryFilesThatAKilledSaveLeftAreCleared)
{
    Start start;
    // The leftover has the settings file's name, then .velor- and a six-character suffix; only
    // that exact form is removed.
    const std::string stale = start.dir.file("q_link.ini.velor-Ab3dE9");
    // A different suffix, a seven-character suffix and another file's name must all survive.
    const std::string others[] = {start.dir.file("q_link.ini.backup"), start.dir.file("q_link.ini.velor-toolong"),
                                  start.dir.file("other.ini.velor-Ab3dE9")};
    TempWinDir::write(stale, "[Communication]\n");
    for (const auto& other : others)
        TempWinDir::write(other, "not ours");
    start.run("");
    EXPECT_FALSE(std::filesystem::exists(stale));
    for (const auto& other : others)
        EXPECT_EQ(TempWinDir::read(other), "not ours") << other;
}
