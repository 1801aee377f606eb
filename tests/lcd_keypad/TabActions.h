#pragma once

// What an installer does on the " LCD Klávesnica " tab, for the tests that
// drive it: type into a field in any alphabet, and work in the name editor
// that a click on the names grid opens.
#include "platform/qt/ClickLabel.h"
#include "ui/lcd/NameEditorDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTest>

#include <functional>

// Types text of any alphabet into a field, a key press a character.
inline void TypeText(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &key);
    }
}

// Clicks a grid label and runs `act` on the name editor while it is shown;
// returns once the editor has closed (closing it when `act` left it open),
// true when the editor opened.
inline bool EditName(ClickLabel* label, const std::function<void(TNameEditorDlg&)>& act)
{
    bool ran = false;
    std::function<void()> look = [&] {
        if (auto* dialog = qobject_cast<TNameEditorDlg*>(QApplication::activeModalWidget())) {
            ran = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else {
            QTimer::singleShot(10, look);
        }
    };
    QTimer::singleShot(0, look);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    return ran;
}
