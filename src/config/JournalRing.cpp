/*
 * Turns the event journal ring of the configuration image into listing text. ListJournal walks the
 * ring from the start index to the end index and hands each index to FormatJournalEvent. That
 * function reads the record's four bytes, splits them with UnpackJournalRecord and screens the
 * date and time with CheckJournalDate. A sound record gets the system, zone or arming text that
 * JournalEventText picks by its class. A damaged record gets a line with its bytes in hexadecimal,
 * and the listing keeps the first fault it meets.
 */
#include "config/JournalRing.h"

#include "config/CfgImage.h"
#include "text/JournalTexts.h"

#include <cstdio>

namespace {

// Numbers in event texts are plain decimal: no padding, no leading zeros.
std::string Num(int value) { return std::to_string(value); }

// A ring index as the listing takes it: beyond the ring is the ring's start.
int RingIndex(std::uint8_t index) { return index < mm::JournalRecordCount ? index : 0; }

// Record i starts 4 * i bytes after JournalRecords; callers keep i within 0..191.
const std::uint8_t* RecordBytes(int i) { return CfgImage + mm::JournalRecords + mm::JournalRecordSize * i; }

std::string SystemEventText(const JournalRecord& r)
{
    const auto& t = txt::journalTexts();
    const int c = r.code;
    // For code 0x35 (0011 0101): bits 7-5 are 001, so p = 2; bit 4 is set, so the sub-partition
    // wording is used; bit 3 is clear, so the text is Arm; bits 2-0 are 101, so n = 6.
    const int p = (c >> 5 & 7) + 1;
    const int n = (c & 7) + 1;
    switch (r.kind) {
    case 0:
        // The low seven bits index the system event texts, and bit 7 picks the restore wording
        // over the alarm wording.
        return std::string(t.SystemEvents[c & 0x7F]) + (c & 0x80 ? t.SystemRestore : t.SystemAlarm);
    case 1:
        return std::string(c & 0x08 ? t.Disarm : t.Arm)
               + (c & 0x10 ? t.SubPartition + Num(p) + t.WithPartition : t.Partition + Num(p) + t.WithTimer)
               + Num(n);
    default:
        return t.Unknown;
    }
}

std::string ZoneEventText(const JournalRecord& r)
{
    const auto& t = txt::journalTexts();
    const int c = r.code;
    // Bits 4-0 plus 1 give zones 1..32, and bits 7-5 plus 1 give partitions 1..8.
    const std::string zone = Num((c & 0x1F) + 1);
    const std::string partition = Num((c >> 5 & 7) + 1);
    switch (r.kind) {
    case 0:
        // For kind 0 only bits 6-5 pick the event text, because bit 7 picks restore or alarm.
        // Timed zone events use all of bits 7-5.
        return t.ZoneEvents[c >> 5 & 3] + (t.InZone + zone) + (c & 0x80 ? t.ZoneRestore : t.ZoneAlarm);
    case 1:
        return t.ZoneTimeEvents[c >> 5 & 7] + (t.InZone + zone);
    case 2:
        return t.BypassZone + zone + t.InPartition + partition;
    default:
        // Kind 3 is the only kind that reaches here.
        return t.UnbypassZone + zone + t.ToPartition + partition;
    }
}

std::string ArmEventText(const JournalRecord& r)
{
    const auto& t = txt::journalTexts();
    // Bits 7-5 of the code pick the arming text, and bits 4-0 plus 1 give the user.
    return t.ArmEvents[r.code >> 5 & 7] + (t.ArmPartition + Num(r.armPartition)) + t.ByUser
           + Num((r.code & 0x1F) + 1);
}

// A number right-aligned in `width` places, filled with `fill`.
std::string Padded(int value, std::size_t width, char fill = ' ')
{
    const std::string digits = Num(value);
    // Padded(7, 3) gives "  7". A value wider than the width comes back whole.
    return std::string(width > digits.size() ? width - digits.size() : 0, fill) + digits;
}

} // namespace

JournalRecord UnpackJournalRecord(const std::uint8_t* b)
{
    // Bytes 3A 9D 54 give month 3 and day 21 (A << 1 | 1), hour 7 ((9D >> 2) & 1F) and minute 21
    // (1 << 4 | 5). The class is 1 and the kind is 0, which makes a zone alarm.
    return JournalRecord{
        .month = b[0] >> 4,
        .day = (b[0] & 0x0F) << 1 | b[1] >> 7,
        .hour = b[1] >> 2 & 0x1F,
        .minute = (b[1] & 0x03) << 4 | b[2] >> 4,
        .eventClass = b[2] >> 2 & 3,
        .kind = b[2] & 3,
        .armPartition = (b[2] & 7) + 1,
        .code = b[3],
    };
}

JournalFault CheckJournalDate(const JournalRecord& r)
{
    // The date is checked first, so a record with both a bad date and a bad time reports Date.
    // Five bits can hold a day of at most 31, but an hour can reach 31 and a minute 63.
    if (r.day < 1 || r.day > 31 || r.month < 1 || r.month > 12)
        return JournalFault::Date;
    if (r.hour > 23 || r.minute > 59)
        return JournalFault::Time;
    return JournalFault::None;
}

std::string JournalEventText(const JournalRecord& r)
{
    // Classes 2 and 3 both give arming texts.
    switch (r.eventClass) {
    case 0:
        return SystemEventText(r);
    case 1:
        return ZoneEventText(r);
    default:
        return ArmEventText(r);
    }
}

JournalLine FormatJournalEvent(int i)
{
    const std::uint8_t* bytes = RecordBytes(i);
    const JournalRecord r = UnpackJournalRecord(bytes);
    const std::string number = Padded(i + 1, 3) + "  ";
    const JournalFault fault = CheckJournalDate(r);
    // The month name is looked up as MonthNames[month - 1], so a damaged record must leave before
    // that lookup.
    if (fault != JournalFault::None) {
        char hex[16];
        // Four "%02X" fields and three spaces take 11 characters plus the terminator, which fits
        // in 16.
        std::snprintf(hex, sizeof hex, "%02X %02X %02X %02X", bytes[0], bytes[1], bytes[2], bytes[3]);
        return {number + "--.---  --:--  " + txt::journalTexts().DamagedRecord + " " + hex, fault};
    }
    // The day is filled with spaces, while the hour and minute are filled with zeros.
    return {number + Padded(r.day, 2) + "." + txt::journalTexts().MonthNames[r.month - 1] + "  "
                + Padded(r.hour, 2, '0') + ":" + Padded(r.minute, 2, '0') + "  " + JournalEventText(r),
            fault};
}

JournalListing ListJournal()
{
    const auto& t = txt::journalTexts();
    JournalListing listing;
    listing.lines.push_back(t.StartLine);
    // When the start and end indices are equal the loop runs no times, and the listing holds only
    // START and STOP.
    const int end = RingIndex(CfgImage[mm::JournalEndIndex]);
    // With start 190 and end 2 the loop visits 190, 191, 0 and 1.
    for (int i = RingIndex(CfgImage[mm::JournalStartIndex]); i != end; i = (i + 1) % mm::JournalRecordCount) {
        JournalLine line = FormatJournalEvent(i);
        // Only the first damaged record's fault is kept; later faults leave it as it is.
        if (listing.fault == JournalFault::None)
            listing.fault = line.fault;
        listing.lines.push_back(std::move(line.text));
    }
    listing.lines.push_back(t.StopLine);
    return listing;
}
