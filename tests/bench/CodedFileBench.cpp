// What a coded configuration file costs: its save and load against a plain
// copy of the same 282 kB, and against the cipher alone. Not a test; run it by
// hand: build/release/tests/bench/bench_coded_file
#include "config/CfgImage.h"
#include "config/ConfigFile.h"
#include "platform/ReadFile.h"
#include "platform/SafeFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every benchmark codes and decodes with this one key, so saves and loads differ only in the work
// they do.
const CipherKey Fixed{DefaultRoundConstant, DefaultFixedKey};

// A zeroed user record with only its Code byte set; the load is given the same record that the
// save coded in.
UserRecord Record0()
{
    UserRecord r{};
    r[ur::Code] = 'p';
    return r;
}

// Every object text is 40 'T's, so each built file has the same contents apart from its random
// key.
ObjectTexts Texts()
{
    ObjectTexts texts;
    for (auto& t : texts)
        t = std::string(40, 'T');
    return texts;
}

// A folder of its own beside the build, on the disk a user's files would be on.
const std::string& Folder()
{
    // Made once, on first use; mkdtemp replaces the XXXXXX with a unique name, and the run aborts
    // if it cannot, since every benchmark writes here.
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::current_path() / "bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

std::string CodedFile()
{
    const std::string path = Folder() + "/coded.vlr";
    // Written once before timing, so the load benchmarks read the same file on every iteration.
    const auto file = BuildCodedFile(Texts(), Record0(), Fixed, MakeRandomKey());
    platform::ReplaceFile(path, file.data(), file.size());
    return path;
}

void CodedSave(benchmark::State& state)
{
    const std::string path = Folder() + "/save.vlr";
    for (auto _ : state) {
        // Building inside the loop puts the coding, with a fresh random key each time, into the
        // timed cost beside the write.
        const auto file = BuildCodedFile(Texts(), Record0(), Fixed, MakeRandomKey());
        benchmark::DoNotOptimize(platform::ReplaceFile(path, file.data(), file.size()));
    }
}

void PlainCopySave(benchmark::State& state)
{
    const std::string path = Folder() + "/copy.vlr";
    // The same byte count as a coded file, written without coding, as the baseline for CodedSave.
    const std::vector<std::uint8_t> bytes(CodedConfigFileSize, 0x5A);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ReplaceFile(path, bytes.data(), bytes.size()));
}

void CodedLoad(benchmark::State& state)
{
    const std::string path = CodedFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadConfigFile(path, true, Record0(), Fixed).result);
}

void PlainCopyLoad(benchmark::State& state)
{
    const std::string path = CodedFile();
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::ReadRegularFile(path, bytes));
        // A plain read and copy of the image bytes into CfgImage, with no deciphering, as the
        // baseline for CodedLoad.
        std::copy(bytes.begin() + 128, bytes.begin() + 128 + mm::ImageSize, CfgImage);
    }
}

void CipherEncipher(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes(CodedConfigFileSize, 0x5A);
    for (auto _ : state)
        EncipherObject(bytes.data() + CodedFileHeaderSize, (bytes.size() - CodedFileHeaderSize) / 8, Fixed,
                       {1, 2, 3, 4});
    benchmark::DoNotOptimize(bytes.data());
}

void CipherDecipher(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes(CodedConfigFileSize, 0x5A);
    // Deciphers the same buffer in place on every iteration, so only the cipher work is timed.
    for (auto _ : state)
        DecryptCodedFile(bytes, Fixed);
    benchmark::DoNotOptimize(bytes.data());
}

} // namespace

BENCHMARK(CodedSave)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopySave)->Unit(benchmark::kMillisecond);
BENCHMARK(CipherEncipher)->Unit(benchmark::kMillisecond);
BENCHMARK(CodedLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopyLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(CipherDecipher)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after every benchmark, removing the files they saved.
    std::filesystem::remove_all(Folder());
}
