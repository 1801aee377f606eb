// The init commands from the active modem's section, with the built-in values
// written back where keys are missing, and the dial script from the dialling
// options and the panel's own number.
#include "config/CfgImage.h"
#include "config/SettingsFile.h"
#include "link/ModemScripts.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test gets a fresh directory. SetUp sets every nibble of the panel's number to A, which the
// dial script drops, so any test that does not write a number of its own dials the letter alone,
// as the end of the dial test shows.
class ModemScriptsTest : public ::testing::Test {
protected:
    // Settings() writes the test's q_link.ini here and File() reads it back, so each test starts
    // from exactly the text it writes.
    TempWinDir dir;

    void SetUp() override { std::memset(CfgImage + mm::PanelPhoneNumber, 0xAA, 8); } // all dots

    void Settings(const std::string& text) { TempWinDir::write(dir.file("q_link.ini"), text); }
    std::string File() const { return TempWinDir::read(dir.file("q_link.ini")); }
    // A new SettingsFile on each call rereads whatever Settings() last wrote. LoadModemScripts may
    // write missing keys back, which is why tests compare File() after a load.
    ModemScripts Load()
    {
        auto ini = SettingsFile();
        return LoadModemScripts(ini);
    }
};

// Also for a name that holds a ']': the next process finds the section and
// adds nothing.
TEST_F(ModemScriptsTest, ANewModemGetsTheBuiltInCommandsWrittenIntoItsSection)
{
    for (const std::string name : {"Hayes", "Foo]Bar"}) {
        SCOPED_TRACE(name);
        Settings("[Active modem]\nName=" + name + "\n");
        const ModemScripts s = Load();
        EXPECT_EQ(s.ModemName, name);
        // There are thirteen built-in commands; the thirteenth is empty, with a timeout of 1.
        ASSERT_EQ(s.ModemCommandCount, 13);
        for (int n = 1; n <= 13; ++n) {
            EXPECT_EQ(s.InitCommand(n).Command, DefaultModemCommands[std::size_t(n - 1)].Command) << n;
            EXPECT_EQ(s.InitCommand(n).Answer, DefaultModemCommands[std::size_t(n - 1)].Answer) << n;
            EXPECT_EQ(s.InitCommand(n).Timeout, DefaultModemCommands[std::size_t(n - 1)].Timeout) << n;
        }
        EXPECT_TRUE(s.WriteError.empty());
        // The count goes into the active section, and a section named after the modem gets one
        // C_/A_/T_ triple per command. The two modulation keys come last.
        EXPECT_EQ(File(),
                  "[Active modem]\nName=" + name + "\nCommands=13\n"
                  "[" + name + "]\n"
                  "C_1=ATE0Q0V1W2\nA_1=\nT_1=10\nC_2=AT&F\nA_2=OK\nT_2=10\nC_3=ATE0Q0V1W2\nA_3=OK\nT_3=10\n"
                  "C_4=ATH0\nA_4=OK\nT_4=10\nC_5=ATL2\nA_5=OK\nT_5=10\nC_6=ATM1\nA_6=OK\nT_6=10\n"
                  "C_7=ATX4\nA_7=OK\nT_7=10\nC_8=AT&K3\nA_8=OK\nT_8=10\n"
                  "C_9=ATE0Q0V1%C0\\N0S7=255S9=1S10=255\nA_9=OK\nT_9=10\nC_10=ATS37=3\nA_10=OK\nT_10=10\n"
                  "C_11=ATF1\nA_11=OK\nT_11=10\nC_12=ATI0\nA_12=\nT_12=10\nC_13=\nA_13=\nT_13=1\n"
                  "C_V21=ATB0\nC_Bell103=ATB1\n");

        // a second load finds everything and writes nothing new
        const std::string before = File();
        // The file stays byte for byte the same only if the lookup finds the section it wrote,
        // even when the name holds ']'.
        Load();
        EXPECT_EQ(File(), before);
    }
}

// A modem's own section is found whatever its name holds, so its commands
// are sent, not the built-in ones.
TEST_F(ModemScriptsTest, AModemsOwnCommandsAreSentWhateverItsNameHolds)
{
    for (const std::string name : {"M", "M]2", "[M]"}) {
        Settings("[Active modem]\nName=" + name + "\nCommands=1\n[" + name + "]\nC_1=ATZ\nA_1=OK\nT_1=3\n");
        const std::string before = File();
        const ModemScripts s = Load();
        ASSERT_EQ(s.ModemInitCommands.size(), 1u) << name;
        EXPECT_EQ(s.InitCommand(1).Command, "ATZ") << name;
        EXPECT_EQ(s.InitCommand(1).Timeout, 3) << name;
        // Only the two modulation keys are missing from the modem's own section, so they are all
        // that gets appended.
        EXPECT_EQ(File(), before + "C_V21=ATB0\nC_Bell103=ATB1\n") << name;
    }
}

TEST_F(ModemScriptsTest, TheCommandKeysAreMendedWhereTheyAreMissingOrWrong)
{
    // Commands=150 is capped at 100. C_4=M_ERROR gives way to the built-in "ATH0" while A_4
    // stands. T_5=-3 and T_6=x fall back to 10. C_14 lies beyond the built-ins and is kept as
    // written.
    Settings("[Active modem]\nName=M\nCommands=150\n"
             "[M]\nC_4=M_ERROR\nA_4=Okay\nT_5=-3\nT_6=x\nC_14=ATZ\n");
    const ModemScripts s = Load();
    EXPECT_EQ(s.ModemCommandCount, 100);
    ASSERT_EQ(s.ModemInitCommands.size(), 100u);
    EXPECT_EQ(s.InitCommand(4).Command, "ATH0");
    EXPECT_EQ(s.InitCommand(4).Answer, "Okay");
    EXPECT_EQ(s.InitCommand(5).Timeout, 10);
    EXPECT_EQ(s.InitCommand(6).Timeout, 10);
    EXPECT_EQ(s.InitCommand(14).Command, "ATZ");
    EXPECT_EQ(s.InitCommand(20).Command, "");
    EXPECT_EQ(s.InitCommand(20).Timeout, 10);

    const platform::IniFile ini = SettingsFile();
    EXPECT_EQ(ini.ReadString("Active modem", "Commands", ""), "100");
    EXPECT_EQ(ini.ReadString("M", "C_4", ""), "ATH0");
    EXPECT_EQ(ini.ReadString("M", "A_4", ""), "Okay");
    EXPECT_EQ(ini.ReadString("M", "T_5", ""), "10");
    EXPECT_EQ(ini.ReadString("M", "T_20", ""), "10");
    // C_100 was written back empty, but C_101 was never written, so only the read of C_101 returns
    // the default "missing".
    EXPECT_EQ(ini.ReadString("M", "C_100", "missing"), "");
    EXPECT_EQ(ini.ReadString("M", "C_101", "missing"), "missing");
}

TEST_F(ModemScriptsTest, ZeroOrNegativeCommandsMeanNoInitCommands)
{
    // A count of zero or less yields no init commands, but the count itself is kept as given.
    for (const char* count : {"0", "-14"}) {
        Settings(std::string("[Active modem]\nCommands=") + count + "\n");
        const ModemScripts s = Load();
        EXPECT_EQ(s.ModemCommandCount, std::stoi(count));
        EXPECT_TRUE(s.ModemInitCommands.empty());
        EXPECT_EQ(SettingsFile().ReadString("Active modem", "Commands", ""), count) << "written back unchanged";
    }
}

TEST_F(ModemScriptsTest, TheDialScriptFollowsTheDiallingOptions)
{
    // the number 0.91W23 and nine dots: nibbles 0 A 9 1 C 2 3 A ...
    const std::uint8_t number[8] = {0x0A, 0x91, 0xC2, 0x3A, 0xAA, 0xAA, 0xAA, 0xAA};
    std::memcpy(CfgImage + mm::PanelPhoneNumber, number, 8);
    // PanelDialNumber drops the dots. For 0 A 9 1 C 2 3 A… it gives "091W23".
    EXPECT_EQ(PanelDialNumber(), "091W23");

    const struct {
        const char* settings;
        const char* modulation, *entry13, *answer13, *entry14;
        int timeout13;
    } cases[] = {
        {"Bell=0\n", "ATB0", "ATDP091W23;", "OK", "ATA", 1200},
        {"Bell=1\nDial type=1\n", "ATB1", "ATDT091W23;", "OK", "ATA", 1200},
        {"Bell=2\nDial type=5\n", "ATB0", "AT", "OK", "ATDT091W23", 20},
        {"Bell=3\n", "ATB1", "AT", "OK", "ATDP091W23", 20},
        {"Bell=-1\n", "ATB1", "AT", "OK", "ATDP091W23", 20},
    };
    // In these cases an even Bell gives the V21 command "ATB0", and an odd or negative one gives
    // C_Bell103. Bell 0 and 1 dial at entry 13 with a trailing ';' and answer with "ATA" at entry
    // 14. Bell 2, 3 and -1 send a bare "AT" at entry 13, with a 20 s timeout, and dial at entry 14
    // without ';'. Dial type 1 and 5 both give ATDT; with no Dial type the script uses ATDP.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Settings(std::string("[Communication]\n") + c.settings + "[Default modem]\nC_Bell103=ATB1\n");
        const ModemScripts s = Load();
        EXPECT_EQ(s.DialEntry(3).Command, c.modulation);
        EXPECT_EQ(s.DialEntry(13).Command, c.entry13);
        EXPECT_EQ(s.DialEntry(13).Answer, c.answer13);
        EXPECT_EQ(s.DialEntry(13).Timeout, c.timeout13);
        EXPECT_EQ(s.DialEntry(14).Command, c.entry14);
        EXPECT_EQ(s.DialEntry(14).Answer, "CONNECT");
        EXPECT_EQ(s.DialEntry(14).Timeout, 1200);
    }

    // Detect line tone=1 turns ATX0 into ATX4, and Speaker=1 turns ATM0 into ATM2. With no Bell
    // key, C_V21 supplies entry 3. Switch becomes entry 15, the escape, with a 25 s timeout, and
    // entry 16 hangs up.
    Settings("[Communication]\nDetect line tone=1\nSpeaker=1\nSwitch=~~~\n"
             "[Default modem]\nC_V21=ATB15\n");
    ModemScripts s = Load();
    const ModemScriptEntry expected[16] = {
        {"ATX4", "OK", 10}, {"ATM2", "OK", 10}, {"ATB15", "OK", 10},
        {"ATE0", "OK", 10}, {"ATE0", "OK", 10}, {"ATE0", "OK", 10}, {"ATE0", "OK", 10},
        {"ATE0", "OK", 10}, {"ATE0", "OK", 10}, {"ATE0", "OK", 10}, {"ATE0", "OK", 10},
        {"ATH1", "OK", 20}, {"ATDP091W23;", "OK", 1200}, {"ATA", "CONNECT", 1200},
        {"~~~", "OK", 25}, {"ATH0", "OK", 10},
    };
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(s.DialEntry(n).Command, expected[n - 1].Command) << n;
        EXPECT_EQ(s.DialEntry(n).Answer, expected[n - 1].Answer) << n;
        EXPECT_EQ(s.DialEntry(n).Timeout, expected[n - 1].Timeout) << n;
    }
    // The Switch key stays in the file as the test wrote it.
    EXPECT_EQ(SettingsFile().ReadString("Communication", "Switch", ""), "~~~");

    // an all-dots number dials the letter alone; the escape text defaults to "+++"
    std::memset(CfgImage + mm::PanelPhoneNumber, 0xAA, 8);
    Settings("");
    s = Load();
    EXPECT_EQ(s.DialEntry(13).Command, "ATDP;");
    EXPECT_EQ(s.DialEntry(15).Command, "+++");
    EXPECT_EQ(File().find("Switch"), std::string::npos) << "the escape text is not written back";
}

TEST_F(ModemScriptsTest, ASettingsFileThatCannotBeWrittenStillGivesTheScripts)
{
    // A plain file stands where the directory should be, so q_link.ini under it cannot be written.
    // The load still returns the built-in name, commands and dial script, and reports the path in
    // WriteError.
    TempWinDir::write(dir.file("plain"), "a file where the Windows directory should be");
    platform::IniFile ini(dir.file("plain/q_link.ini"));
    const ModemScripts s = LoadModemScripts(ini);
    EXPECT_EQ(s.WriteError, "Unable to write to " + dir.file("plain/q_link.ini"));
    EXPECT_EQ(s.ModemName, "Default modem");
    EXPECT_EQ(s.ModemCommandCount, 13);
    EXPECT_EQ(s.InitCommand(2).Command, "AT&F");
    EXPECT_EQ(s.DialEntry(3).Command, "ATB0");
}

} // namespace
