// The vlr loader on any bytes. The first byte chooses how the rest is taken
// (ConfigFileFuzz.h): as a whole file of its own size, or cut or padded to the
// exact size of one of the five formats; for the coded ones either as they come,
// checked against the codes the seeds were written with, or as the plain
// content of a file enciphered here under codes it carries itself, so that the
// loader goes all the way. A file that loads must come back unchanged through
// a plain save.
#include "ConfigFileFuzz.h"
#include "config/CfgImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace configfuzz;

namespace {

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

    // Kept from one input to the next: a file's worth of memory fresh from the
    // system on every input would cost more than the loader itself.
    static std::vector<std::uint8_t> file;
    static std::vector<std::uint8_t> image(mm::ImageSize);
    file.assign(data, data + size);
    const std::size_t shape = mode & ShapeBits;
    if (shape >= 1 && shape <= std::size(FormatSizes))
        file.resize(FormatSizes[shape - 1], 0);
    const bool codedMode = mode & CodedMode;
    const bool coded = file.size() == CodedConfigFileSize || file.size() == CodedConfigFileSmallSize;
    UserRecord record0 = SeedRecord0();
    // out of coded mode a coded size is refused before its content is looked at
    if (codedMode && coded && (mode & EncipherHere)) {
        record0 = Record0Matching(file);
        EncipherObject(file.data() + CodedFileHeaderSize, (file.size() - CodedFileHeaderSize) / 8, Fixed, RandomKey);
    }

    const LoadOutcome loaded = LoadConfigBytes(file, codedMode, record0, Fixed);
    if (loaded.result != LoadResult::Loaded)
        return 0;
    for (const auto& text : loaded.texts)
        if (text.size() > ObjectTextMaxLength)
            __builtin_trap();

    image.assign(CfgImage, CfgImage + mm::ImageSize);
    std::vector<std::uint8_t> plain = BuildPlainFile(loaded.texts);
    const LoadOutcome again = LoadConfigBytes(plain, false, record0, Fixed);
    if (again.result != LoadResult::Loaded || again.texts != loaded.texts ||
        std::memcmp(image.data(), CfgImage, image.size()) != 0)
        __builtin_trap();
    return 0;
}
