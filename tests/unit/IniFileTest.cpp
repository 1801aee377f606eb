/*
 * Exercises platform::IniFile against real files in a per-test TempWinDir, comparing the file's
 * bytes with TempWinDir::read after writes. The tests pin down lookup rules, value parsing, which
 * bytes a write changes, and how writes fail. A refused write throws EIniFileException with
 * "Unable to write to " plus the path, and leaves whatever held the path in place. AsAnotherUser
 * runs a body under another account so that permission bits apply.
 */
#include "platform/IniFile.h"
#include "support/AsAnotherUser.h"
#include "support/HangGuard.h"
#include "support/RewriteCounter.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

using platform::IniFile;

TEST(IniFile, ReadsNamesWithoutRegardToCaseAndFirstMatchWins)
{
    TempWinDir dir;
    const auto path = dir.file("x.ini");
    TempWinDir::write(path,
                      "[Communication]\r\nlocal = 3\r\nLOCAL=4\r\n"
                      "[communication]\r\nModem=5\r\n");
    IniFile ini(path);
    // Section and key match regardless of case, and the first "local" line gives 3, not the 4 of
    // the later LOCAL.
    EXPECT_EQ(ini.ReadInteger("COMMUNICATION", "Local", -1), 3);
    // only the first section of a name is read
    EXPECT_EQ(ini.ReadInteger("Communication", "Modem", -1), -1);
    EXPECT_EQ(ini.ReadString("Other", "Local", "none"), "none");
}

// A section is written as "[name]" whatever the name holds, and found again
// under that name.
TEST(IniFile, ASectionsNameRunsToTheLastBracketOfItsLine)
{
    TempWinDir dir;
    const auto path = dir.file("x.ini");
    TempWinDir::write(path, "[Foo]Bar]\nk=1\n[ A]B ] \nk=2\n");
    IniFile ini(path);
    // The name runs from the first "[" to the last "]" of the line, so "[Foo]Bar]" names Foo]Bar
    // and "[ A]B ] " names A]B with its spaces dropped.
    EXPECT_EQ(ini.ReadString("Foo]Bar", "k", "none"), "1");
    EXPECT_EQ(ini.ReadString("Foo", "k", "none"), "none");
    EXPECT_EQ(ini.ReadString("A]B", "k", "none"), "2");
    ini.WriteString("Foo]Bar", "k", "3");
    ini.WriteString("x]]", "k", "4");
    EXPECT_EQ(IniFile(path).ReadString("x]]", "k", "none"), "4");
    // The other lines stay as they were, and the new section is appended as "[x]]]", which reads
    // back as x]] by the last-bracket rule.
    EXPECT_EQ(TempWinDir::read(path), "[Foo]Bar]\nk=3\n[ A]B ] \nk=2\n[x]]]\nk=4\n");
}

TEST(IniFile, IntegersAndBooleans)
{
    TempWinDir dir;
    const auto path = dir.file("x.ini");
    TempWinDir::write(path, "[s]\na=12\nb=-7\nc=1x\nd=\ne=99999999999\nf=5\ng=0\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("s", "a", 0), 12);
    EXPECT_EQ(ini.ReadInteger("s", "b", 0), -7);
    // A value that is not wholly an integer, is empty, or is out of int range gives the default:
    // "1x", "" and 99999999999 all yield 42.
    EXPECT_EQ(ini.ReadInteger("s", "c", 42), 42);
    EXPECT_EQ(ini.ReadInteger("s", "d", 42), 42);
    EXPECT_EQ(ini.ReadInteger("s", "e", 42), 42);
    // Any nonzero integer reads as true and 0 as false.
    EXPECT_TRUE(ini.ReadBool("s", "f", false));
    EXPECT_FALSE(ini.ReadBool("s", "g", true));
    EXPECT_TRUE(ini.ReadBool("s", "missing", true));
}

TEST(IniFile, WriteChangesOnlyItsOwnLine)
{
    TempWinDir dir;
    const auto path = dir.file("x.ini");
    const std::string junk("junk without equals\r\n; comment\r\nbad\0line=1\r\n", 44);
    TempWinDir::write(path, "[Communication]\r\n" + junk + "Local=3\r\nLocal=9\r\nDir=/a\r\n[Next]\r\nx=1");
    IniFile ini(path);
    // Only the first Local line is replaced, keeping its key's own case and its CRLF; the junk,
    // comment and NUL-bearing lines pass through unchanged.
    ini.WriteInteger("Communication", "LOCAL", -1);
    ini.WriteString("Communication", "Switch", "+++");
    ini.WriteString("New", "k", "v");
    // The new key goes after its section's last line, before [Next]; the unterminated "x=1" gains
    // a CRLF when "[New]" is appended, so new lines take the file's CRLF ending.
    EXPECT_EQ(TempWinDir::read(path),
              "[Communication]\r\n" + junk + "Local=-1\r\nLocal=9\r\nDir=/a\r\nSwitch=+++\r\n[Next]\r\nx=1\r\n"
              "[New]\r\nk=v\r\n");
}

TEST(IniFile, LinesWithZeroBytesAndOverlongValuesAreNotRead)
{
    TempWinDir dir;
    const auto path = dir.file("x.ini");
    // The length 12 keeps the NUL after "a=1"; the b value is 100 KiB of digits.
    TempWinDir::write(path, std::string("[s]\na=1\0\nb=", 12) + std::string(100 * 1024, '7') + "\nc=x\n");
    IniFile ini(path);
    // A line holding a zero byte, or a value that long, reads as absent, yet the line after it
    // still reads.
    EXPECT_EQ(ini.ReadString("s", "a", "default"), "default");
    EXPECT_EQ(ini.ReadString("s", "b", "default"), "default");
    EXPECT_EQ(ini.ReadString("s", "c", "default"), "x");
}

TEST(IniFile, MissingFileIsCreatedWithItsFolder)
{
    TempWinDir dir;
    const auto path = dir.file("sub/q_link.ini");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Communication", "Dir", "d"), "d");
    ini.WriteString("Communication", "Dir", "/x");
    // A file made from nothing gets LF line ends.
    EXPECT_EQ(TempWinDir::read(path), "[Communication]\nDir=/x\n");
}

TEST(IniFile, FileInAPlaceThatCannotHoldOneRaises)
{
    TempWinDir dir;
    TempWinDir::write(dir.file("plain"), "not a folder");
    const auto path = dir.file("plain/x.ini");
    IniFile ini(path);
    // A read through a path under a plain file gives the default rather than an error; only the
    // write raises.
    EXPECT_EQ(ini.ReadInteger("s", "a", 5), 5);
    try {
        ini.WriteInteger("s", "a", 2);
        FAIL() << "no error raised";
    } catch (const platform::EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

// The folder is one inside the Windows directory, which is opened to the
// account that writes.
TEST(IniFile, ReadOnlyFolderRaisesAndKeepsTheOldFile)
{
    TempWinDir dir;
    const auto folder = dir.file("read-only");
    const auto path = folder + "/x.ini";
    mkdir(folder.c_str(), 0755);
    TempWinDir::write(path, "[s]\na=1\n");
    chmod(folder.c_str(), 0555);
    AsAnotherUser(dir, [&] {
        IniFile ini(path);
        try {
            ini.WriteInteger("s", "a", 2);
            FAIL() << "no error raised";
        } catch (const platform::EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
    });
    // Write permission comes back so that the check below can run and TempWinDir can remove the
    // folder's contents.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(TempWinDir::read(path), "[s]\na=1\n");
}

namespace {

// Runs write and expects EIniFileException naming the ini's own FileName; if nothing is raised it
// records a non-fatal failure, so the caller's checks still run.
void ExpectUnableToWrite(IniFile& ini, const std::function<void()>& write)
{
    try {
        write();
        ADD_FAILURE() << "no error raised";
    } catch (const platform::EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + ini.FileName());
    }
}

} // namespace

// Something in the file's place that is no file: it reads as empty at once,
// and a write leaves it there and says so.
TEST(IniFile, NoFileInItsPlaceReadsAsEmptyAndIsNeverWrittenOver)
{
    struct Case {
        const char* name;
        int (*make)(const char* path, mode_t mode);
        bool (*stillThere)(mode_t mode);
    } cases[] = {
        {"folder", mkdir, [](mode_t m) { return S_ISDIR(m); }},
        {"FIFO", mkfifo, [](mode_t m) { return S_ISFIFO(m); }},
    };
    for (const auto& c : cases) {
        TempWinDir dir;
        const auto path = dir.file("q_link.ini");
        ASSERT_EQ(c.make(path.c_str(), 0755), 0) << c.name;
        // The guard is set before the IniFile is made, since a FIFO opened for reading blocks
        // until a writer opens it.
        HangGuard guard;
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Communication", "Local", 5), 5) << c.name;
        ExpectUnableToWrite(ini, [&] { ini.WriteInteger("Communication", "Local", 2); });
        struct stat st {};
        EXPECT_TRUE(lstat(path.c_str(), &st) == 0 && c.stillThere(st.st_mode)) << c.name;
    }
}

// A file that exists but cannot be read keeps every line: the write that
// would have replaced it with one key is refused.
TEST(IniFile, UnreadableFileIsNotWrittenOver)
{
    TempWinDir dir;
    const auto path = dir.file("q_link.ini");
    const std::string lines = "[Communication]\nLocal=3\n[Access]\nAdministrator password=tajne\n";
    TempWinDir::write(path, lines);
    chmod(path.c_str(), 0);
    AsAnotherUser(dir, [&] {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Communication", "Local", -1), -1);
        ExpectUnableToWrite(ini, [&] { ini.WriteInteger("Communication", "Local", 4); });
    });
    chmod(path.c_str(), 0644);
    EXPECT_EQ(TempWinDir::read(path), lines);
}

// Held writes go into the file in one rewrite, on top of what it holds then:
// a key that another writer added since the batch read the file stays.
TEST(IniFile, HeldWritesAreOneRewriteOfTheFileAsItIsThen)
{
    TempWinDir dir;
    const auto path = dir.file("q_link.ini");
    TempWinDir::write(path, "[s]\na=1\n");
    IniFile batch(path);
    batch.HoldWrites();
    batch.WriteInteger("s", "a", 2);
    batch.WriteString("t", "b", "x");
    EXPECT_EQ(batch.ReadInteger("s", "a", 0), 2) << "a batch reads its own writes";
    EXPECT_EQ(TempWinDir::read(path), "[s]\na=1\n") << "nothing written before UpdateFile";

    IniFile other(path);
    // A second object writes c=3 straight into the file while the batch still holds its changes.
    other.WriteString("s", "c", "3");

    RewriteCounter rewrites(dir.path());
    batch.UpdateFile();
    batch.UpdateFile(); // nothing waits: no rewrite
    EXPECT_EQ(rewrites.of("q_link.ini"), 1);
    // The file holds the batch's a=2 and new [t] section together with the c=3 that the other
    // writer added.
    EXPECT_EQ(TempWinDir::read(path), "[s]\na=2\nc=3\n[t]\nb=x\n");
}
