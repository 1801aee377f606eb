#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// Who may read a file that a save creates: everyone the umask lets
// (configuration and settings files), or its owner alone (the users file).
enum class NewFile { Shared, Private };

// Writes a whole file so that a failure never costs the old one: the bytes go
// to a temporary file beside it ("<name>.velor-" and six characters), which is
// flushed to disk, passed to verify when one is given, and renamed over the
// old file; the folder is flushed after the rename, so that a power cut right
// after the save cannot bring the old file back.
//
// A symbolic link is followed: its target is replaced and the link stays. An
// existing file keeps its mode and, where the system lets us, its owner; a new
// one is created 0666 (Shared) or 0600 (Private), less the umask. Only a
// regular file is ever replaced. SIGTERM or SIGINT during the save remove the
// temporary file before the program ends. On any failure the temporary file
// is removed, the old file stays as it was, and the result is false. For the
// GUI thread: one save at a time.
bool ReplaceFile(const std::string& path, const void* data, std::size_t size,
                 NewFile newFile = NewFile::Shared,
                 const std::function<bool(const std::string& temporary)>& verify = {});

// Writes every byte, going on where a signal interrupted the write.
bool WriteAll(int fd, const void* data, std::size_t size);

// Removes the temporary files of path that a save killed outright (SIGKILL, a
// power cut) left beside it.
void RemoveStaleTemporaries(const std::string& path);

bool FileExists(const std::string& path);

} // namespace platform
