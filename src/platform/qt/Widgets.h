#pragma once

#include "platform/qt/Utf8Text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TExtPageControl;
class TSpinEdit;

// Small helpers for laying out the forms: every control gets the component
// name it is known by, so people and tests find it by that name.

// The text a table of value texts gives a stored byte (the value's low 8
// bits), empty for a byte the table does not name.
QString TableText(std::span<const char* const> table, int value);

// A row of a page control's table: where the new page goes, its component
// name and its caption.
struct TabPage {
    QWidget** page;
    const char* name;
    const char* caption;
};

// Adds a page to a page control for each row of the table, in its order.
void AddTabs(TExtPageControl* tabs, std::initializer_list<TabPage> pages);

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                       int width = 0);

// Eight check boxes <prefix><first> .. <prefix><first + 7>, captioned from a
// table, one under the other from (x, y), `pitch` pixels apart.
std::array<QCheckBox*, 8> NewCheckBoxColumn(QWidget* parent, const QString& prefix, int first,
                                            const char* const (&captions)[8], int x, int y, int pitch,
                                            int width = 0);

QGroupBox* NewGroupBox(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                       int width, int height);

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int width,
                       int height);

// A spin field of `chars` characters with its range; its value starts at the minimum.
TSpinEdit* NewSpinEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int x, int y,
                       int chars);

// An editable combo box of the items of a text table, 22 pixels high.
QComboBox* NewComboBox(QWidget* parent, const QString& name, std::span<const char* const> items, int x, int y,
                       int width);

// An editable combo box of the given items into which one character can be
// typed. `edited` runs when the user types into it or picks an item, never
// when the program sets it, so that a filler can show a value without storing;
// what it leaves in the field stands selected for the next character.
QComboBox* NewOneCharBox(QWidget* parent, const QString& name, const QStringList& items, int x, int y,
                         int width, std::function<void()> edited);

// The items of a one-character box: each character of `alphabet` alone.
QStringList CharItems(const char* alphabet);

// Shows an item in such a box: selects it and puts its text in the edit field.
void ShowItem(QComboBox* box, int index);
