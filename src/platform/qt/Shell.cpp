/*
 * Sends the message beep to a test hook or the speaker, and opens web addresses or existing local
 * files with the desktop's handler.
 */
#include "platform/qt/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

std::function<void()>& BeepHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void MessageBeep()
{
    if (BeepHook())
        BeepHook()();
    else
        QApplication::beep();
}

void SetBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

bool ShellOpen(const QString& fileOrUrl)
{
    const QUrl url(fileOrUrl);
    // Any scheme beginning with http, https included, goes straight to the desktop; anything else
    // is taken as a file path.
    if (url.scheme().startsWith("http"))
        return QDesktopServices::openUrl(url);
    const QFileInfo file(fileOrUrl);
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace platform
