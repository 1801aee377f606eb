#pragma once

#include <QString>

namespace platform {

// The default message beep.
void MessageBeep();

// Opens a document (or a web address) with the desktop's handler. A file that
// does not exist counts as a failure: the desktop reports success as soon as it
// has started its opener, whatever becomes of the file.
bool ShellOpen(const QString& fileOrUrl);

} // namespace platform
