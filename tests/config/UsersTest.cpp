/*
 * Tests the user database: nine fixed-size records, each with a check value, a random key and
 * enciphered fields, held in UserTable and saved to or loaded from one file. The Users fixture
 * clears UserTable, LoginState and CodedModeEnabled before each test, so every case starts from an
 * empty table with coded mode off. SaveKnownDatabase builds a table through ResetUserTable and
 * SetText and writes it with SaveUsersFile. Most tests then damage, reload or update that file.
 * Login goes through LoginState.password and MatchPassword, the same path a typed entry takes.
 */
#include "ConfigFixtures.h"

#include "config/Users.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using fixture::Fixed;

namespace {

// Passwords for records 0 and 1, as the file OpenUserDatabase creates shows.
const DefaultPasswords Defaults{"pelto", "wuzy"};
// Serial the database is bound to; a different one makes OpenUserDatabase replace the file.
constexpr std::uint32_t Serial = 0x4C399790;

// Clears the whole field at offset `at` before copying, so a shorter text leaves no tail of an
// older one; the text is copied without a terminator.
void SetText(UserRecord& r, int at, const std::string& text)
{
    std::fill(r.begin() + at, r.begin() + at + ur::FieldSize, 0);
    std::memcpy(r.data() + at, text.data(), text.size());
}

// What a record says, without its check value and random key.
std::vector<std::uint8_t> Content(const UserRecord& r) { return {r.begin() + ur::Code, r.end()}; }

class Users : public ::testing::Test {
protected:
    // The table, login state and coded-mode flag are shared by the code under test, so anything
    // left over would carry into the next test.
    void SetUp() override
    {
        UserTable = {};
        LoginState = {};
        CodedModeEnabled = false;
    }

    // A database as an installer would have it: defaults, a hint, user 2 set.
    void SaveKnownDatabase()
    {
        // ResetUserTable writes the defaults and stamps Serial into record 0, where the save test
        // reads it back.
        ResetUserTable(Serial, Defaults);
        SetText(UserTable[0], ur::Hint, "kvet");
        SetText(UserTable[2], ur::Password, "druhy");
        // Sixteen characters fill the hint to its end, with no terminating zero.
        SetText(UserTable[8], ur::Hint, "posledny hint!!!");
        ASSERT_TRUE(SaveUsersFile(path, Fixed));
    }

    // Puts the entry where a typed password goes and reports whether MatchPassword found a record;
    // the matched user lands in LoginState.user.
    bool Login(const std::string& entry)
    {
        LoginState.password = MakeField(entry);
        return MatchPassword();
    }

    // Each fixture gets its own temporary folder, so path names a users file no other test sees.
    TempWinDir dir;
    std::string path = UsersFilePath(dir.path());
};

} // namespace

// The check reads key bytes as words low byte first, the text fields as words high byte first, and
// the serial stored high byte first at byte 80.
TEST_F(Users, CheckValueCoversBytes16To95)
{
    UserRecord r{};
    const std::uint8_t key[4] = {1, 2, 3, 4};
    std::memcpy(r.data() + 16, key, 4);
    SetText(r, ur::Code, "pelto");
    StoreVolumeSerial(r, 0x12345678);
    // Set before the check is computed, yet the word sum below leaves it out.
    r[ur::Hint] = 0xFF;
    // words: 0x0201 + 0x0403 (low byte first) + 0x7065 "pe" + 0x6C74 "lt" + 0x6F00 "o" +
    // 0x1234 + 0x5678 (high byte first) = 0x1BA89; bytes: 0x342
    EXPECT_TRUE(UserRecordCheck(r, true));
    // Bytes 0 and 1 keep the low 16 bits of the word sum: 0x1BA89 gives 0xBA, 0x89 with the carry
    // dropped. Byte 2 is the low byte of the byte sum 0x342, and byte 3 is the XOR of the three.
    EXPECT_EQ(r[0], 0xBA);
    EXPECT_EQ(r[1], 0x89);
    EXPECT_EQ(r[2], 0x42);
    EXPECT_EQ(r[3], 0xBA ^ 0x89 ^ 0x42);
    EXPECT_EQ(LoadVolumeSerial(r), 0x12345678u);
    EXPECT_EQ(r[80], 0x12);

    // Called with false, the check only verifies: a changed hint byte still passes, while a
    // changed byte 95 fails.
    r[ur::Hint + 3] = 'x';
    EXPECT_TRUE(UserRecordCheck(r, false)) << "the hint is not covered";
    r[95] = 1;
    EXPECT_FALSE(UserRecordCheck(r, false));
}

// Encryption copies bytes 0 to 15 as they are, with the check computed over the record with the
// key in place. The key words are enciphered with the fields, but each 4-byte word is stored back
// to front.
TEST_F(Users, StoredRecordsKeepTheirKeyWordsReversed)
{
    UserRecord plain{};
    SetText(plain, ur::Password, "wuzy");
    plain[7] = 0x77; // bytes 4..15 are no business of the cipher
    const KeyWords key{0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00};
    UserRecord stored = EncryptUserRecord(plain, Fixed, key);

    UserRecord withKey = plain;
    // The key words written low byte first, the order UserRecordCheck reads them in, so the check
    // in withKey is the one EncryptUserRecord stored.
    const std::uint8_t keyBytes[16] = {0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55,
                                       0xCC, 0xBB, 0xAA, 0x99, 0x00, 0xFF, 0xEE, 0xDD};
    std::memcpy(withKey.data() + 16, keyBytes, 16);
    UserRecordCheck(withKey, true);
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 16, withKey.begin()));

    // The key words high byte first, enciphered as one block. Stored bytes 16 to 19 hold the first
    // four cipher bytes reversed, and bytes 20 to 23 the next four.
    std::uint8_t block0[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    EncipherBlock(block0, Fixed);
    EXPECT_TRUE(std::equal(stored.begin() + 16, stored.begin() + 20, std::make_reverse_iterator(block0 + 4)));
    EXPECT_TRUE(std::equal(stored.begin() + 20, stored.begin() + 24, std::make_reverse_iterator(block0 + 8)));

    // Deciphering the stored bytes as they lie skips the word turn, so the recovered key no longer
    // fits the check.
    UserRecord naive = stored;
    DecipherObject(naive.data() + 16, 18, Fixed);
    EXPECT_FALSE(UserRecordCheck(naive, false)) << "read without reversing, the key is wrong";

    // DecryptUserRecord turns the words back before deciphering, giving back the record with its
    // check.
    DecryptUserRecord(stored, Fixed);
    EXPECT_TRUE(UserRecordCheck(stored, false));
    EXPECT_EQ(stored, withKey);
}

// Each save draws new keys, so two saves differ byte for byte. Yet every record's content from
// ur::Code on loads back the same, as does the serial in record 0.
TEST_F(Users, SaveWritesNineFreshlyKeyedRecordsThatLoadBack)
{
    SaveKnownDatabase();
    const auto table = UserTable;
    const std::string first = TempWinDir::read(path);
    // UsersFileSize is 1440 bytes: the damage test refuses both 1439 and 1441.
    EXPECT_EQ(first.size(), UsersFileSize);
    ASSERT_TRUE(SaveUsersFile(path, Fixed));
    EXPECT_NE(TempWinDir::read(path), first) << "every save draws new keys";

    UserTable = {};
    ASSERT_TRUE(LoadUsersFile(path, Fixed));
    for (int u = 0; u < UserCount; ++u)
        EXPECT_EQ(Content(UserTable[u]), Content(table[u])) << "record " << u;
    EXPECT_EQ(LoadVolumeSerial(UserTable[0]), Serial);
}

// A bad last record leaves the table untouched, so the load copies nothing into UserTable until
// the size and all nine checks have passed.
TEST_F(Users, DamagedFilesAreRefusedAndLeaveTheTableAsItWas)
{
    SaveKnownDatabase();
    const std::string good = TempWinDir::read(path);
    // Start of the last record. Its bytes 16, 50 and 95, like byte 40 of the first record, lie
    // inside the checked range 16 to 95.
    const std::size_t last = 8 * UserRecordSize;
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto changed = [&](std::size_t at) {
        std::string bytes = good;
        // A single flipped low bit is enough to be caught.
        bytes[at] = char(bytes[at] ^ 0x01);
        return bytes;
    };
    for (const Case& c : {Case{"1441 bytes", good + '\0'}, Case{"1439 bytes", good.substr(0, 1439)},
                          Case{"key word", changed(last + 16)}, Case{"password", changed(last + 50)},
                          Case{"byte 95", changed(last + 95)}, Case{"first record", changed(40)}}) {
        TempWinDir::write(path, c.bytes);
        UserTable = {};
        // A marker byte, so a load that cleared or partly filled the table would show in the
        // comparison below.
        UserTable[3][100] = 0xAB;
        const auto before = UserTable;
        EXPECT_FALSE(LoadUsersFile(path, Fixed)) << c.what;
        EXPECT_EQ(UserTable, before) << c.what;
    }
    // A missing file is refused in the same way.
    EXPECT_FALSE(LoadUsersFile(dir.file("nothing.use"), Fixed));
}

// The hint lies past byte 95, outside the check, so a flipped bit there still loads; deciphering
// then garbles only the bytes around it.
TEST_F(Users, AChangedHintByteGarblesOnlyThatHint)
{
    SaveKnownDatabase();
    const auto table = UserTable;
    std::string bytes = TempWinDir::read(path);
    // Byte 100 of the last record lies inside its hint; bit 0x20 is flipped.
    bytes[8 * UserRecordSize + 100] ^= 0x20;
    TempWinDir::write(path, bytes);
    ASSERT_TRUE(LoadUsersFile(path, Fixed));
    for (int u = 0; u < 8; ++u)
        EXPECT_EQ(Content(UserTable[u]), Content(table[u]));
    EXPECT_NE(Content(UserTable[8]), Content(table[8]));
    // Bytes 32 to 95 and 112 on must survive; only 96 to 111, the span holding byte 100, may
    // differ.
    EXPECT_TRUE(std::equal(UserTable[8].begin() + 32, UserTable[8].begin() + 96, table[8].begin() + 32));
    EXPECT_TRUE(std::equal(UserTable[8].begin() + 112, UserTable[8].end(), table[8].begin() + 112))
        << "only the cipher block of the hint that held the byte";
}

// OpenUserDatabase decides from the serial and the file. No serial gives NoSerial and no file. A
// missing file, one from another serial or one of the wrong size is replaced by defaults
// (Created). A matching file is loaded (Usable).
TEST_F(Users, OpeningTheDatabase)
{
    // With std::nullopt as serial, the call neither writes a file nor turns coded mode on.
    EXPECT_EQ(OpenUserDatabase(path, std::nullopt, Fixed, Defaults), UserDatabase::NoSerial);
    EXPECT_FALSE(CodedModeEnabled);
    EXPECT_EQ(TempWinDir::read(path), "") << "no fixed disk, no file";

    EXPECT_EQ(OpenUserDatabase(path, Serial, Fixed, Defaults), UserDatabase::Created);
    EXPECT_TRUE(CodedModeEnabled);
    EXPECT_EQ(TempWinDir::read(path).size(), UsersFileSize);
    // A created table makes record 0 the administrator, with both code and password set to the
    // first default. Record 1 gets the second default, and records 2 on are empty.
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Code), "pelto");
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Password), "pelto");
    EXPECT_EQ(FieldText(UserTable[1].data() + ur::Password), "wuzy");
    for (int u = 2; u < UserCount; ++u)
        EXPECT_EQ(FieldText(UserTable[u].data() + ur::Password), "") << u;

    SetText(UserTable[4], ur::Password, "stvrty");
    ASSERT_TRUE(SaveUsersFile(path, Fixed));
    // A login left over from before must be cleared by the open.
    LoginState.user = 4;
    EXPECT_EQ(OpenUserDatabase(path, Serial, Fixed, Defaults), UserDatabase::Usable);
    EXPECT_EQ(LoginState.user, -1) << "every log-in starts with nobody";
    EXPECT_EQ(FieldText(UserTable[4].data() + ur::Password), "stvrty");

    // the file copied to another PC
    EXPECT_EQ(OpenUserDatabase(path, Serial + 1, Fixed, Defaults), UserDatabase::Created);
    // A serial other than the one in record 0 throws away the file's users and writes defaults
    // under the new serial.
    EXPECT_EQ(FieldText(UserTable[4].data() + ur::Password), "");
    EXPECT_EQ(LoadVolumeSerial(UserTable[0]), Serial + 1);

    // One byte too many is treated like a damaged file: the file is recreated rather than refused.
    TempWinDir::write(path, TempWinDir::read(path) + "x");
    EXPECT_EQ(OpenUserDatabase(path, Serial + 1, Fixed, Defaults), UserDatabase::Created);

    const std::string nowhere = UsersFilePath(dir.file("no such folder"));
    // No file can be written into a missing folder, so the open reports CreateFailed and coded
    // mode stays off.
    EXPECT_EQ(OpenUserDatabase(nowhere, Serial, Fixed, Defaults), UserDatabase::CreateFailed);
    EXPECT_FALSE(CodedModeEnabled);
}

TEST_F(Users, DefaultPasswordsAreStoredInTheFilesCodePage)
{
    // The defaults come in as UTF-8. The stored field holds é as the single byte 0xE9, and keeps
    // only the first 16 bytes of the 19-character second password.
    ASSERT_EQ(OpenUserDatabase(path, Serial, Fixed, {"tajné", "0123456789abcdefXYZ"}), UserDatabase::Created);
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Password), "tajn\xE9");
    EXPECT_EQ(FieldText(UserTable[1].data() + ur::Password), "0123456789abcdef") << "16 bytes at most";
    // Login compares stored bytes, so the entry must be in that same single-byte form.
    EXPECT_TRUE(Login("tajn\xE9"));
}

// MatchPassword scans records from 0 upward and takes the first exact byte match: "same" finds 2
// before 3, and "pelto" finds 0 before 5. Case and length must match too.
TEST_F(Users, PasswordsMatchByteForByteLowestRecordFirst)
{
    ResetUserTable(Serial, Defaults);
    SetText(UserTable[2], ur::Password, "same");
    SetText(UserTable[3], ur::Password, "same");
    SetText(UserTable[5], ur::Password, "pelto");
    SetText(UserTable[6], ur::Password, "0123456789abcdef");
    struct Case {
        std::string entry;
        int user;
    };
    // Records 4, 7 and 8 keep empty passwords, yet the empty entry matches none of them.
    for (const Case& c : {Case{"pelto", 0}, Case{"wuzy", 1}, Case{"same", 2}, Case{"0123456789abcdef", 6},
                          Case{"PELTO", -1}, Case{"Wuzy", -1}, Case{"pelt", -1}, Case{"peltoo", -1},
                          Case{"", -1}}) {
        // Preset to a real user, so a failed match is seen to reset it to -1.
        LoginState.user = 7;
        EXPECT_EQ(Login(c.entry), c.user >= 0) << c.entry;
        EXPECT_EQ(LoginState.user, c.user) << c.entry;
    }
    SetText(UserTable[0], ur::Password, "");
    EXPECT_TRUE(Login(""));
    EXPECT_EQ(LoginState.user, 0) << "an empty entry is the administrator's when his password is empty";
}

// UpdateUserRecord reloads the file, changes one record's password and hint, then saves.
TEST_F(Users, AdministrationChangesOneRecordOnTopOfTheFile)
{
    SaveKnownDatabase();
    // Changed in memory only; the reload at the start of the update drops it.
    SetText(UserTable[1], ur::Password, "only in memory");

    ASSERT_EQ(UpdateUserRecord(path, Fixed, 3, MakeField(""), MakeField("bez hesla")), UserUpdate::Saved);
    UserTable = {};
    ASSERT_TRUE(LoadUsersFile(path, Fixed));
    EXPECT_EQ(FieldText(UserTable[1].data() + ur::Password), "wuzy") << "the file is the base, not memory";
    EXPECT_EQ(FieldText(UserTable[3].data() + ur::Hint), "bez hesla");
    // Record 3 now has an empty password, yet an empty entry still fails: only record 0 can match
    // one.
    EXPECT_FALSE(Login(""));

    // Updating record 0 also writes the new password into ur::Code.
    ASSERT_EQ(UpdateUserRecord(path, Fixed, 0, MakeField("nove"), MakeField("")), UserUpdate::Saved);
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Code), "nove") << "his password is the administrator code";
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Password), "nove");
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Hint), "");

    ASSERT_EQ(UpdateUserRecord(path, Fixed, 2, MakeField("abc"), MakeField("")), UserUpdate::Saved);
    EXPECT_EQ(FieldText(UserTable[0].data() + ur::Code), "nove") << "a user's change leaves the code alone";

    TempWinDir::write(path, "short");
    const auto before = UserTable;
    // A file that fails to load stops the update before the table or the file changes.
    EXPECT_EQ(UpdateUserRecord(path, Fixed, 2, MakeField("x"), MakeField("")), UserUpdate::ReloadFailed);
    EXPECT_EQ(UserTable, before);
    EXPECT_EQ(TempWinDir::read(path), "short");
}
