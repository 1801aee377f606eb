#include "platform/VolumeSerial.h"

#include "platform/WindowsDir.h"

#include <cerrno>
#include <cstring>
#include <sys/statfs.h>

namespace platform {
namespace {

VolumeSerialHook& Hook()
{
    static VolumeSerialHook hook;
    return hook;
}

bool NoFixedDisk(long type)
{
    switch (static_cast<unsigned long>(type)) {
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
        return true;
    }
    return false;
}

// The folder that holds path ("." or "/" at the top).
std::string ParentOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::optional<std::uint32_t> VolumeSerial(const std::string& path)
{
    // the Windows directory is created by the first write: until then its
    // nearest existing parent decides the disk
    std::string at = path.empty() ? "." : path;
    struct statfs fs {};
    while (statfs(at.c_str(), &fs) != 0) {
        if ((errno != ENOENT && errno != ENOTDIR) || at == "." || at == "/")
            return std::nullopt;
        at = ParentOf(at);
    }
    if (NoFixedDisk(fs.f_type))
        return std::nullopt;
    int words[2];
    static_assert(sizeof words == sizeof fs.f_fsid);
    std::memcpy(words, &fs.f_fsid, sizeof words);
    const std::uint32_t serial = std::uint32_t(words[0]) ^ std::uint32_t(words[1]);
    if (serial == 0)
        return std::nullopt;
    return serial;
}

std::optional<std::uint32_t> WindowsVolumeSerial()
{
    if (Hook())
        return Hook()();
    return VolumeSerial(WindowsDirectory());
}

void SetVolumeSerialHook(VolumeSerialHook hook) { Hook() = std::move(hook); }

} // namespace platform
