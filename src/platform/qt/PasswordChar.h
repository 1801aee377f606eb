#pragma once

#include <QLineEdit>

// An edit that shows each typed character as '*', whatever the style's own
// password character.
inline void SetPasswordChar(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet("lineedit-password-character: 42");
}
