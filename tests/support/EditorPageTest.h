#pragma once

#include "platform/qt/SpinEdit.h"
#include "support/FormFixture.h"
#include "text/Edition.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// What an installer does with the editor's controls, through the keyboard and
// the mouse of a shown window.

// Shows the main window and makes it the active window, so that fields take
// the focus and notice when it leaves them.
inline bool ShowWindow(FormFixture& fixture)
{
    fixture.form().show();
    return QTest::qWaitForWindowActive(&fixture.form());
}

// Clicks into a field, selects its text and types over it.
inline void TypeInto(TSpinEdit* field, const QString& text)
{
    QLineEdit* editor = field->editor();
    QTest::mouseClick(editor, Qt::LeftButton);
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, text);
}

// Leaves the field with the Tab key.
inline void LeaveField(TSpinEdit* field) { QTest::keyClick(field->editor(), Qt::Key_Tab); }

// Presses an arrow key in the field `times` times.
inline void StepField(TSpinEdit* field, Qt::Key arrow, int times = 1)
{
    QTest::mouseClick(field->editor(), Qt::LeftButton);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(field->editor(), arrow);
}

// Clicks an arrow of a spin field with the mouse, where a user clicks it: at
// the field's right edge, in its upper half for the up arrow.
inline void ClickArrow(TSpinEdit* field, Qt::ArrowType arrow)
{
    const QPoint at(field->width() - 4, arrow == Qt::UpArrow ? field->height() / 4 : field->height() * 3 / 4);
    QWidget* button = field->childAt(at);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(field, at));
}

// The control that has the focus, by its name: a spin field or a combo box,
// not the text box inside it.
inline QString FocusedControl()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    return {};
}

// The controls the focus visits from the focused one on `count` - 1 presses
// of Tab or of Shift+Tab (Qt::Key_Backtab), listed in the order they stand
// in: after Shift+Tab the focused one comes last.
inline QStringList FocusStops(Qt::Key key, qsizetype count)
{
    QStringList stops{FocusedControl()};
    while (stops.size() < count) {
        QTest::keyClick(QApplication::focusWidget(), key);
        if (key == Qt::Key_Backtab)
            stops.prepend(FocusedControl());
        else
            stops << FocusedControl();
    }
    return stops;
}

inline void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Clicks a check box's square, wherever its caption ends.
inline void Click(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
}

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

inline QString LabelText(const FormFixture& fixture, const QString& name)
{
    return fixture.find<QLabel>(name)->text();
}

// The text the edition under test shows: its Slovak or its English form.
inline QString Sk(const char* sk, const char* en) { return QString::fromUtf8(txt::slovak() ? sk : en); }

// Tests of an editor page: every test function starts with a fresh main window,
// shown and active, on the cleared start-up image. A suite that prepares more
// has an init() of its own that calls this one first.
class EditorPageTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<FormFixture> f;

protected slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(ShowWindow(*f));
    }
    void cleanup() { f.reset(); }
};
