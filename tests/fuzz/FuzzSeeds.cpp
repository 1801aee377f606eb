// Writes the seeds of the fuzzers' corpora with the program's own writers, so
// that every seed is valid by construction and a fuzzer starts past the checks
// a blind input never gets through. For the vlr loader: a file of each of the
// five formats, the coded ones also as the plain content the fuzzer enciphers
// itself, and coded files of other PCs, one for each access code; for the
// settings readers: the q_link.ini a session leaves behind, with the [Access]
// keys at their built-in values. Each is read back here first; one that does
// not read as written fails the run.
//
//     fuzz_seeds <corpus folder>   (seeds go into <corpus folder>/<fuzzer>/seed-*)
#include "ConfigFileFuzz.h"
#include "config/CfgImage.h"
#include "config/ModemSettings.h"
#include "config/SettingsFile.h"
#include "config/SettingsWriteBack.h"
#include "config/StartupSettings.h"
#include "link/ModemScripts.h"
#include "platform/ReadFile.h"
#include "platform/WindowsDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace configfuzz;

namespace {

using Bytes = std::vector<std::uint8_t>;

bool failed = false;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_seeds: %s\n", what.c_str());
    failed = true;
}

void Write(const std::filesystem::path& dir, const std::string& name, const std::string& seed)
{
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / ("seed-" + name);
    if (!std::ofstream(path, std::ios::binary | std::ios::trunc).write(seed.data(), std::streamsize(seed.size())))
        Fail("cannot write " + path.string());
}

Bytes Slice(const Bytes& from, std::size_t at, std::size_t size)
{
    return Bytes(from.begin() + std::ptrdiff_t(at), from.begin() + std::ptrdiff_t(at + size));
}

void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The old formats, which the program only reads: the header, the first 2048
// bytes of blocks 0..4 and, when asked for, the text slots of a full file.
Bytes ShortBlocks(const Bytes& full, std::size_t headerSize, std::size_t textsAt, bool withTexts)
{
    Bytes file = Slice(full, 0, headerSize);
    for (std::size_t b = 0; b < 5; ++b)
        Append(file, Slice(full, headerSize + std::size_t(mm::ImageSize) * b, mm::ShortBlockSize));
    if (withTexts)
        Append(file, Slice(full, textsAt, full.size() - textsAt));
    return file;
}

Bytes Enciphered(Bytes content)
{
    EncipherObject(content.data() + CodedFileHeaderSize, (content.size() - CodedFileHeaderSize) / 8, Fixed,
                   RandomKey);
    return content;
}

// Record 0 of another PC, whose code at field differs from the seeds' PC's.
UserRecord OtherPc(int field)
{
    UserRecord r = SeedRecord0();
    r[std::size_t(field)] ^= 1;
    return r;
}

void ConfigFileSeeds(const std::filesystem::path& dir)
{
    for (int i = 0; i < mm::ImageSize; ++i)
        CfgImage[i] = std::uint8_t(i * 7 + i / 251);
    for (int b = 0; b < mm::BankCount; ++b)
        for (int i = 0; i < mm::BankSize; ++i)
            NameBanks[b][i] = std::uint8_t(i * 13 + b);
    ObjectTexts texts;
    for (int s = 0; s < ObjectTextCount; ++s)
        texts[std::size_t(s)] = std::string(std::size_t(s * 41 % 256), char('A' + s));
    texts[0] = "Object";
    texts[1] = std::string(ObjectTextMaxLength, '\xBE'); // the longest, in Windows-1250 letters

    constexpr std::size_t PlainHeader = 518, PlainTexts = 279046, CodedBlocks = 128, CodedTexts = 278656;
    const Bytes plain = BuildPlainFile(texts);
    const auto codedContent = [&](const UserRecord& record0) {
        Bytes content = BuildCodedFile(texts, record0, Fixed, RandomKey);
        DecryptCodedFile(content, Fixed);
        return content;
    };
    const auto smallContent = [&](const UserRecord& record0) {
        return ShortBlocks(codedContent(record0), CodedBlocks, CodedTexts, true);
    };
    const Bytes coded = BuildCodedFile(texts, SeedRecord0(), Fixed, RandomKey);
    if (Enciphered(codedContent(SeedRecord0())) != coded)
        Fail("coded content does not encipher into the coded file");

    const struct {
        const char* name;
        std::uint8_t mode;
        Bytes content;
        ConfigFormat format;
        bool texts;
        LoadResult result = LoadResult::Loaded;
    } seeds[] = {
        {"plain", 0, plain, ConfigFormat::Plain, true},
        {"plain-v1", 0, ShortBlocks(plain, PlainHeader, PlainTexts, false), ConfigFormat::PlainV1, false},
        {"plain-v1-texts", 0, ShortBlocks(plain, PlainHeader, PlainTexts, true), ConfigFormat::PlainV1Texts, true},
        {"coded", CodedMode, coded, ConfigFormat::Coded, true},
        {"coded-small", CodedMode, Enciphered(smallContent(SeedRecord0())), ConfigFormat::CodedSmall, true},
        {"coded-content", CodedMode | EncipherHere, codedContent(SeedRecord0()), ConfigFormat::Coded, true},
        {"coded-small-content", CodedMode | EncipherHere, smallContent(SeedRecord0()), ConfigFormat::CodedSmall,
         true},
        // files from other PCs, each refused by a code of its own
        {"coded-small-other-administrator", CodedMode, Enciphered(smallContent(OtherPc(ur::Code))),
         ConfigFormat::CodedSmall, false, LoadResult::InvalidAdministratorCode},
        {"coded-small-other-hw-key", CodedMode, Enciphered(smallContent(OtherPc(ur::HwKey))),
         ConfigFormat::CodedSmall, false, LoadResult::InvalidHwKeyCode},
        {"coded-small-other-media", CodedMode, Enciphered(smallContent(OtherPc(ur::Media))),
         ConfigFormat::CodedSmall, false, LoadResult::InvalidMediaCode},
    };
    for (const auto& seed : seeds) {
        if (!(seed.mode & EncipherHere)) {
            Bytes file = seed.content;
            const LoadOutcome loaded = LoadConfigBytes(file, seed.mode & CodedMode, SeedRecord0(), Fixed);
            if (loaded.result != seed.result || loaded.format != seed.format
                || loaded.texts != (seed.texts ? texts : ObjectTexts{}))
                Fail(std::string(seed.name) + " does not load as written");
        }
        Write(dir, seed.name, char(seed.mode) + std::string(seed.content.begin(), seed.content.end()));
    }
}

std::string Hex(std::uint32_t word)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", word);
    return text;
}

std::string HexWords(const KeyWords& words)
{
    return Hex(words[0]) + " " + Hex(words[1]) + " " + Hex(words[2]) + " " + Hex(words[3]);
}

// The settings file of a Windows directory of its own, as the start, the
// telephone line page (its dialling options and modem list) and a modem
// process write it back from nothing, with a second modem and the [Access]
// keys, which only a person writes.
void SettingsSeed(const std::filesystem::path& dir)
{
    std::string windows = (std::filesystem::temp_directory_path() / "velor-fuzz-seeds-XXXXXX").string();
    if (!mkdtemp(windows.data()))
        return Fail("cannot make a Windows directory");
    setenv("VELOR_WINDIR", windows.c_str(), 1);
    {
        platform::IniFile ini = SettingsFile();
        const auto closed = [](int) { return false; };
        std::string error = ReadStartupSettings(ini, "/start", {closed, closed, closed}).WriteError;
        SettingsWriteBack write(ini, error);
        ReadModemList(ini, write);
        for (const char* key : {"Bell", "Dial type", "Detect line tone", "Speaker"})
            write.Integer(CommunicationSection, key, 0);
        write.String(ModemDatabaseSection, "1", "Hayes");
        write.String("Access", "Round constant", Hex(DefaultRoundConstant));
        write.String("Access", "Fixed key", HexWords(DefaultFixedKey));
        write.String("Access", "Handshake constants", HexWords(DefaultHandshakeConstants));
        write.String("Access", "Administrator password", "pelto");
        write.String("Access", "User 1 password", "wuzy");
        write.String("Access", "Init install code", "7139");
        write.Finish();
        error += LoadModemScripts(ini).WriteError;
        if (!error.empty())
            Fail(error);
    }
    const CipherKey fixed = LoadFixedKey();
    if (fixed.roundConstant != DefaultRoundConstant || fixed.k != DefaultFixedKey
        || ReadHandshakeConstants() != DefaultHandshakeConstants)
        Fail("the settings seed's [Access] keys do not read as written");
    std::string seed;
    platform::ReadRegularFile(platform::ProfilePath("q_link.ini"), seed);
    std::filesystem::remove_all(windows);
    Write(dir, "session", seed);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    ConfigFileSeeds(corpus / "fuzz_config_file");
    SettingsSeed(corpus / "fuzz_settings");
    return failed ? 1 : 0;
}
