#pragma once

#include <functional>

class QWidget;

// What the two connection dialogs share besides their port buttons.

// Runs a step that may fail on a port or the settings file; a failure is
// shown in the program's error box. True when the step ran through.
bool RunReportingErrors(QWidget* parent, const std::function<void()>& step);

// Writes to section "Communication" of the settings file; a port of -1 is
// none. Each opens the file and closes it again.
void WriteLocalSettings(int port, int speed);
void WriteModemRate(int rate);
void WriteModemPort(int port);
