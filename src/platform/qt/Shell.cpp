#include "platform/qt/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

void MessageBeep() { QApplication::beep(); }

bool ShellOpen(const QString& fileOrUrl)
{
    const QUrl url(fileOrUrl);
    if (url.scheme().startsWith("http"))
        return QDesktopServices::openUrl(url);
    const QFileInfo file(fileOrUrl);
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace platform
