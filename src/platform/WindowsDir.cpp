/*
 * Derives the program's configuration folder from environment variables, tried in order with empty
 * values skipped, and creates folder paths.
 */
#include "platform/WindowsDir.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace platform {

std::string WindowsDirectory()
{
    if (const char* dir = std::getenv("VELOR_WINDIR"); dir && *dir)
        return dir;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/velor";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/velor";
}

std::string ProfilePath(const std::string& name)
{
    return WindowsDirectory() + "/" + name;
}

bool MakeDirectories(const std::string& dir)
{
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // Parents come first, recursing up to the root or a slash-less name: "/a/b" makes "/a", then
    // "/a/b".
    const auto slash = dir.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(dir.substr(0, slash)))
        return false;
    // EEXIST counts as success, as when the folder appears between stat and mkdir.
    return mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

} // namespace platform
