// The users file's loader on any bytes. The first byte chooses how the rest is
// taken: as a whole file of its own size, cut or padded to 1440 bytes, or as
// nine plain records that are stored here under a key from the input first,
// which must then load back unchanged. Whatever loads is used as a log-in
// would use it.
#include "config/Users.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const CipherKey Fixed{DefaultRoundConstant, DefaultFixedKey};

std::uint32_t Word(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    std::uint8_t bytes[4] = {};
    for (std::size_t i = 0; i < 4 && at + i < size; ++i)
        bytes[i] = data[at + i];
    return ReadBigEndian(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;

    std::vector<std::uint8_t> file(data, data + size);
    std::array<UserRecord, UserCount> plain{};
    const bool stored = mode % 3 == 2;
    if (mode % 3 > 0)
        file.resize(UsersFileSize, 0);
    if (stored) {
        const KeyWords key{Word(data, size, 0), Word(data, size, 4), 0xFFFFFFFF, Word(data, size, 8)};
        for (int u = 0; u < UserCount; ++u) {
            std::memcpy(plain[u].data(), file.data() + UserRecordSize * u, UserRecordSize);
            const UserRecord record = EncryptUserRecord(plain[u], Fixed, key);
            std::memcpy(file.data() + UserRecordSize * u, record.data(), UserRecordSize);
        }
    }

    const bool loaded = LoadUsersBytes(file.data(), file.size(), Fixed);
    if (stored) {
        if (!loaded)
            __builtin_trap();
        for (int u = 0; u < UserCount; ++u)
            if (std::memcmp(UserTable[u].data() + ur::Code, plain[u].data() + ur::Code,
                            UserRecordSize - ur::Code) != 0)
                __builtin_trap();
    }
    if (loaded) {
        const std::size_t entry = std::min<std::size_t>(size, ur::FieldSize);
        LoginState.password = MakeField(std::string(reinterpret_cast<const char*>(data), entry));
        MatchPassword();
        if (LoginState.user < -1 || LoginState.user >= UserCount)
            __builtin_trap();
        LoadVolumeSerial(UserTable[0]);
        FieldText(UserTable[std::max(LoginState.user, 0)].data() + ur::Hint);
    }
    return 0;
}
