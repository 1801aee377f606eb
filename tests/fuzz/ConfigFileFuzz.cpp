// The vlr loader on any bytes. The first byte chooses how the rest is taken:
// as a whole file of its own size, or cut or padded to the exact size of one
// of the five formats; for the coded ones either as they come (the access
// check then refuses them) or as the plain content of a file enciphered here
// under codes the user database shares, so that the loader goes all the way.
// A file that loads must come back unchanged through a plain save.
#include "config/CfgImage.h"
#include "config/ConfigFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t FormatSizes[] = {PlainConfigFileSize, PlainConfigFileV1Size, PlainConfigFileV1TextsSize,
                                       CodedConfigFileSize, CodedConfigFileSmallSize};

const CipherKey Fixed{DefaultRoundConstant, DefaultFixedKey};

// The codes a coded file's plain access block carries, as record 0 of a user database.
UserRecord Record0Matching(const std::vector<std::uint8_t>& file)
{
    UserRecord r{};
    const std::uint8_t* access = file.data() + CodedFileHeaderSize;
    std::memcpy(r.data() + ur::Code, access + 16, 16);
    std::memcpy(r.data() + ur::HwKey, access + 32, 16);
    std::memcpy(r.data() + ur::Media, access + 48, 4);
    return r;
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
    const int shape = mode % 6;
    if (shape > 0) {
        file.assign(FormatSizes[shape - 1], 0);
        std::memcpy(file.data(), data, std::min(size, file.size()));
    }
    const bool codedMode = mode & 0x80;
    UserRecord record0{};
    const bool coded = file.size() == CodedConfigFileSize || file.size() == CodedConfigFileSmallSize;
    if (coded && (mode & 0x40)) {
        record0 = Record0Matching(file);
        EncipherObject(file.data() + CodedFileHeaderSize, (file.size() - CodedFileHeaderSize) / 8, Fixed,
                       {0x01234567, 0x89ABCDEF, 0xFFFFFFFF, std::uint32_t(size)});
    }

    const LoadOutcome loaded = LoadConfigBytes(file, codedMode, record0, Fixed);
    if (loaded.result != LoadResult::Loaded)
        return 0;
    for (const auto& text : loaded.texts)
        if (text.size() > ObjectTextMaxLength)
            __builtin_trap();

    const std::vector<std::uint8_t> image(CfgImage, CfgImage + mm::ImageSize);
    std::vector<std::uint8_t> plain = BuildPlainFile(loaded.texts);
    const LoadOutcome again = LoadConfigBytes(plain, false, record0, Fixed);
    if (again.result != LoadResult::Loaded || again.texts != loaded.texts ||
        std::memcmp(image.data(), CfgImage, image.size()) != 0)
        __builtin_trap();
    return 0;
}
