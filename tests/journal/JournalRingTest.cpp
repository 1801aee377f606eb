/*
 * Tests the journal ring's decoding and listing without the editor. Each four-byte record in
 * CfgImage is packed here from a bit layout written out independently of the program's. The record
 * is then read through UnpackJournalRecord, FormatJournalEvent and ListJournal. The Field tables
 * drive Pack and Unpack, and PackEvent and LineStart build a record and the expected start of its
 * line from the same event values, so the expected text never rests on the program's own
 * unpacking. Each test begins with StartupReset and then writes only the records and ring indexes
 * it reads. E picks each expected text for the edition under test.
 */
#include "config/CfgImage.h"
#include "config/JournalRing.h"
#include "text/Edition.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Record = std::array<std::uint8_t, 4>;

// The text of the edition under test.
std::string E(const char* sk, const char* en) { return txt::slovak() ? sk : en; }

// Record i occupies the four bytes from mm::JournalRecords + 4 * i.
void PutRecord(int i, const Record& r) { std::memcpy(CfgImage + mm::JournalRecords + 4 * i, r.data(), 4); }

// Each index is stored as a single byte, so values such as 200 and 255 reach the image unchanged,
// outside the ring.
void SetRing(int start, int end)
{
    CfgImage[mm::JournalStartIndex] = std::uint8_t(start);
    CfgImage[mm::JournalEndIndex] = std::uint8_t(end);
}

// The record layout written out apart from the program's: each field is a run
// of pieces (byte, top bit, bottom bit), its highest bits first.
struct Piece {
    // byte is the record byte, 0 to 3. top and bottom are bit positions in it, 7 to 0, so a piece
    // holds top - bottom + 1 bits.
    int byte;
    int top;
    int bottom;
};
struct Field {
    const char* name;
    std::vector<Piece> pieces;
    std::function<int(const JournalRecord&)> read; // the same field as the program unpacks it
};

// Month, Day, Hour, Minute, Class and Kind fill the first three bytes with 4 + 5 + 5 + 6 + 2 + 2 =
// 24 bits, and Code takes all of byte 3.
const Field Month{"month", {{0, 7, 4}}, [](const JournalRecord& r) { return r.month; }};
// Day straddles two bytes: its high four bits are byte 0's low nibble and its lowest bit is byte
// 1's bit 7.
const Field Day{"day", {{0, 3, 0}, {1, 7, 7}}, [](const JournalRecord& r) { return r.day; }};
const Field Hour{"hour", {{1, 6, 2}}, [](const JournalRecord& r) { return r.hour; }};
// Minute likewise takes byte 1's two low bits as its top and byte 2's high nibble below them.
const Field Minute{"minute", {{1, 1, 0}, {2, 7, 4}}, [](const JournalRecord& r) { return r.minute; }};
const Field Class{"class", {{2, 3, 2}}, [](const JournalRecord& r) { return r.eventClass; }};
const Field Kind{"kind", {{2, 1, 0}}, [](const JournalRecord& r) { return r.kind; }};
// ArmPartition's three bits are Class's low bit followed by Kind's two. The program's armPartition
// reads one higher, so the read subtracts 1 to compare with the packed bits 0 to 7.
const Field ArmPartition{"partition - 1", {{2, 2, 0}}, [](const JournalRecord& r) { return r.armPartition - 1; }};
const Field Code{"code", {{3, 7, 0}}, [](const JournalRecord& r) { return int(r.code); }};
const Field* const Fields[] = {&Month, &Day, &Hour, &Minute, &Class, &Kind, &ArmPartition, &Code};

// Sums the pieces' bit counts, e.g. Day 4 + 1 = 5. This bounds the first test's values to 0 to 31.
int Width(const Field& f)
{
    int width = 0;
    for (const Piece& p : f.pieces)
        width += p.top - p.bottom + 1;
    return width;
}

// Writes the value's highest bits first. shift starts at the width and drops by each piece's size,
// so each piece takes value >> shift. For Day = 31, byte 0's low nibble gets 31 >> 1 = 15 and byte
// 1's bit 7 gets 31 & 1 = 1. Each piece clears only its own mask, so the rest of the byte is kept,
// and value bits above the width are dropped.
void Pack(Record& r, const Field& f, int value)
{
    int shift = Width(f);
    for (const Piece& p : f.pieces) {
        const int bits = p.top - p.bottom + 1;
        shift -= bits;
        const int mask = ((1 << bits) - 1) << p.bottom;
        r[p.byte] = std::uint8_t((r[p.byte] & ~mask) | ((value >> shift & ((1 << bits) - 1)) << p.bottom));
    }
}

// Rebuilds the value in the same order, shifting what it has so far by each piece's size before
// adding that piece's bits. Unpack(Pack(v)) is therefore v for any v below 1 << Width.
int Unpack(const Record& r, const Field& f)
{
    int value = 0;
    for (const Piece& p : f.pieces) {
        const int bits = p.top - p.bottom + 1;
        value = value << bits | (r[p.byte] >> p.bottom & ((1 << bits) - 1));
    }
    return value;
}

// month and day count from 1, and eventClass and kind take 0 to 3. There is no partition member:
// its bits are those of eventClass and kind.
struct Event {
    int month, day, hour, minute, eventClass, kind, code;
};

// Starts from zero bytes and packs every field but ArmPartition. Bytes 32 B8 78 02, for example,
// unpack as month 3, day 5, 14:07, class 2, kind 0, code 2.
Record PackEvent(const Event& e)
{
    Record r{};
    Pack(r, Month, e.month);
    Pack(r, Day, e.day);
    Pack(r, Hour, e.hour);
    Pack(r, Minute, e.minute);
    Pack(r, Class, e.eventClass);
    Pack(r, Kind, e.kind);
    Pack(r, Code, e.code);
    return r;
}

// Index 0 is January, and LineStart looks up month - 1, so only months 1 to 12 may be used.
const char* const MonthsSk[] = {"jan", "feb", "mar", "apr", "máj", "jún", "júl", "aug", "sep", "okt", "nov", "dec"};
const char* const MonthsEn[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

// A leading zero is added below 10, so 7 becomes "07".
std::string TwoDigits(int v) { return std::string(v < 10 ? 1 : 0, '0') + std::to_string(v); }
std::string Padded(int v, int width)
{
    std::string s = std::to_string(v);
    // Right-aligns in width columns, so it needs numbers no wider than width: here three-digit
    // record numbers and two-digit days.
    return std::string(width - s.size(), ' ') + s;
}

// Number, date and time of a line, built from the event's own values.
std::string LineStart(int number, const Event& e)
{
    // The line is the number in three columns, two spaces, the day in two columns, a dot and the
    // month name, two spaces, hh:mm, and two spaces before the event text. Record 0 of 5 March
    // 14:07 thus begins "  1   5.mar  14:07  ".
    return Padded(number, 3) + "  " + Padded(e.day, 2) + "." + E(MonthsSk[e.month - 1], MonthsEn[e.month - 1])
           + "  " + TwoDigits(e.hour) + ":" + TwoDigits(e.minute) + "  ";
}

std::string StartLine()
{
    return E("----------------------- [    Š T A R T     ] ----------------------",
             "----------------------- [    S T A R T     ] ----------------------");
}
const std::string StopLine = "----------------------- [     S T O P      ] ----------------------";

struct Journal : ::testing::Test {
    void SetUp() override { StartupReset(); }
};

TEST_F(Journal, EveryFieldOfTheLayoutUnpacksForAllItsValues)
{
    for (const Field* f : Fields)
        for (const std::uint8_t background : {0x00, 0xFF})
            for (int value = 0; value < 1 << Width(*f); ++value) {
                Record r;
                // The background is all zeros and then all ones, so a field that clears or sets
                // bits it does not own shows up in the other fields' reads.
                r.fill(background);
                Pack(r, *f, value);
                ASSERT_EQ(Unpack(r, *f), value) << f->name;
                // Compares the program's unpacking with the layout written here.
                const JournalRecord unpacked = UnpackJournalRecord(r.data());
                ASSERT_EQ(f->read(unpacked), value) << f->name << " " << value;
                // The fields that do not share its bits keep the background.
                for (const Field* other : Fields) {
                    // ArmPartition shares its bits with Class and Kind, so packing either side
                    // changes the other; those pairs are skipped.
                    if (other == f || (other == &ArmPartition && (f == &Class || f == &Kind))
                        || (f == &ArmPartition && (other == &Class || other == &Kind)))
                        continue;
                    // On the 0xFF background every untouched field reads all ones, e.g. 7 for
                    // ArmPartition and 255 for Code.
                    ASSERT_EQ(other->read(unpacked), background ? (1 << Width(*other)) - 1 : 0)
                        << f->name << " " << value << " moved " << other->name;
                }
            }
}

TEST_F(Journal, LinesOfKnownRecords)
{
    struct {
        int index;
        Record bytes;
        const char* sk;
        const char* en;
    } cases[] = {
        {0, {0x32, 0xB8, 0x78, 0x02}, "  1   5.mar  14:07  ZAPNUTIE (Plná ochrana) skupiny 1 užívateľom 3",
         "  1   5.mar  14:07  ARM (Full mode) partition 1 with user 3"},
        {1, {0xCF, 0xDF, 0xB4, 0x2B}, "  2  31.dec  23:59  POPLACH v zóne 12 - POPLACH",
         "  2  31.dec  23:59  ALARM in zone 12 - ALARM"},
        {9, {0x10, 0x80, 0x00, 0xF9}, " 10   1.jan  00:00  Sieťové napájanie ~230V - NORMA",
         " 10   1.jan  00:00  Main system POWER ~230V - RESTORE"},
        {10, {0x67, 0xA1, 0xE1, 0x5C}, " 11  15.jún  08:30  VYPNUTIE pod-skupiny 3 skupinou 5",
         " 11  15.jun  08:30  DisARM sub-partition 3 with partition 5"},
        {11, {0x74, 0xA8, 0x57, 0x66}, " 12   9.júl  10:05  Začlenenie zóny 7 do skupiny 4",
         " 12   9.jul  10:05  UnBypass zone 7 in partition 4"},
        {191, {0x2F, 0x98, 0x05, 0x17}, "192  31.feb  06:00  Uplynul čas pre dobu NARUŠENIA zóny v zóne 24",
         "192  31.feb  06:00  TimeOut for VIOLATION time in zone 24"},
    };
    for (const auto& c : cases) {
        PutRecord(c.index, c.bytes);
        // Line numbers are index + 1, right-aligned in three columns, so record 191 prints as 192.
        // 31 February is printed as stored, with no fault.
        const JournalLine line = FormatJournalEvent(c.index);
        EXPECT_EQ(line.text, E(c.sk, c.en)) << "record " << c.index;
        EXPECT_EQ(line.fault, JournalFault::None);
    }
}

// One case per branch of the event tables, on 5 May 10:20.
TEST_F(Journal, EventTextsByClassKindAndCode)
{
    struct {
        int eventClass, kind, code;
        const char* sk;
        const char* en;
    } cases[] = {
        {0, 0, 0x00, "Test ADRESY klávesnice 1 - POPLACH", "Test ADDRESS on keypad 1 - ALARM"},
        {0, 0, 0x87, "Test ADRESY klávesnice 8 - NORMA", "Test ADDRESS on keypad 8 - RESTORE"},
        {0, 0, 0x08, "Test TAMPER kontakt na klávesnici 1 - POPLACH", "Test TAMPER contact on keypad 1 - ALARM"},
        {0, 0, 0x15, "Test stavu výstupu OUTPUT 6 - POPLACH", "Test status on OUTPUT 6 - ALARM"},
        {0, 0, 0x9F, "NÁTLAK-ový kód a VYPNUTIE skupiny 8 - NORMA", "DURESS code DisARM partition 8 - RESTORE"},
        {0, 0, 0x20, "HLAS-ové volanie na tlf. číslo 1 - POPLACH", "VOICE call to phone num. 1 - ALARM"},
        {0, 0, 0x27, "HLAS-ové volanie na tlf. číslo 8 - POPLACH", "VOICE call to phone num. 8 - ALARM"},
        {0, 0, 0x28, "... ? - POPLACH", "... ? - ALARM"},
        {0, 0, 0xF1, "... ? - NORMA", "... ? - RESTORE"},
        {0, 0, 0x72, "Napätie telefónnej linky - POPLACH", "Phone line voltage - ALARM"},
        {0, 0, 0x73, "Telefónna linka DLOAD - POPLACH", "Phone line DLOAD - ALARM"},
        {0, 0, 0x74, "VOĽBA telefónneho čísla - POPLACH", "DIAL phone number - ALARM"},
        {0, 0, 0x75, "HANDSHAKE potvrdenie - POPLACH", "HANDSHAKE confirmation - ALARM"},
        {0, 0, 0x76, "KISSOFF potvrdenie - POPLACH", "KISSOFF confirmation - ALARM"},
        {0, 0, 0x77, "Preplnený telefónny BUFFER správ - POPLACH", "Phone FULL BUFFER - ALARM"},
        {0, 0, 0x78, "Test TELEFÓNNEJ linky - POPLACH", "Test PHONE_LINE - ALARM"},
        {0, 0, 0x79, "Sieťové napájanie ~230V - POPLACH", "Main system POWER ~230V - ALARM"},
        {0, 0, 0x7A, "Napätie a stav akumulátora - POPLACH", "BATTERY voltage - ALARM"},
        {0, 0, 0x7B, "Test výstupu (+KPD) - POPLACH", "Test KEYPAD_POWER line (+KPD) - ALARM"},
        {0, 0, 0x7C, "Hodiny reálneho času - POPLACH", "Real Time Clock information - ALARM"},
        {0, 0, 0x7D, "Systém REŠTART - zapnutie ! - POPLACH", "System RESTART - power up ! - ALARM"},
        {0, 0, 0x7E, "SERVISNÝ / INSTALAČNÝ režim - POPLACH", "SERVISE / INSTALL mode - ALARM"},
        {0, 0, 0xFF, "5x neplatný užívateľský kód - NORMA", "5x Invalid USER code - RESTORE"},
        {0, 1, 0x00, "ZAPNUTIE skupiny 1 s časovačom 1", "ARM partition 1 with Timer 1"},
        {0, 1, 0xEF, "VYPNUTIE skupiny 8 s časovačom 8", "DisARM partition 8 with Timer 8"},
        {0, 1, 0x31, "ZAPNUTIE pod-skupiny 2 skupinou 2", "ARM sub-partition 2 with partition 2"},
        {0, 2, 0x55, "... ?", "... ?"},
        {0, 3, 0xFF, "... ?", "... ?"},
        {1, 0, 0x00, "SKRAT v zóne 1 - POPLACH", "SHORT in zone 1 - ALARM"},
        {1, 0, 0xC5, "NARUŠENIE v zóne 6 - OBNOVA", "VIOLATION in zone 6 - RESTORE"},
        {1, 0, 0x7F, "TAMPER v zóne 32 - POPLACH", "TAMPER in zone 32 - ALARM"},
        {1, 1, 0x23, "Uplynul čas pre dobu Ne-NARUŠENIA zóny v zóne 4", "TimeOut for Not_VIOLATION time in zone 4"},
        {1, 1, 0xE0, "... ? (7) v zóne 1", "... ? (7) in zone 1"},
        {1, 1, 0x40, "... ? (2) v zóne 1", "... ? (2) in zone 1"},
        {1, 2, 0xF7, "Vynechanie zóny 24 v skupine 8", "Bypass zone 24 in partition 8"},
        {1, 3, 0x00, "Začlenenie zóny 1 do skupiny 1", "UnBypass zone 1 in partition 1"},
        {2, 0, 0x20, "TICHÉ_ZAPNUTIE skupiny 1 užívateľom 1", "SILENT_ARM partition 1 with user 1"},
        {2, 3, 0x41, "ČIASTOČNÉ_ZAPNUTIE skupiny 4 užívateľom 2", "PARTIAL_ARM partition 4 with user 2"},
        {3, 0, 0x77, "DOMA_ZAPNUTIE skupiny 5 užívateľom 24", "STAY_ARM partition 5 with user 24"},
        {3, 2, 0x9F, "VYPNUTIE skupiny 7 užívateľom 32", "DisARM partition 7 with user 32"},
        {3, 3, 0xA0, "Potvrdenie poplachu v skupiny 8 užívateľom 1", "Clear ALARM in partition 8 with user 1"},
        {2, 1, 0xC4, "VYPNUTIE a potvrdenie poplachu v skupiny 2 užívateľom 5",
         "DisARM & Clear ALARM in partition 2 with user 5"},
        {2, 2, 0xE0, "Spustenie ČASU_ODCHODU v skupiny 3 užívateľom 1", "Start EXIT_TIME in partition 3 with user 1"},
    };
    // Every case shares 5 May 10:20, so LineStart(41, e) gives the prefix of record 40's line and
    // only the event text differs. For {3, 0, 0x77}, partition bits 1, 00 make four, printed as
    // partition 5, and user bits 0x77 & 0x1F = 23 print as 24.
    const Event when{5, 5, 10, 20, 0, 0, 0};
    for (const auto& c : cases) {
        Event e = when;
        e.eventClass = c.eventClass;
        e.kind = c.kind;
        e.code = c.code;
        PutRecord(40, PackEvent(e));
        EXPECT_EQ(FormatJournalEvent(40).text, LineStart(41, e) + E(c.sk, c.en))
            << "class " << c.eventClass << " kind " << c.kind << " code " << c.code;
    }
}

TEST_F(Journal, DateAndTimeLimits)
{
    struct {
        int month, day, hour, minute;
        JournalFault fault;
    } cases[] = {
        {1, 1, 0, 0, JournalFault::None},    {12, 31, 23, 59, JournalFault::None},
        {2, 31, 12, 0, JournalFault::None},  // a day the month lacks is shown as stored
        {1, 0, 0, 0, JournalFault::Date},    {0, 1, 0, 0, JournalFault::Date},
        {13, 1, 0, 0, JournalFault::Date},   {15, 31, 0, 0, JournalFault::Date},
        {1, 1, 24, 0, JournalFault::Time},   {1, 1, 31, 0, JournalFault::Time},
        {1, 1, 0, 60, JournalFault::Time},   {1, 1, 0, 63, JournalFault::Time},
        {0, 0, 31, 63, JournalFault::Date},  // the date is checked first
    };
    for (const auto& c : cases) {
        // Class 2, kind 0 gives an arming event; only the date and time vary. Month 15 with day 31
        // fails on the month, since any day 1 to 31 passes, as the 31 February case shows.
        const Record r = PackEvent({c.month, c.day, c.hour, c.minute, 2, 0, 0});
        PutRecord(0, r);
        EXPECT_EQ(FormatJournalEvent(0).fault, c.fault)
            << c.day << "." << c.month << " " << c.hour << ":" << c.minute;
    }
}

// Which records a listing shows for the indexes it finds: the numbers of its lines.
TEST_F(Journal, ListingRunsFromStartToEndAroundTheRing)
{
    // Every record is valid: month, day, hour and minute cycle within their ranges, so only the
    // choice of records can change the lines.
    for (int i = 0; i < mm::JournalRecordCount; ++i)
        PutRecord(i, PackEvent({1 + i % 12, 1 + i % 31, i % 24, i % 60, 2, 0, 0}));
    // Gives first to last inclusive.
    auto range = [](int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
        return numbers;
    };
    struct {
        int start, end;
        std::vector<int> numbers; // record numbers as listed, i + 1
    } cases[] = {
        {0, 0, {}},
        {77, 77, {}},
        {0, 1, {1}},
        {200, 3, {1, 2, 3}},     // a start beyond the ring counts as 0
        {5, 200, range(6, 192)}, // so does an end
        {190, 2, {191, 192, 1, 2}},
        {191, 0, {192}},
        {255, 255, {}},
    };
    // Start equal to end lists nothing, and the record at the end index is never listed. An index
    // of 192 or more is read as 0, so start 5 with end 200 runs from 5 to 191 and stops at 0.
    for (const auto& c : cases) {
        SetRing(c.start, c.end);
        const JournalListing listing = ListJournal();
        // START and STOP frame every listing, even an empty one, hence two lines more than
        // records.
        ASSERT_EQ(listing.lines.size(), c.numbers.size() + 2) << c.start << ".." << c.end;
        EXPECT_EQ(listing.lines.front(), StartLine());
        EXPECT_EQ(listing.lines.back(), StopLine);
        for (std::size_t k = 0; k < c.numbers.size(); ++k)
            EXPECT_EQ(std::stoi(listing.lines[k + 1].substr(0, 3)), c.numbers[k]) << c.start << ".." << c.end;
        EXPECT_EQ(listing.fault, JournalFault::None);
    }
}

// A damaged record is listed as a line of its own and the events after it
// still reach the installer; the listing reports the first fault.
TEST_F(Journal, ADamagedRecordIsListedAndTheListingGoesOn)
{
    PutRecord(0, {0x32, 0xB8, 0x78, 0x02});
    // Zero bytes mean month 0 and day 0: a date fault.
    PutRecord(1, {0x00, 0x00, 0x00, 0x00});
    PutRecord(2, {0x10, 0x80, 0x00, 0xF9});
    // Hour 24 packs to 60 E0 00 00: month 6 in byte 0's high nibble, day 1 as byte 1's bit 7, and
    // 24, binary 11000, in bits 6 to 2.
    PutRecord(3, PackEvent({6, 1, 24, 0, 0, 0, 0}));
    PutRecord(4, {0xCF, 0xDF, 0xB4, 0x2B});
    SetRing(0, 5);
    const JournalListing listing = ListJournal();
    const std::vector<std::string> expected = {
        StartLine(),
        E("  1   5.mar  14:07  ZAPNUTIE (Plná ochrana) skupiny 1 užívateľom 3",
          "  1   5.mar  14:07  ARM (Full mode) partition 1 with user 3"),
        E("  2  --.---  --:--  Poškodený záznam: 00 00 00 00", "  2  --.---  --:--  Damaged record: 00 00 00 00"),
        E("  3   1.jan  00:00  Sieťové napájanie ~230V - NORMA", "  3   1.jan  00:00  Main system POWER ~230V - RESTORE"),
        E("  4  --.---  --:--  Poškodený záznam: 60 E0 00 00", "  4  --.---  --:--  Damaged record: 60 E0 00 00"),
        E("  5  31.dec  23:59  POPLACH v zóne 12 - POPLACH", "  5  31.dec  23:59  ALARM in zone 12 - ALARM"),
        StopLine,
    };
    EXPECT_EQ(listing.lines, expected);
    // The listing keeps the first fault in order, record 1's date fault, over record 3's time
    // fault. Starting at 3 leaves only the time fault.
    EXPECT_EQ(listing.fault, JournalFault::Date);

    SetRing(3, 5);
    EXPECT_EQ(ListJournal().fault, JournalFault::Time);
}

// Every record of a ring packed from known fields, listed from the middle
// around: each line carries its number, date and time, and the arming events
// their partition and user.
TEST_F(Journal, AWholeRingPackedFieldByField)
{
    std::vector<Event> events;
    for (int i = 0; i < mm::JournalRecordCount; ++i) {
        // Over each run of 16 records, i % 4 and (i / 4) % 4 cover every class and kind pair.
        // Because 37 is odd, (i * 37) % 256 gives a different code to each of the 192 records. All
        // dates and times stay in range.
        const Event e{1 + i % 12, 1 + (i * 5) % 31, (i * 7) % 24, (i * 11) % 60, i % 4, (i / 4) % 4, (i * 37) % 256};
        events.push_back(e);
        PutRecord(i, PackEvent(e));
    }
    // An end one behind the start lists the most a ring can: 191 records, from index 100 round to
    // 98. Index 99 is the end and is left out.
    SetRing(100, 99);
    const JournalListing listing = ListJournal();
    ASSERT_EQ(listing.lines.size(), 191u + 2);
    EXPECT_EQ(listing.fault, JournalFault::None);
    for (int k = 0; k < 191; ++k) {
        // The k-th line after START is record (100 + k) modulo the ring size.
        const int i = (100 + k) % mm::JournalRecordCount;
        const Event& e = events[i];
        const std::string& line = listing.lines[k + 1];
        const std::string start = LineStart(i + 1, e);
        ASSERT_EQ(line.substr(0, start.size()), start) << "record " << i;
        // Arming events, classes 2 and 3, end with the three ArmPartition bits plus 1 and the
        // code's low five bits plus 1. Class 2, kind 0, code 2 gives partition 1 and user 3.
        if (e.eventClass >= 2) {
            Record r = PackEvent(e);
            const std::string tail = E(" skupiny ", " partition ") + std::to_string(Unpack(r, ArmPartition) + 1)
                                     + E(" užívateľom ", " with user ") + std::to_string((e.code & 0x1F) + 1);
            ASSERT_EQ(line.substr(line.size() - tail.size()), tail) << "record " << i;
        }
    }
}

} // namespace
