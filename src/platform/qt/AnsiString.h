#pragma once

#include "platform/AnsiText.h"

#include <QFile>
#include <QString>

#include <string>

namespace platform {

// A text of a control as the Windows-1250 bytes that files hold, and back.
inline std::string ToAnsi(const QString& text) { return AnsiFromUtf8(text.toStdString()); }
inline QString FromAnsi(const std::string& bytes) { return QString::fromStdString(Utf8FromAnsi(bytes)); }

// Such a text as a label or an edit field shows it: up to its first zero
// character.
inline QString ShownAnsi(const std::string& bytes)
{
    const QString text = FromAnsi(bytes);
    return text.left(text.indexOf(QChar(0)));
}

// A file name as the system calls take it.
inline std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace platform
