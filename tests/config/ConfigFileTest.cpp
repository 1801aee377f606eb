/*
 * Tests LoadConfigFile and LoadConfigBytes on files that the fixtures build byte by byte for each
 * format. The format is recognised by exact file size, and the two coded sizes count only when
 * logged in. A load fills the image CfgImage and the sixteen name banks, and returns the texts.
 * The helpers pre-fill that memory with 0xEE, so any byte a load leaves untouched shows up. The
 * tests then check what a load replaces, what a refused file leaves alone, and that files can be
 * rebuilt.
 */
#include "ConfigFixtures.h"

#include "config/CfgImage.h"
#include "config/ConfigFile.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <cstring>

using fixture::Fixed;

namespace {

std::string Bytes(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Where the first difference between memory and what a load should leave is.
std::string MemoryMismatch(int blocks, int blockSize)
{
    // Block 0 is CfgImage and blocks 1..16 are the banks; every block is scanned over 16384 bytes
    // whatever the format.
    for (int b = 0; b <= 16; ++b) {
        const std::uint8_t* block = b == 0 ? CfgImage : nameBank(b);
        for (int i = 0; i < 16384; ++i) {
            // Bytes beyond what the format holds must be zero. For PlainV1, for example, blocks
            // 0..4 hold the pattern in bytes 0..2047 and everything else is zero.
            const std::uint8_t expected = b < blocks && i < blockSize ? fixture::Pattern(b, i) : 0;
            if (block[i] != expected)
                return "block " + std::to_string(b) + " byte " + std::to_string(i);
        }
    }
    return "";
}

bool MemoryIs(std::uint8_t value)
{
    for (std::uint8_t b : CfgImage)
        if (b != value)
            return false;
    for (const auto& bank : NameBanks)
        for (std::uint8_t b : bank)
            if (b != value)
                return false;
    return true;
}

// Writes the bytes to a real temporary file, so the loader's path-based reading is exercised.
LoadOutcome LoadFile(const std::vector<std::uint8_t>& bytes, bool codedMode,
                     const UserRecord& record0 = fixture::Record0())
{
    TempWinDir dir;
    const auto path = dir.file("customer.vlr");
    TempWinDir::write(path, Bytes(bytes));
    return LoadConfigFile(path, codedMode, record0, Fixed);
}

} // namespace

TEST(ConfigFile, EachFormatLoadsIntoImageBanksAndTexts)
{
    struct Case {
        ConfigFormat format;
        int blocks;
        int blockSize;
        bool texts;
    };
    for (const Case& c : {Case{ConfigFormat::Plain, 17, 16384, true},
                          Case{ConfigFormat::PlainV1, 5, 2048, false},
                          Case{ConfigFormat::PlainV1Texts, 5, 2048, true},
                          Case{ConfigFormat::Coded, 17, 16384, true},
                          Case{ConfigFormat::CodedSmall, 5, 2048, true}}) {
        SCOPED_TRACE(int(c.format));
        // 0xEE differs from both the pattern and zero, so any byte a load fails to set or clear is
        // caught.
        fixture::FillMemory(0xEE);
        // Coded mode is on for every case, so the plain formats must also load when logged in.
        const LoadOutcome out = LoadFile(fixture::File(c.format), true);
        ASSERT_EQ(out.result, LoadResult::Loaded);
        EXPECT_EQ(out.format, c.format);
        EXPECT_EQ(MemoryMismatch(c.blocks, c.blockSize), "") << "what the file lacks becomes zero";
        EXPECT_EQ(out.texts, c.texts ? fixture::Texts() : ObjectTexts{});
    }
}

TEST(ConfigFile, PlainFilesComeBackByteForByte)
{
    const auto original = fixture::File(ConfigFormat::Plain);
    const LoadOutcome out = LoadFile(original, false);
    ASSERT_EQ(out.result, LoadResult::Loaded);
    // Only the texts are passed in, so the blocks of the rebuilt file come from the memory the
    // load just filled.
    EXPECT_EQ(BuildPlainFile(out.texts), original);
    EXPECT_EQ(BuildPlainFile(out.texts), BuildPlainFile(out.texts));
}

TEST(ConfigFile, CodedFilesDifferOnlyByTheirRandomKey)
{
    const auto original = fixture::File(ConfigFormat::Coded);
    const LoadOutcome out = LoadFile(original, true);
    ASSERT_EQ(out.result, LoadResult::Loaded);
    // With the file's own random key, the rebuilt coded file is identical to the original.
    EXPECT_EQ(BuildCodedFile(out.texts, fixture::Record0(), Fixed, fixture::FileKey), original);

    auto first = BuildCodedFile(out.texts, fixture::Record0(), Fixed, MakeRandomKey());
    auto second = BuildCodedFile(out.texts, fixture::Record0(), Fixed, MakeRandomKey());
    EXPECT_NE(first, second);
    // The 64 bytes before the enciphered object are left in the clear.
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 64, original.begin())) << "the header stays plain";
    auto plain = original;
    for (auto* file : {&first, &second, &plain}) {
        // After deciphering, bytes 64..79 hold each file's random key; once those are zeroed, only
        // equal contents remain.
        DecryptCodedFile(*file, Fixed);
        std::fill(file->begin() + 64, file->begin() + 80, 0); // the random key
    }
    EXPECT_EQ(first, plain);
    EXPECT_EQ(second, plain);
}

TEST(ConfigFile, SizesOfNoFormatAreRefusedWithoutTouchingMemory)
{
    // Apart from 0 and 1, each size is one byte away from a format's size: 10758, 14342, 13952,
    // 282240 and 282630.
    for (std::size_t size : {0, 1, 10757, 10759, 13951, 14343, 282239, 282629, 282631}) {
        fixture::FillMemory(0xEE);
        EXPECT_EQ(LoadFile(std::vector<std::uint8_t>(size, 0), true).result, LoadResult::WrongFormat) << size;
        EXPECT_TRUE(MemoryIs(0xEE)) << size;
    }
    // without a log-in the coded sizes are no formats
    for (ConfigFormat coded : {ConfigFormat::Coded, ConfigFormat::CodedSmall}) {
        EXPECT_EQ(LoadFile(fixture::File(coded), false).result, LoadResult::WrongFormat);
        EXPECT_TRUE(MemoryIs(0xEE));
    }
    TempWinDir dir;
    // A missing file and a directory path are both refused with the same result as a wrong size.
    EXPECT_EQ(LoadConfigFile(dir.file("missing.vlr"), true, fixture::Record0(), Fixed).result,
              LoadResult::WrongFormat);
    EXPECT_EQ(LoadConfigFile(dir.path(), true, fixture::Record0(), Fixed).result, LoadResult::WrongFormat);
}

TEST(ConfigFile, AccessCodesAreCheckedInTheirOrder)
{
    struct Case {
        int firstChanged; // record 0 offset from which on every code differs
        LoadResult result;
    };
    // Codes sit at record offsets 32 (administrator), 64 (hardware key) and 84 (media). Everything
    // from firstChanged on differs, so the result names the first check to fail; with 64, for
    // example, the administrator code matches and the hardware key code fails.
    for (const Case& c : {Case{32, LoadResult::InvalidAdministratorCode}, Case{64, LoadResult::InvalidHwKeyCode},
                          Case{84, LoadResult::InvalidMediaCode}}) {
        UserRecord other = fixture::Record0();
        for (int at : {32, 64, 84})
            if (at >= c.firstChanged)
                other[at + 1] ^= 0x40;
        for (ConfigFormat format : {ConfigFormat::Coded, ConfigFormat::CodedSmall}) {
            fixture::FillMemory(0xEE);
            const LoadOutcome out = LoadFile(fixture::File(format), true, other);
            EXPECT_EQ(out.result, c.result) << c.firstChanged;
            EXPECT_TRUE(MemoryIs(0xEE)) << "a refused file changes nothing";
        }
    }
}

TEST(ConfigFile, CodedTextSlotsSkipZeroBytesUpToByte254)
{
    fixture::Slots slots;
    // The zero byte inside the slot is dropped, not treated as the end of the text.
    slots.texts[0] = std::string("AB\0C", 4);
    slots.texts[1] = std::string(256, 'y'); // fills the whole slot, byte 255 included
    slots.slot14 = "ignored";
    for (ConfigFormat format : {ConfigFormat::Coded, ConfigFormat::CodedSmall}) {
        const LoadOutcome out = LoadFile(fixture::File(format, slots), true);
        ASSERT_EQ(out.result, LoadResult::Loaded);
        EXPECT_EQ(out.texts[0], "ABC");
        // Only bytes 0..254 of the slot are read, so the 256th 'y' is lost.
        EXPECT_EQ(out.texts[1], std::string(255, 'y'));
        // The last text is unaffected by the contents of the unused 14th slot.
        EXPECT_EQ(out.texts[12], fixture::Texts()[12]);
    }
}

TEST(ConfigFile, PlainTextSlotsAreLengthPrefixedAndTheLastSlotIsIgnored)
{
    fixture::Slots slots;
    slots.texts[2] = std::string("a\0b", 3); // kept as stored
    slots.slot14 = "not a text";
    const LoadOutcome out = LoadFile(fixture::File(ConfigFormat::PlainV1Texts, slots), false);
    ASSERT_EQ(out.result, LoadResult::Loaded);
    EXPECT_EQ(out.texts[2], std::string("a\0b", 3));
    // A length byte of 255 reads the full text.
    EXPECT_EQ(out.texts[4], std::string(255, 'x'));
    EXPECT_EQ(out.texts[12], fixture::Texts()[12]);
}

TEST(ConfigFile, SavedTextsAreCutTo255Bytes)
{
    ObjectTexts texts = fixture::Texts();
    texts[0] = std::string(300, 'L');
    std::vector<std::uint8_t> plain = BuildPlainFile(texts);
    // 279046 is where the plain format's text slots begin; the 300-byte text is stored with a
    // length byte of 255.
    EXPECT_EQ(plain[279046], 255);
    // Slot 1 begins 256 bytes later with its own length, so the cut text did not spill over.
    EXPECT_EQ(plain[279046 + 256], fixture::Texts()[1].size()) << "the next slot starts where it should";
    EXPECT_EQ(LoadConfigBytes(plain, false, fixture::Record0(), Fixed).texts[0], std::string(255, 'L'));

    std::vector<std::uint8_t> coded = BuildCodedFile(texts, fixture::Record0(), Fixed, fixture::FileKey);
    // The coded format cuts the text to the same 255 bytes on a round trip.
    EXPECT_EQ(LoadConfigBytes(coded, true, fixture::Record0(), Fixed).texts[0], std::string(255, 'L'));
}
