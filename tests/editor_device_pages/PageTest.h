#pragma once

#include "editor/EditorPageTest.h"
#include "text/Edition.h"

#include <QComboBox>
#include <QKeyEvent>

// The text the edition under test shows: its Slovak or its English form.
inline QString Sk(const char* sk, const char* en) { return QString::fromUtf8(txt::slovak() ? sk : en); }

// Types one character, of any alphabet, over the text of a one-character combo
// box; an empty text is a backspace.
inline void TypeChar(QComboBox* box, const QString& text)
{
    QLineEdit* edit = box->lineEdit();
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &key);
}
