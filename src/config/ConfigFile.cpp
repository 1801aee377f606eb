/*
 * Reads and writes the configuration files of CfgImage and the name banks. A file's format is
 * chosen only by its size, through the Layouts table, which gives each format's block count, block
 * size, block offset, text offset and whether it is coded; static_asserts check that every layout
 * fills its size exactly. Loading deciphers a coded file in place, checks its access codes against
 * record 0, and only then copies the blocks into the image and reads the texts. Building lays out
 * blocks and texts in a zeroed buffer; a coded file is then enciphered from the access block to
 * its end.
 */
#include "config/ConfigFile.h"

#include "config/CfgImage.h"
#include "platform/ReadFile.h"

#include <algorithm>
#include <cstring>

namespace {

// There are 14 slots for 13 texts; the last slot is never read and stays zero on save.
constexpr std::size_t TextSlotSize = 256;
constexpr int TextSlots = 14;
constexpr std::size_t PlainFileHeaderSize = 518;
constexpr char PlainFileVersion[] = "8.00";
constexpr char CodedFileTitle[] = "VELOR - crypto";

// Where the access block keeps each code (the random key takes bytes 0..15).
constexpr std::size_t AccessAdministrator = 16;
constexpr std::size_t AccessHwKey = 32;
constexpr std::size_t AccessMedia = 48;

struct FileLayout {
    ConfigFormat format;
    std::size_t size;
    int blocks;
    std::size_t blockSize;
    std::size_t blockBase;
    std::size_t textBase; // 0: the file has no texts
    bool coded;
};

// The blocks of a plain file start right after its header.
constexpr std::size_t PlainBlocks = PlainFileHeaderSize;
// In a coded file the access block comes first after the header, and both sit before the blocks.
constexpr std::size_t CodedBlocksAt = CodedFileHeaderSize + CodedAccessBlockSize;

// For example, Plain gives 518 + 17 × 16384 = 279046 for textBase, and 279046 + 14 × 256 = 282630.
// Coded gives 64 + 64 + 278528 = 278656, and then 282240.
constexpr FileLayout Layouts[] = {
    {ConfigFormat::Plain, PlainConfigFileSize, 17, mm::ImageSize, PlainBlocks, 279046, false},
    {ConfigFormat::PlainV1, PlainConfigFileV1Size, 5, mm::ShortBlockSize, PlainBlocks, 0, false},
    {ConfigFormat::PlainV1Texts, PlainConfigFileV1TextsSize, 5, mm::ShortBlockSize, PlainBlocks, 10758, false},
    {ConfigFormat::Coded, CodedConfigFileSize, 17, mm::ImageSize, CodedBlocksAt, 278656, true},
    {ConfigFormat::CodedSmall, CodedConfigFileSmallSize, 5, mm::ShortBlockSize, CodedBlocksAt, 10368, true},
};

// blocks, then the texts, fill each file exactly
constexpr bool Fits(const FileLayout& l)
{
    const std::size_t blocksEnd = l.blockBase + l.blockSize * std::size_t(l.blocks);
    return l.textBase == 0 ? blocksEnd == l.size
                           : l.textBase == blocksEnd && l.textBase + TextSlotSize * TextSlots == l.size;
}
// Each layout is checked while compiling, so a size or offset that is changed alone stops the
// build.
static_assert(std::all_of(std::begin(Layouts), std::end(Layouts), Fits));
static_assert((CodedConfigFileSize - CodedFileHeaderSize) % 8 == 0 &&
              (CodedConfigFileSmallSize - CodedFileHeaderSize) % 8 == 0);

// A file larger than every format is refused without reading it.
constexpr std::size_t LargestFormat =
    std::max_element(std::begin(Layouts), std::end(Layouts),
                     [](const FileLayout& a, const FileLayout& b) { return a.size < b.size; })
        ->size;

// The find_if result is dereferenced without a check, so every ConfigFormat must appear in
// Layouts.
const FileLayout& LayoutOf(ConfigFormat format)
{
    return *std::find_if(std::begin(Layouts), std::end(Layouts),
                         [format](const FileLayout& l) { return l.format == format; });
}

// Block 0 is the image, and blocks 1..16 are name banks 1..16.
std::uint8_t* Block(int b) { return b == 0 ? CfgImage : nameBank(b); }

// Counts the 8-byte cipher blocks after the header, access block included; for example 282240
// gives 35272.
std::size_t CodedBlocks(std::size_t fileSize) { return (fileSize - CodedFileHeaderSize) / 8; }

// A plain slot holds a length byte and then up to 255 bytes, which fits 256.
std::string PlainSlotText(const std::uint8_t* slot)
{
    return std::string(reinterpret_cast<const char*>(slot + 1), slot[0]);
}

void CopyBlocksIn(const std::vector<std::uint8_t>& file, const FileLayout& layout)
{
    // Short formats fill only the first 2048 bytes of 5 blocks, so the image and all banks are
    // zeroed first. The full formats overwrite everything.
    if (layout.blockSize < std::size_t(mm::ImageSize)) {
        std::memset(CfgImage, 0, sizeof CfgImage);
        std::memset(NameBanks, 0, sizeof NameBanks);
    }
    for (int b = 0; b < layout.blocks; ++b)
        std::memcpy(Block(b), file.data() + layout.blockBase + layout.blockSize * b, layout.blockSize);
}

void CopyBlocksOut(std::vector<std::uint8_t>& file, const FileLayout& layout)
{
    for (int b = 0; b < layout.blocks; ++b)
        std::memcpy(file.data() + layout.blockBase + layout.blockSize * b, Block(b), layout.blockSize);
}

ObjectTexts TextsOf(const std::vector<std::uint8_t>& file, const FileLayout& layout)
{
    ObjectTexts texts;
    if (layout.textBase == 0)
        return texts;
    for (int s = 0; s < ObjectTextCount; ++s) {
        const std::uint8_t* slot = file.data() + layout.textBase + TextSlotSize * s;
        // a coded slot is zero-padded: every zero byte among its first 255 is
        // left out, which for slots this program wrote is the padding alone
        texts[s] = layout.coded ? FieldText(slot, ObjectTextMaxLength) : PlainSlotText(slot);
    }
    return texts;
}

void StoreTexts(std::vector<std::uint8_t>& file, const FileLayout& layout, const ObjectTexts& texts)
{
    for (int s = 0; s < ObjectTextCount; ++s) {
        std::uint8_t* slot = file.data() + layout.textBase + TextSlotSize * s;
        // Texts longer than 255 bytes are cut, so the length byte cannot overflow. A coded slot
        // has no length byte and relies on the zeroed buffer for its padding.
        const std::size_t length = std::min(texts[s].size(), ObjectTextMaxLength);
        if (!layout.coded)
            *slot++ = std::uint8_t(length);
        std::memcpy(slot, texts[s].data(), length);
    }
}

bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

} // namespace

// The sizes in Layouts differ, so at most one format matches. Coded sizes give nullopt outside
// coded mode.
std::optional<ConfigFormat> FormatOfSize(long long size, bool codedMode)
{
    for (const auto& layout : Layouts)
        if ((long long)layout.size == size && (codedMode || !layout.coded))
            return layout.format;
    return std::nullopt;
}

// The first field that differs decides the result.
LoadResult CheckAccess(const std::uint8_t* access, const UserRecord& record0)
{
    if (!SameBytes(access + AccessAdministrator, record0.data() + ur::Code, ur::FieldSize))
        return LoadResult::InvalidAdministratorCode;
    if (!SameBytes(access + AccessHwKey, record0.data() + ur::HwKey, ur::FieldSize))
        return LoadResult::InvalidHwKeyCode;
    if (!SameBytes(access + AccessMedia, record0.data() + ur::Media, ur::MediaSize))
        return LoadResult::InvalidMediaCode;
    return LoadResult::Loaded;
}

void DecryptCodedFile(std::vector<std::uint8_t>& file, const CipherKey& fixedKey)
{
    DecipherObject(file.data() + CodedFileHeaderSize, CodedBlocks(file.size()), fixedKey);
}

LoadOutcome LoadConfigBytes(std::vector<std::uint8_t>& file, bool codedMode,
                            const UserRecord& record0, const CipherKey& fixedKey)
{
    const auto format = FormatOfSize((long long)file.size(), codedMode);
    if (!format)
        return {LoadResult::WrongFormat, std::nullopt, {}};
    const FileLayout& layout = LayoutOf(*format);
    if (layout.coded) {
        // The file stays deciphered even when the check below refuses it. CfgImage and the banks
        // are not touched until the check passes.
        DecryptCodedFile(file, fixedKey);
        const LoadResult access = CheckAccess(file.data() + CodedFileHeaderSize, record0);
        if (access != LoadResult::Loaded)
            return {access, format, {}};
    }
    CopyBlocksIn(file, layout);
    return {LoadResult::Loaded, format, TextsOf(file, layout)};
}

LoadOutcome LoadConfigFile(const std::string& path, bool codedMode, const UserRecord& record0,
                           const CipherKey& fixedKey)
{
    std::vector<std::uint8_t> file;
    // Any read result other than Read is reported as WrongFormat, just like a size that matches no
    // format.
    if (platform::ReadRegularFile(path, file, LargestFormat) != platform::FileRead::Read)
        return {LoadResult::WrongFormat, std::nullopt, {}};
    return LoadConfigBytes(file, codedMode, record0, fixedKey);
}

std::vector<std::uint8_t> BuildPlainFile(const ObjectTexts& texts)
{
    const FileLayout& layout = LayoutOf(ConfigFormat::Plain);
    std::vector<std::uint8_t> file(layout.size, 0);
    // The header begins with a length byte of 4 and then the version text; the rest of the 518
    // bytes stays zero.
    file[0] = std::uint8_t(std::strlen(PlainFileVersion));
    std::memcpy(file.data() + 1, PlainFileVersion, std::strlen(PlainFileVersion));
    CopyBlocksOut(file, layout);
    StoreTexts(file, layout, texts);
    return file;
}

std::vector<std::uint8_t> BuildCodedFile(const ObjectTexts& texts, const UserRecord& record0,
                                         const CipherKey& fixedKey, const KeyWords& randomKey)
{
    const FileLayout& layout = LayoutOf(ConfigFormat::Coded);
    std::vector<std::uint8_t> file(layout.size, 0);
    // The title is written in clear, because encipherment starts only after the 64-byte header.
    std::memcpy(file.data(), CodedFileTitle, std::strlen(CodedFileTitle));
    std::uint8_t* access = file.data() + CodedFileHeaderSize;
    // Bytes 0..15 of the access block are left for the random key that EncipherObject writes
    // there.
    std::memcpy(access + AccessAdministrator, record0.data() + ur::Code, ur::FieldSize);
    std::memcpy(access + AccessHwKey, record0.data() + ur::HwKey, ur::FieldSize);
    std::memcpy(access + AccessMedia, record0.data() + ur::Media, ur::MediaSize);
    CopyBlocksOut(file, layout);
    StoreTexts(file, layout, texts);
    // Must come after the blocks and texts are stored: it enciphers everything from the access
    // block to the end of the file.
    EncipherObject(access, CodedBlocks(file.size()), fixedKey, randomKey);
    return file;
}
