#pragma once

#include "platform/qt/SpinEdit.h"
#include "support/FormFixture.h"
#include "text/Edition.h"
#include "ui/MainWindow.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

// The text the edition under test shows: its Slovak or its English form.
inline QString Sk(const char* sk, const char* en) { return QString::fromUtf8(txt::slovak() ? sk : en); }

// A started main window, shown and active, so that focus moves as it does
// under a user's hands.
inline std::unique_ptr<FormFixture> ShownForm()
{
    auto f = std::make_unique<FormFixture>();
    f->form().show();
    if (!QTest::qWaitForWindowActive(&f->form()))
        return nullptr;
    return f;
}

// Types into a spin field as a user would, replacing what it shows.
inline void TypeInto(TSpinEdit* field, const QString& text)
{
    field->setFocus();
    field->editor()->selectAll();
    QTest::keyClicks(field->editor(), text);
}
