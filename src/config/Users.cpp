/*
 * Holds the nine user records in memory and moves them to and from the enciphered users file.
 * Loading reads a file of exactly 1440 bytes, deciphers each 160-byte record and accepts the set
 * only when every check value matches. Saving enciphers each record under a fresh random key,
 * writes through a temporary file, verifies it and then swaps it in. UserTable, LoginState and
 * CodedModeEnabled are shared with the dialogs: OpenUserDatabase runs first and sets the flag,
 * MatchPassword reads LoginState.password, and UpdateUserRecord reloads before each change.
 */
#include "config/Users.h"

#include "platform/AnsiText.h"
#include "platform/ReadFile.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

std::array<UserRecord, UserCount> UserTable;
LoginStateData LoginState;
bool CodedModeEnabled = false;

namespace {

constexpr std::size_t RecordBlocks = (UserRecordSize - ur::Enciphered) / 8;

// The record keeps its key words least significant byte first, the cipher
// reads them most significant byte first.
void ReverseKeyWords(UserRecord& record)
{
    for (int w = 0; w < 4; ++w)
        std::reverse(record.begin() + ur::RandomKey + 4 * w, record.begin() + ur::RandomKey + 4 * w + 4);
}

// Sums bytes 16..31 as little-endian 16-bit pairs and bytes 32..95 as big-endian pairs, and keeps
// the low 16 bits of that sum. It also adds bytes 16..95 modulo 256, and the fourth byte is the
// XOR of the other three. Example: with only byte 16 = 0x01 and byte 17 = 0x02 set, words is
// 0x0201 and bytes is 0x03, giving 02 01 03 00.
std::array<std::uint8_t, 4> CheckValue(const UserRecord& r)
{
    std::uint32_t words = 0;
    std::uint8_t bytes = 0;
    for (int i = ur::RandomKey; i < ur::Code; i += 2)
        words += std::uint32_t(r[i] | r[i + 1] << 8);
    for (int i = ur::Code; i < ur::CheckedEnd; i += 2)
        words += std::uint32_t(r[i] << 8 | r[i + 1]);
    for (int i = ur::RandomKey; i < ur::CheckedEnd; ++i)
        bytes = std::uint8_t(bytes + r[i]);
    const auto hi = std::uint8_t(words >> 8), lo = std::uint8_t(words);
    return {hi, lo, bytes, std::uint8_t(hi ^ lo ^ bytes)};
}

void SetField(UserRecord& record, int at, const UserField& field)
{
    std::copy(field.begin(), field.end(), record.begin() + at);
}

// The stored records of a file that has exactly the size of nine.
bool ReadUsersFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    return platform::ReadRegularFile(path, bytes, UsersFileSize) == platform::FileRead::Read
        && bytes.size() == UsersFileSize;
}

// The nine plain records of a stored file, when every one passes its check.
std::optional<std::array<UserRecord, UserCount>> DecodeUsers(const std::uint8_t* data, std::size_t size,
                                                             const CipherKey& fixedKey)
{
    if (size != UsersFileSize)
        return std::nullopt;
    std::array<UserRecord, UserCount> table;
    bool sound = true;
    for (int u = 0; u < UserCount; ++u) {
        std::memcpy(table[u].data(), data + UserRecordSize * u, UserRecordSize);
        DecryptUserRecord(table[u], fixedKey);
        // The check stands before && so that every record is deciphered and checked even after one
        // fails, while the result stays all-or-nothing.
        sound = UserRecordCheck(table[u], false) && sound;
    }
    if (!sound)
        return std::nullopt;
    return table;
}

} // namespace

std::string UsersFilePath(const std::string& dataDir) { return dataDir + "/q_link.use"; }

UserField MakeField(const std::string& ansi)
{
    UserField field{};
    // Longer text is cut at 16 bytes and shorter text is zero-padded, so "abc" gives three bytes
    // and 13 zeros. An empty string gives an all-zero field, which MatchPassword and the
    // administration treat as no password.
    std::memcpy(field.data(), ansi.data(), std::min(ansi.size(), field.size()));
    return field;
}

std::string FieldText(const std::uint8_t* field, std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        if (field[i] != 0)
            text += char(field[i]);
    return text;
}

bool UserRecordCheck(UserRecord& record, bool store)
{
    const auto check = CheckValue(record);
    if (store)
        std::copy(check.begin(), check.end(), record.begin() + ur::Check);
    return std::equal(check.begin(), check.end(), record.begin() + ur::Check);
}

void StoreVolumeSerial(UserRecord& record, std::uint32_t serial)
{
    WriteBigEndian(record.data() + ur::Serial, serial);
}

std::uint32_t LoadVolumeSerial(const UserRecord& record)
{
    return ReadBigEndian(record.data() + ur::Serial);
}

UserRecord EncryptUserRecord(const UserRecord& plain, const CipherKey& fixedKey,
                             const KeyWords& randomKey)
{
    UserRecord stored = plain;
    // Key words are written big-endian, flipped to little-endian for the check value, flipped back
    // to big-endian while the cipher runs over bytes 16..159, and flipped once more so the stored
    // record keeps them reversed.
    for (int w = 0; w < 4; ++w)
        WriteBigEndian(stored.data() + ur::RandomKey + 4 * w, randomKey[w]);
    ReverseKeyWords(stored); // the plain record's order, which the check value reads
    UserRecordCheck(stored, true);
    ReverseKeyWords(stored);
    EncipherObject(stored.data() + ur::Enciphered, RecordBlocks, fixedKey, randomKey);
    ReverseKeyWords(stored);
    return stored;
}

void DecryptUserRecord(UserRecord& record, const CipherKey& fixedKey)
{
    ReverseKeyWords(record);
    DecipherObject(record.data() + ur::Enciphered, RecordBlocks, fixedKey);
    ReverseKeyWords(record);
}

bool LoadUsersBytes(const std::uint8_t* data, std::size_t size, const CipherKey& fixedKey)
{
    const auto table = DecodeUsers(data, size, fixedKey);
    if (table)
        UserTable = *table;
    return table.has_value();
}

bool LoadUsersFile(const std::string& path, const CipherKey& fixedKey)
{
    std::vector<std::uint8_t> bytes;
    return ReadUsersFile(path, bytes) && LoadUsersBytes(bytes.data(), bytes.size(), fixedKey);
}

bool SaveUsersFile(const std::string& path, const CipherKey& fixedKey)
{
    std::vector<std::uint8_t> file(UsersFileSize);
    for (int u = 0; u < UserCount; ++u) {
        const UserRecord stored = EncryptUserRecord(UserTable[u], fixedKey, MakeRandomKey());
        std::memcpy(file.data() + UserRecordSize * u, stored.data(), UserRecordSize);
    }

    // The file is read back before it replaces the old one, so that memory takes
    // the new records exactly when the disk does.
    std::optional<std::array<UserRecord, UserCount>> saved;
    const auto verify = [&](const std::string& temporary) {
        std::vector<std::uint8_t> back;
        if (!ReadUsersFile(temporary, back))
            return false;
        for (int u = 0; u < UserCount; ++u) {
            // Compares bytes 16..159 of each record with what was written; the check value in
            // bytes 0..3 is then tested by DecodeUsers on the deciphered records.
            const std::size_t from = UserRecordSize * u + ur::Enciphered, to = UserRecordSize * (u + 1);
            if (!std::equal(file.begin() + from, file.begin() + to, back.begin() + from))
                return false;
        }
        saved = DecodeUsers(back.data(), back.size(), fixedKey);
        return saved.has_value();
    };
    if (!platform::ReplaceFile(path, file.data(), file.size(), platform::NewFile::Private, verify))
        return false;
    // ReplaceFile reports success only after verify passed, so saved holds the nine records
    // exactly as read back from disk.
    UserTable = *saved;
    return true;
}

void ResetUserTable(std::uint32_t serial, const DefaultPasswords& defaults)
{
    // Every record starts all zero, so users 2..8 have no password and no hint. No check value is
    // set here, because SaveUsersFile computes it while enciphering.
    for (auto& record : UserTable)
        record.fill(0);
    StoreVolumeSerial(UserTable[0], serial);
    const UserField administrator = MakeField(platform::AnsiFromUtf8(defaults.administrator));
    SetField(UserTable[0], ur::Code, administrator);
    SetField(UserTable[0], ur::Password, administrator);
    SetField(UserTable[1], ur::Password, MakeField(platform::AnsiFromUtf8(defaults.user1)));
}

bool MatchPassword()
{
    LoginState.user = -1;
    const auto& entry = LoginState.password;
    // An all-zero entry is tried only against record 0, so it logs in the administrator only while
    // his password field is all zero. Otherwise all 16 bytes, padding included, must match, and
    // the lowest-numbered record wins when passwords repeat.
    const bool empty = std::all_of(entry.begin(), entry.end(), [](std::uint8_t b) { return b == 0; });
    for (int u = 0; u < UserCount; ++u) {
        if (u > 0 && empty)
            break;
        if (std::equal(entry.begin(), entry.end(), UserTable[u].begin() + ur::Password)) {
            LoginState.user = u;
            return true;
        }
    }
    return false;
}

UserDatabase OpenUserDatabase(const std::string& path, std::optional<std::uint32_t> serial,
                              const CipherKey& fixedKey, const DefaultPasswords& defaults)
{
    CodedModeEnabled = false;
    LoginState.user = -1;
    platform::RemoveStaleTemporaries(path);
    if (!serial)
        return UserDatabase::NoSerial;
    // A file that is missing, fails its checks or carries another serial is handled alike: the
    // table is reset to the defaults and the file is overwritten.
    if (LoadUsersFile(path, fixedKey) && LoadVolumeSerial(UserTable[0]) == *serial) {
        CodedModeEnabled = true;
        return UserDatabase::Usable;
    }
    ResetUserTable(*serial, defaults);
    if (!SaveUsersFile(path, fixedKey))
        return UserDatabase::CreateFailed;
    CodedModeEnabled = true;
    return UserDatabase::Created;
}

UserUpdate UpdateUserRecord(const std::string& path, const CipherKey& fixedKey, int user,
                            const UserField& password, const UserField& hint)
{
    // Reloading first puts the change on top of what the disk holds; when the reload fails,
    // UserTable is left untouched.
    if (!LoadUsersFile(path, fixedKey))
        return UserUpdate::ReloadFailed;
    // memory keeps matching the file when the save fails: coded files saved
    // afterwards must carry the administrator code the file holds
    const auto asReloaded = UserTable;
    // user must lie in 0..8 and is not checked here; the administration dialog clamps its choice
    // to that range.
    UserRecord& record = UserTable[user];
    if (user == 0)
        SetField(record, ur::Code, password);
    SetField(record, ur::Password, password);
    SetField(record, ur::Hint, hint);
    if (SaveUsersFile(path, fixedKey))
        return UserUpdate::Saved;
    UserTable = asReloaded;
    return UserUpdate::SaveFailed;
}
