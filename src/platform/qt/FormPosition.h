#pragma once

#include <QScreen>
#include <QWidget>

// A form that opens in the middle of the screen it is on.
inline void CenterOnScreen(QWidget* form)
{
    if (const QScreen* screen = form->screen())
        form->move(screen->availableGeometry().center() - form->rect().center());
}
