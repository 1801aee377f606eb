#pragma once

// The program: the single-instance guard, the main window and its message
// loop, until the window is closed. Its result is the process's exit status.
int ProgramStartup(int argc, char** argv);
