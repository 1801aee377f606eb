#pragma once

#include <QString>

#include <functional>

namespace platform {

// The default message beep.
void MessageBeep();

// While a hook is set the beeps go to it instead of the speaker, so that tests
// can hear them; an empty hook restores the speaker.
void SetBeepHook(std::function<void()> hook);

// Opens a document (or a web address) with the desktop's handler. A file that
// does not exist counts as a failure: the desktop reports success as soon as it
// has started its opener, whatever becomes of the file.
bool ShellOpen(const QString& fileOrUrl);

} // namespace platform
