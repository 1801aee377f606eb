#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The first count bytes of a file; false when it cannot be read or is shorter.
bool ReadFileStart(const std::string& path, std::size_t count, std::vector<std::uint8_t>& bytes);

} // namespace platform
