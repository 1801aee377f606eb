/*
 * Makes a unique temporary root holding a windows folder and a run folder, points VELOR_WINDIR and
 * XDG_RUNTIME_DIR at them, and removes the whole tree on destruction; read and write move whole
 * files as raw bytes.
 */
#include "support/TempWinDir.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempWinDir::TempWinDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary directory");
    root_ = pattern;
    dir_ = root_ + "/windows";
    std::filesystem::create_directories(dir_);
    std::filesystem::create_directories(root_ + "/run");
    // through Qt, under the lock its own readers take: Qt Test's watchdog
    // thread reads the environment while a test's first case sets up
    qputenv("VELOR_WINDIR", QByteArray::fromStdString(dir_));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(root_ + "/run"));
}

TempWinDir::~TempWinDir()
{
    std::error_code ec;
    // Owner rights on the root are set first so the tree can be listed and removed even after a
    // test changed its mode; errors go to ec so the destructor never throws.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(root_, ec);
}

std::string TempWinDir::read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void TempWinDir::write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}
