#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageBoxCall {
    QString text;
    QString title;
    MsgButtons buttons;
    MsgIcon icon;
    MsgResult defaultButton;
    bool confidential; // the text names a password
};

// A modal message box. It runs a nested event loop, so the timers of the main
// window keep ticking while the box is open. Closing the box with its close
// button or Escape counts as Cancel where there is one, else as OK.
MsgResult MessageBox(QWidget* parent, const QString& text, const QString& title,
                     MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                     MsgResult defaultButton = MsgResult::Ok, bool confidential = false);

// An OK / Cancel question with Cancel as the default; true for OK.
bool Confirm(QWidget* parent, const QString& text, const QString& title);

// While a hook is set no box is shown: the hook sees each call and gives the
// answer. Tests answer the program's questions this way; an empty hook restores
// the real boxes.
using MessageBoxHook = std::function<MsgResult(const MessageBoxCall&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// For runs without a person at the screen (the programs' own start tests):
// every box is appended to a log file as its title, a tab and its text on one
// line (only the title for a box that names a password), and answered with its
// default button, which for every question that changes a panel or a file is
// the harmless one.
void LogMessageBoxesTo(const QString& path);

} // namespace platform
