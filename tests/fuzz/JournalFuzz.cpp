// The journal listing on any ring: the input fills the two indexes and the
// 192 records. Every record between the indexes gets exactly one line, between
// the START and the STOP line, and the listing reports a fault exactly when
// one of those records has a date or time that cannot be.
#include "config/CfgImage.h"
#include "config/JournalRing.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t RingBytes = mm::JournalEnd - mm::JournalStartIndex;
    std::memset(CfgImage + mm::JournalStartIndex, 0, RingBytes);
    std::memcpy(CfgImage + mm::JournalStartIndex, data, std::min(size, RingBytes));

    const JournalListing listing = ListJournal();
    auto index = [](int at) { return CfgImage[at] < mm::JournalRecordCount ? CfgImage[at] : 0; };
    const int start = index(mm::JournalStartIndex);
    const int count = (index(mm::JournalEndIndex) - start + mm::JournalRecordCount) % mm::JournalRecordCount;
    if (listing.lines.size() != std::size_t(count) + 2)
        __builtin_trap();
    bool damaged = false;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % mm::JournalRecordCount;
        const JournalRecord r = UnpackJournalRecord(CfgImage + mm::JournalRecords + mm::JournalRecordSize * i);
        damaged = damaged || CheckJournalDate(r) != JournalFault::None;
        if (listing.lines[k + 1].compare(0, 3, FormatJournalEvent(i).text, 0, 3) != 0)
            __builtin_trap();
    }
    if (damaged != (listing.fault != JournalFault::None))
        __builtin_trap();
    return 0;
}
