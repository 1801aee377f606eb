#pragma once

#include <string>

// A fresh Windows directory (and runtime directory) for one test: points
// $VELOR_WINDIR and $XDG_RUNTIME_DIR at temporary folders and removes them
// again, so no test sees another's settings, users or locks.
class TempWinDir {
public:
    TempWinDir();
    ~TempWinDir();
    TempWinDir(const TempWinDir&) = delete;
    TempWinDir& operator=(const TempWinDir&) = delete;

    const std::string& path() const { return dir_; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    // Whole-file helpers for checking bytes.
    static std::string read(const std::string& path);
    static void write(const std::string& path, const std::string& bytes);

private:
    std::string root_;
    std::string dir_;
};
