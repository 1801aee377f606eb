#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace platform {

enum class FileRead {
    Read,       // the whole file is in bytes
    Missing,    // there is no file of that name
    Unreadable, // something is there but could not be read whole: no permission,
                // an I/O error, or no regular file (a folder, a FIFO, a device)
    TooLarge,   // a regular file of more than limit bytes, not read
};

// What tells one version of a file from another without reading it: which
// file it is, its size and when it was last changed.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t changedNs = 0, modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file a path names now; an empty stamp when there is none.
FileStamp StampOf(const std::string& path);

// Reads a whole regular file. It is opened without blocking and taken only
// when it is a regular file, so a FIFO or device in its place is never waited
// on; a read interrupted by a signal goes on. The stamp, when asked for, is
// that of the file read.
FileRead ReadRegularFile(const std::string& path, std::string& bytes,
                         std::size_t limit = std::numeric_limits<std::size_t>::max(),
                         FileStamp* stamp = nullptr);
FileRead ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace platform
