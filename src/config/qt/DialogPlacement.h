#pragma once

#include <QScreen>
#include <QWidget>

// The log-in and administration dialogs open in the middle of the screen.
inline void CenterOnScreen(QWidget* dialog)
{
    if (const QScreen* screen = dialog->screen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}
