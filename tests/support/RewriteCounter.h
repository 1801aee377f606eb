#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

// Counts how often a file of a folder is put in place by a rename, that is
// how often a save rewrote it, from the moment this is made.
class RewriteCounter {
public:
    explicit RewriteCounter(const std::string& folder)
        : fd_(inotify_init1(IN_NONBLOCK))
    {
        // with the temporary file's side of each rename, so that the system
        // cannot fold renames of one name that follow each other into one event
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~RewriteCounter() { close(fd_); }
    RewriteCounter(const RewriteCounter&) = delete;
    RewriteCounter& operator=(const RewriteCounter&) = delete;

    int of(const std::string& name)
    {
        alignas(inotify_event) char events[16384];
        ssize_t got;
        while ((got = read(fd_, events, sizeof events)) > 0)
            for (ssize_t at = 0; at < got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                if ((e->mask & IN_MOVED_TO) && e->len > 0)
                    renames_[e->name]++;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        return renames_[name];
    }

private:
    int fd_;
    std::map<std::string, int> renames_;
};
