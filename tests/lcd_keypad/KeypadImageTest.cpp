/*
 * Checks the name bank helpers that work on the global banks. These cover copying, swapping and
 * defaulting the keypad-memory part of a bank, the option bit fields in two option bytes, and
 * turning typed text into a bus address. They also cover reading slot names for the grid and the
 * editor, and saving or clearing them in keypad character codes. The fixture fills bank k with
 * byte a set to a*k + k, truncated to eight bits, so each bank and each byte position differs.
 */
#include "config/CfgImage.h"
#include "config/KeypadImage.h"
#include "config/KeypadNames.h"
#include "platform/AnsiText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the whole bank, including the bytes past BankDataSize, so the tests can see that those
// bytes are left alone.
Bytes Bank(int k) { return Bytes(nameBank(k), nameBank(k) + mm::BankSize); }

void FillBank(int k, int seed)
{
    // For example, bank 2 byte 3 becomes 8, and byte 200 of bank 2 becomes 402 truncated to 146.
    for (int a = 0; a < mm::BankSize; ++a)
        nameBank(k)[a] = std::uint8_t(a * seed + seed);
}

struct KeypadImageTest : ::testing::Test {
    void SetUp() override
    {
        for (int k = 1; k <= mm::BankCount; ++k)
            FillBank(k, k);
    }
};

Bytes Slot(int keypad, int slot)
{
    // Slot i starts KeypadNameSize times i bytes into the bank; slot 30 starts at byte 480 when
    // names are 16 bytes.
    const std::uint8_t* s = nameBank(keypad) + mm::KeypadNameSize * slot;
    return Bytes(s, s + mm::KeypadNameSize);
}

void SetSlot(int keypad, int slot, const Bytes& bytes)
{
    // Always copies KeypadNameSize bytes, so bytes must hold at least that many.
    std::memcpy(nameBank(keypad) + mm::KeypadNameSize * slot, bytes.data(), mm::KeypadNameSize);
}

Bytes Padded(const std::string& ansi, char pad)
{
    Bytes b(ansi.begin(), ansi.end());
    // resize cuts longer text to the slot size as well as padding shorter text with pad.
    b.resize(mm::KeypadNameSize, std::uint8_t(pad));
    return b;
}

} // namespace

TEST_F(KeypadImageTest, BankOperationsMoveTheKeypadMemoryAndNothingBeyondIt)
{
    const Bytes one = Bank(1), two = Bank(2), three = Bank(3);

    CopyNameBank(1, 2);
    EXPECT_TRUE(std::equal(one.begin(), one.begin() + mm::BankDataSize, nameBank(2)));
    // Only the first BankDataSize bytes are copied; bank 2's tail keeps its own fill.
    EXPECT_TRUE(std::equal(two.begin() + mm::BankDataSize, two.end(), nameBank(2) + mm::BankDataSize));

    // Refills bank 2 so that the swap can be checked against the saved copy two.
    FillBank(2, 2);
    SwapNameBanks(2, 3);
    EXPECT_TRUE(std::equal(three.begin(), three.begin() + mm::BankDataSize, nameBank(2)));
    EXPECT_TRUE(std::equal(two.begin(), two.begin() + mm::BankDataSize, nameBank(3)));
    EXPECT_TRUE(std::equal(three.begin() + mm::BankDataSize, three.end(), nameBank(3) + mm::BankDataSize));

    FillBank(2, 2);
    FillBank(3, 3);
    // Copying or swapping a bank with itself must leave it unchanged, and the loop checks all four
    // banks.
    CopyNameBank(4, 4);
    SwapNameBanks(4, 4);
    for (int k = 1; k <= mm::BankCount; ++k) {
        Bytes expected(mm::BankSize);
        for (int a = 0; a < mm::BankSize; ++a)
            expected[std::size_t(a)] = std::uint8_t(a * k + k);
        EXPECT_EQ(Bank(k), expected) << "bank " << k << " with itself, or untouched";
    }
}

TEST_F(KeypadImageTest, DefaultImageIsUnnamedWithTheFactoryOptions)
{
    const Bytes one = Bank(1), three = Bank(3);
    DefaultNameBank(3);

    Bytes expected = three;
    // Every byte below KeypadLanguageAddress is zeroed and the two option bytes get 0xA0 and 0xFE.
    // Bytes after them are kept.
    std::fill(expected.begin(), expected.begin() + mm::KeypadLanguageAddress, 0);
    expected[mm::KeypadLanguageAddress] = 0xA0;
    expected[mm::KeypadLightSound] = 0xFE;
    EXPECT_EQ(Bank(3), expected);
    EXPECT_EQ(Bank(1), one);

    using namespace keypadoption;
    const struct {
        KeypadOption option;
        int value;
    } shown[] = {{BusAddress, 10}, {Language, 0}, {BacklightMode, 2}, {LcdIntensity, 1}, {ToneFrequency, 1},
                 {Volume, 1}, {KeyBacklight, 1}, {LcdBacklight, 1}, {Sound, 1}};
    // Read back, 0xA0 gives bus address 10 from its upper four bits and language 0 from bit 0.
    // 0xFE gives backlight mode 2 from its low two bits, and 1 for each one-bit option in bits 2
    // to 7.
    for (const auto& s : shown)
        EXPECT_EQ(KeypadOptionOf(3, s.option), s.value) << s.option.offset << '/' << s.option.shift;
}

TEST_F(KeypadImageTest, EachOptionChangesItsOwnBitsOnly)
{
    using namespace keypadoption;
    const struct {
        KeypadOption option;
        int value;
        int languageAddress, lightSound; // the two bytes after the change
    } cases[] = {
        {Language, 1, 0x0F, 0x00},        {Language, 7, 0x0F, 0x00}, // any value but 0 sets a one-bit option
        {BusAddress, 11, 0xBE, 0x00},     {BusAddress, 0, 0x0E, 0x00},
        {BacklightMode, 3, 0x0E, 0x03},   {BacklightMode, 5, 0x0E, 0x01},
        {KeyBacklight, 1, 0x0E, 0x04},    {LcdBacklight, 1, 0x0E, 0x08},
        {LcdIntensity, 1, 0x0E, 0x10},    {Sound, 1, 0x0E, 0x20},
        {Volume, 1, 0x0E, 0x40},          {ToneFrequency, 1, 0x0E, 0x80},
    };
    for (const auto& c : cases) {
        nameBank(2)[mm::KeypadLanguageAddress] = 0x0E; // bits 1..3: not the page's to change
        nameBank(2)[mm::KeypadLightSound] = 0x00;
        SetKeypadOption(2, c.option, c.value);
        EXPECT_EQ(nameBank(2)[mm::KeypadLanguageAddress], c.languageAddress) << c.option.shift << '=' << c.value;
        EXPECT_EQ(nameBank(2)[mm::KeypadLightSound], c.lightSound) << c.option.shift << '=' << c.value;

        nameBank(2)[c.option.offset] = 0xFF;
        SetKeypadOption(2, c.option, 0);
        // For example, backlight mode has shift 0 and a two-bit mask 0x03, so clearing it turns
        // 0xFF into 0xFC.
        const int mask = ((1 << c.option.width) - 1) << c.option.shift;
        EXPECT_EQ(nameBank(2)[c.option.offset], 0xFF & ~mask) << "clearing " << c.option.shift;
    }
}

TEST(KeypadAddress, TypedTextsStandForTheirHexadecimalDigit)
{
    const struct {
        const char* text;
        int address;
    } cases[] = {{"b", 11}, {"B", 11}, {"G", 0}, {"", 0}, {"0", 0}, {"9", 9}, {"f", 15}, {"Ab", 10}, {"Č", 0}};
    // Only the first character counts, read as a hex digit in either case; a non-hex, empty or
    // non-ASCII text gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(KeypadAddressOfText(c.text), c.address) << '"' << c.text << '"';
}

TEST_F(KeypadImageTest, NamesReadForTheGridAndTheEditor)
{
    const Bytes unnamed(16, 0);
    Bytes later(16, 0);
    later[1] = 'A';
    later[2] = 0x80; // Č
    later[4] = 'B';
    const Bytes named = Padded("Hall", '\0');

    // The group bases follow the slot offsets: zones at 0, users at 24, partitions at 48 and
    // outputs at 56.
    SetSlot(2, 5, unnamed);       // zone 6
    SetSlot(2, 48 + 2, later);    // partition 3
    SetSlot(2, 56 + 7, named);    // output 8
    SetSlot(2, 24 + 23, Padded("\x80\xE1\x01\xB5", ' ')); // user 24: Č, ß and two ¤

    const std::string question = "?" + std::string(15, ' ');
    // A slot whose first byte is 0 shows as ? followed by spaces in the grid, even when later
    // bytes are set.
    EXPECT_EQ(GetKeypadName(NameGroup::Zones, 2, 5), question);
    EXPECT_EQ(GetKeypadName(NameGroup::Partitions, 2, 2), question);
    EXPECT_EQ(GetKeypadName(NameGroup::Outputs, 2, 7), std::string("Hall") + std::string(12, '\0'));
    // Keypad codes are turned into ANSI text: 0x80 becomes Č, 0xE1 becomes ß, and both 0x01 and
    // 0xB5 become ¤.
    EXPECT_EQ(GetKeypadName(NameGroup::Users, 2, 23), platform::AnsiFromUtf8("Čß¤¤") + std::string(12, ' '));

    EXPECT_EQ(KeypadNameToEdit(2, 5), "?" + std::string(15, '\0'));
    // The editor replaces only the leading zero with ? and converts the rest as stored, zero bytes
    // included.
    EXPECT_EQ(KeypadNameToEdit(2, 48 + 2), platform::AnsiFromUtf8("?AČ") + '\0' + "B" + std::string(11, '\0'));
}

TEST_F(KeypadImageTest, SavedNamesAreFilledWithSpacesAndStoredInKeypadCodes)
{
    const struct {
        const char* typed; // UTF-8, as the editor shows it
        Bytes stored;
    } cases[] = {
        {"?", Padded("?", ' ')},
        {"", Bytes(16, 0)},
        {"Hall", Padded("Hall", ' ')},
        {"Čßa¤‰", Padded("\x80\xE1" "a\x01\xAC", ' ')},
        {"Ąą", Padded("\xA5\xB9", ' ')},
        {"ABCDEFGHIJKLMNOPQRS", Padded("ABCDEFGHIJKLMNOP", ' ')},
    };
    for (const auto& c : cases) {
        SaveKeypadName(3, 30, platform::AnsiFromUtf8(c.typed));
        EXPECT_EQ(Slot(3, 30), c.stored) << c.typed;
    }
    const Bytes before = Bank(3);
    ClearKeypadName(3, 30);
    Bytes expected = before;
    // Clearing zeroes bytes 480 to 495 of slot 30 and nothing else in the bank.
    std::fill(expected.begin() + 16 * 30, expected.begin() + 16 * 31, 0);
    EXPECT_EQ(Bank(3), expected);
}
