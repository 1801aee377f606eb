#pragma once

#include "config/AccessSettings.h"
#include "config/Cipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The PC's own user database: an administrator (record 0) and users 1..8, each
// with a password and a hint, kept enciphered in "q_link.use" in the data
// directory and bound to the volume serial of the Windows directory's disk.
// Passwords, codes and hints are Windows-1250 bytes, compared byte for byte.

constexpr int UserCount = 9;
constexpr std::size_t UserRecordSize = 160;
constexpr std::size_t UsersFileSize = UserCount * UserRecordSize;

// Where each field of a record lives (plain form).
namespace ur {
constexpr int Check = 0;      // 4 bytes, see UserRecordCheck
constexpr int RandomKey = 16; // four words, each least significant byte first
constexpr int Code = 32;      // record 0: the administrator code that coded files carry
constexpr int Password = 48;
constexpr int HwKey = 64;     // record 0: "HW-Kľúč" code, only carried
constexpr int Serial = 80;    // record 0: volume serial, big-endian
constexpr int Media = 84;     // record 0: "Média" code, only carried
constexpr int Hint = 96;
constexpr int FieldSize = 16; // code, password, HW key and hint
constexpr int MediaSize = 4;
constexpr int CheckedEnd = 96; // the check value covers 16..95
constexpr int Enciphered = 16; // bytes 16..159 are enciphered in the file
} // namespace ur

using UserRecord = std::array<std::uint8_t, UserRecordSize>;
using UserField = std::array<std::uint8_t, ur::FieldSize>; // a password, code or hint

extern std::array<UserRecord, UserCount> UserTable;

struct LoginStateData {
    int user = -1;       // -1 nobody, 0 administrator, 1..8 a user
    UserField password{}; // the entry of the last password question
};
extern LoginStateData LoginState;

// Set only by a successful log-in: saves are coded and coded files can be opened.
extern bool CodedModeEnabled;

std::string UsersFilePath(const std::string& dataDir);

// A text as a field: its first 16 bytes, zero-padded; and back: the non-zero
// bytes of a field in order.
UserField MakeField(const std::string& ansi);
std::string FieldText(const std::uint8_t* field, std::size_t size = ur::FieldSize);

// Computes the check value of a plain record; with store writes it into bytes
// 0..3. True when bytes 0..3 hold it.
bool UserRecordCheck(UserRecord& record, bool store);

void StoreVolumeSerial(UserRecord& record, std::uint32_t serial);
std::uint32_t LoadVolumeSerial(const UserRecord& record);

// The stored form of a plain record under a new random key, with a new check
// value; and back. The stored key words keep their bytes reversed.
UserRecord EncryptUserRecord(const UserRecord& plain, const CipherKey& fixedKey,
                             const KeyWords& randomKey);
void DecryptUserRecord(UserRecord& record, const CipherKey& fixedKey);

// Deciphers the nine stored records; UserTable takes them only when every
// record passes its check, else it keeps what it held.
bool LoadUsersBytes(const std::uint8_t* data, std::size_t size, const CipherKey& fixedKey);
bool LoadUsersFile(const std::string& path, const CipherKey& fixedKey);

// Writes UserTable under new random keys through a temporary file (created
// readable by its owner alone), reads that back and verifies it, and only
// then puts it in the old file's place: a failed save leaves the old file and
// UserTable as they were, a good one leaves UserTable holding the records as
// read back.
bool SaveUsersFile(const std::string& path, const CipherKey& fixedKey);

// The database of a new installation: bound to serial, the administrator's
// code and password and user 1's password from the defaults (UTF-8).
void ResetUserTable(std::uint32_t serial, const DefaultPasswords& defaults);

// Logs in the first record whose password equals the entry in LoginState, or
// nobody (user -1) when none does; an empty entry never logs in a user, only an
// administrator without password.
bool MatchPassword();

// The log-in up to the password question: CodedModeEnabled is set when the
// database is usable, or was created anew.
enum class UserDatabase { Usable, Created, CreateFailed, NoSerial };
UserDatabase OpenUserDatabase(const std::string& path, std::optional<std::uint32_t> serial,
                              const CipherKey& fixedKey, const DefaultPasswords& defaults);

// The administration's change of one record: reload the file, set the password
// (for the administrator also his code) and the hint, save.
enum class UserUpdate { Saved, ReloadFailed, SaveFailed };
UserUpdate UpdateUserRecord(const std::string& path, const CipherKey& fixedKey, int user,
                            const UserField& password, const UserField& hint);
