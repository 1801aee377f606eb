#pragma once

#include <string>

namespace platform {

// The directory that plays the part of the Windows directory: home of
// "q_link.ini" and of the COM port links. $VELOR_WINDIR when set, else
// $XDG_CONFIG_HOME/velor, else ~/.config/velor. It is created by the first write.
std::string WindowsDirectory();

// A bare profile file name placed in the Windows directory, as the profile
// services place it.
std::string ProfilePath(const std::string& name);

// Creates a directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& dir);

} // namespace platform
