#include "platform/ReadFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool ReadFileStart(const std::string& path, std::size_t count, std::vector<std::uint8_t>& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes.assign(count, 0);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = read(fd, bytes.data() + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    close(fd);
    return got == count;
}

} // namespace platform
