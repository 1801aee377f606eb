#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The panel's event journal as it lies in the image: a start index (the oldest
// record), an end index (one past the newest) and a ring of 192 records of four
// bytes. The listing shows it as text, one line per record, from the oldest
// event to the newest.

// The fields of one record, as the panel packs them:
//   b0 bits 7-4 month; b0 bits 3-0 and b1 bit 7 day; b1 bits 6-2 hour;
//   b1 bits 1-0 and b2 bits 7-4 minute; b2 bits 3-2 class, bits 1-0 kind;
//   b3 the event code.
struct JournalRecord {
    int month;        // 1..12 in a sound record
    int day;          // 1..31 in a sound record
    int hour;         // 0..23 in a sound record
    int minute;       // 0..59 in a sound record
    int eventClass;   // 0 system, 1 zone, 2 and 3 arming
    int kind;         // the sub-kind of system and zone events
    int armPartition; // partition 1..8 of an arming event (b2 bits 2-0, plus 1)
    std::uint8_t code;
};

JournalRecord UnpackJournalRecord(const std::uint8_t* bytes);

// What is wrong with a record's date or time. A day that its month does not
// have (31 in February) is no fault: the panel's clock wrote it.
enum class JournalFault {
    None,
    Date, // day 0, month 0 or above 12
    Time, // hour above 23 or minute above 59
};

JournalFault CheckJournalDate(const JournalRecord& record);

// The event text of a record, without number, date and time.
std::string JournalEventText(const JournalRecord& record);

// The line of record i (0..191) of the ring in the image: its number (i + 1),
// date, time and event text. A record whose date or time cannot be gets a line
// that shows its number and its four bytes in hexadecimal instead, and says
// what is wrong with it.
struct JournalLine {
    std::string text;
    JournalFault fault = JournalFault::None;
};
JournalLine FormatJournalEvent(int i);

// The whole listing: the START line, every record from the start index up to
// the end index (wrapping from 191 to 0; an index of 192 or more counts as 0),
// and the STOP line. `fault` is that of the first damaged record, if any: the
// listing goes on past it, and the window says once that something was wrong.
struct JournalListing {
    std::vector<std::string> lines;
    JournalFault fault = JournalFault::None;
};
JournalListing ListJournal();
