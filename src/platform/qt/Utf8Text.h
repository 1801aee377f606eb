#pragma once

#include <QString>

// A text of the text sets (UTF-8) as Qt wants it.
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
