/*
 * Starts the program by passing its arguments to ProgramStartup and returning its result.
 */
#include "ui/ProgramStartup.h"

int main(int argc, char** argv) { return ProgramStartup(argc, argv); }
