#pragma once

// Texts of the journal listing: the frame lines, the month names and the event
// texts by class and kind, and the messages about records whose date or time
// cannot be.
namespace txt {

struct JournalTexts {
    const char* StartLine; // 67 characters
    const char* StopLine;  // 67 characters

    const char* MonthNames[12]; // month 1 first

    // class 0, system events
    const char* SystemEvents[128];  // by the code's bits 6..0
    const char* SystemRestore;      // code bit 7 set
    const char* SystemAlarm;        // code bit 7 clear
    const char* Disarm;             // code bit 3 set
    const char* Arm;                // code bit 3 clear
    const char* SubPartition;       // code bit 4 set: sub-partition P of partition n
    const char* WithPartition;
    const char* Partition;          // code bit 4 clear: partition P with timer n
    const char* WithTimer;
    const char* Unknown;            // kinds 2 and 3 of class 0

    // class 1, zone events
    const char* ZoneEvents[4];      // by the code's bits 6..5
    const char* ZoneTimeEvents[8];  // by the code's bits 7..5
    const char* InZone;
    const char* ZoneRestore;        // code bit 7 set
    const char* ZoneAlarm;          // code bit 7 clear
    const char* BypassZone;
    const char* InPartition;
    const char* UnbypassZone;
    const char* ToPartition;

    // classes 2 and 3, arming events
    const char* ArmEvents[8];       // by the code's bits 7..5
    const char* ArmPartition;
    const char* ByUser;

    // The error report of a listing that met a record whose date or time
    // cannot be, and the line that such a record gets: the record's number,
    // blank date and time columns, this text and the four bytes in hexadecimal.
    const char* DateError;
    const char* TimeError;
    const char* DamagedRecord;
};

const JournalTexts& journalTexts();

} // namespace txt
