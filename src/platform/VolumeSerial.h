#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The stand-in of a drive's volume serial number: a stable 32-bit number of the
// filesystem that holds path (or, while path does not exist yet, its nearest
// existing parent), folded from the filesystem id. A memory or network
// filesystem (tmpfs, ramfs, NFS, SMB/CIFS) counts as no fixed disk: its id is
// random per mount or not ours, so there is no serial; neither is there for a
// filesystem that gives no id at all.
std::optional<std::uint32_t> VolumeSerial(const std::string& path);

// The serial of the filesystem that holds the Windows directory; the user
// database is bound to it.
std::optional<std::uint32_t> WindowsVolumeSerial();

// While a hook is set WindowsVolumeSerial asks it instead of the filesystem, so
// tests can play another PC, or one without a fixed disk. An empty hook
// restores the filesystem's answer.
using VolumeSerialHook = std::function<std::optional<std::uint32_t>()>;
void SetVolumeSerialHook(VolumeSerialHook hook);

} // namespace platform
