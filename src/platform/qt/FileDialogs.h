#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// What a file dialog is asked for. Its component name, the extension added to
// a name typed without one, the filter ("description (*.ext)"), and whether
// the chosen file must exist (open) or an existing one is questioned by the
// dialog itself (save).
struct FileDialogCall {
    enum Kind { Open, Save };
    Kind kind;
    QString objectName;
    QString defaultSuffix;
    QString filter;
    bool mustExist = false;
    bool promptOverwrite = false;
};

// A modal file dialog; the chosen file's full name, or empty when cancelled.
// Like a message box it runs a nested event loop.
QString FileDialog(QWidget* parent, const FileDialogCall& call);

// While a hook is set no dialog is shown: the hook sees each call and chooses
// the file (empty: cancelled). An empty hook restores the real dialogs.
using FileDialogHook = std::function<QString(const FileDialogCall&)>;
void SetFileDialogHook(FileDialogHook hook);

} // namespace platform
