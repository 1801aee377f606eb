/*
 * Checks the frame layer: the table of command templates, how a loaded request gets bit 7 on its
 * code and a trailing checksum, how a reply is accepted against an expected code, and how sent and
 * received frames become log lines.
 */
#include "link/LinkFrame.h"

#include <gtest/gtest.h>

#include <set>

using Bytes = std::vector<std::uint8_t>;

TEST(LinkFrame, TemplatesCoverTheTwoCodeRangesWithTheirCounts)
{
    std::set<int> codes;
    for (const CommandTemplate& t : CommandTemplates)
        codes.insert(t.code);
    // The set counts distinct codes: 0x00 to 0x1C gives 29 and 0x51 to 0x60 gives 16, so exactly
    // 45 means no code lies outside those two ranges.
    ASSERT_EQ(codes.size(), 45u);
    for (int c = 0x00; c <= 0x1C; ++c)
        EXPECT_TRUE(codes.count(c)) << std::hex << c;
    for (int c = 0x51; c <= 0x60; ++c)
        EXPECT_TRUE(codes.count(c)) << std::hex << c;

    const std::pair<int, std::size_t> counts[] = {
        {0x00, 1}, {0x02, 2}, {0x03, 3}, {0x04, 2}, {0x05, 18}, {0x08, 4},
        {0x09, 5}, {0x0A, 4}, {0x0B, 20}, {0x0D, 6}, {0x1A, 4}};
    for (const CommandTemplate& t : CommandTemplates) {
        // n stays 0 for any code missing from counts, so those templates must have empty payloads.
        std::size_t n = 0;
        for (auto [code, count] : counts)
            if (code == t.code)
                n = count;
        EXPECT_EQ(t.payload.size(), n) << "code " << std::hex << int(t.code);
    }
}

TEST(LinkFrame, RequestsGetBitSevenAndTheirChecksum)
{
    LinkFrames f;
    f.LoadTemplate(0x06);
    f.Complete();
    // TxLength stops before the checksum, so the +1 takes it in; the checksum is the complement of
    // the XOR of the bytes before it, here ~0x86 = 0x79.
    EXPECT_EQ(Bytes(f.TxFrame.begin(), f.TxFrame.begin() + f.TxLength + 1), (Bytes{0x86, 0x00, 0x79}));
    EXPECT_EQ(TxLogLine(f.TxFrame.data(), f.TxLength), "TxD = ^86^00");

    f.LoadTemplate(0x02);
    f.PutWord(2, 0x07FE);
    f.Complete();
    // PutWord stores the word high byte first; 0x82^0x02^0x07^0xFE = 0x79, whose complement gives
    // the checksum 0x86.
    EXPECT_EQ(Bytes(f.TxFrame.begin(), f.TxFrame.begin() + f.TxLength + 1),
              (Bytes{0x82, 0x02, 0x07, 0xFE, 0x86}));
    EXPECT_EQ(f.WordAt(2), 0x07FE);
    f.Complete(); // sending the same request again changes nothing
    EXPECT_EQ(f.TxFrame[4], 0x86);
}

TEST(LinkFrame, CheckReplyWantsCodeCountAndChecksum)
{
    // Checksums follow the same rule, e.g. 0x06^0x03^0x41^0x42^0x43 = 0x45 gives 0xBA; the bit-7
    // and too-large-count cases carry checksums right for their own bytes, so only the code or the
    // count fails them.
    const struct {
        const char* what;
        Bytes reply;
        bool ok;
    } cases[] = {
        {"identify reply with ABC", {0x06, 0x03, 0x41, 0x42, 0x43, 0xBA}, true},
        {"noise after a whole reply", {0x06, 0x03, 0x41, 0x42, 0x43, 0xBA, 0x00}, true},
        {"code with bit 7 set", {0x86, 0x03, 0x41, 0x42, 0x43, 0x3A}, false},
        {"checksum one bit off", {0x06, 0x03, 0x41, 0x42, 0x43, 0xBB}, false},
        {"count larger than the delivery", {0x06, 0x05, 0xFC}, false},
        {"another code", {0x07, 0x00, 0xF8}, false},
        {"code alone", {0x06}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        LinkFrames f;
        f.RxFrame = c.reply;
        EXPECT_EQ(f.CheckReply(0x06), c.ok) << c.what;
    }
}

TEST(LinkFrame, ReceivedBytesAreLoggedWithoutTheLast)
{
    const Bytes reply{0x06, 0x03, 0x41, 0x42, 0x43, 0xBA};
    // The last byte, the checksum, is left out of the line, so a lone byte logs nothing after the
    // prefix.
    EXPECT_EQ(RxLogLine(reply.data(), int(reply.size())), "RxD = _06_03_41_42_43");
    EXPECT_EQ(RxLogLine(reply.data(), 1), "RxD = ");
}
