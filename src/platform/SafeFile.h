#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Writes a whole file so that a failure never costs the old one: the bytes go
// to a temporary file in the same folder, which is flushed to disk and then
// renamed over the old file. On any failure the temporary file is removed, the
// old file stays as it was, and the result is false.
bool ReplaceFile(const std::string& path, const void* data, std::size_t size);

// The size of a file in bytes, or -1 when it cannot be opened for reading.
long long FileSize(const std::string& path);

bool FileExists(const std::string& path);

} // namespace platform
