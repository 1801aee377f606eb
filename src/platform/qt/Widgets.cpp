/*
 * Creates Qt controls on a parent at fixed pixel positions, gives each an object name, and returns
 * it for the caller to keep. UTF-8 table texts pass through Q(). The check-box column and the spin
 * fields build on the simpler helpers. A one-character box sends every user edit through one
 * handler and then reselects its text, while ShowItem sets such a box from code without running
 * that handler.
 */
#include "platform/qt/Widgets.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString TableText(std::span<const char* const> table, int value)
{
    // Only the low byte picks the entry: 501 (0x1F5) reads entry 245, and -1 reads entry 255; a
    // byte past the table's end gives an empty text.
    const auto byte = std::size_t(std::uint8_t(value));
    return byte < table.size() ? Q(table[byte]) : QString();
}

void AddTabs(TExtPageControl* tabs, std::initializer_list<TabPage> pages)
{
    for (const TabPage& row : pages) {
        *row.page = new QWidget;
        (*row.page)->setObjectName(row.name);
        tabs->AddPage(*row.page, Q(row.caption));
    }
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    // Only a position is given, so the label is sized to fit its text.
    label->adjustSize();
    return label;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, int x, int y, int width)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->move(x, y);
    box->adjustSize();
    // A positive width replaces the fitted width but keeps the fitted height; 0 keeps the fitted
    // size.
    if (width > 0)
        box->resize(width, box->height());
    return box;
}

std::array<QCheckBox*, 8> NewCheckBoxColumn(QWidget* parent, const QString& prefix, int first,
                                            const char* const (&captions)[8], int x, int y, int pitch,
                                            int width)
{
    std::array<QCheckBox*, 8> boxes;
    // With prefix "Bit", first 8, y 10 and pitch 20, the boxes run from Bit8 at y 10 to Bit15 at y
    // 150.
    for (int i = 0; i < 8; ++i)
        boxes[i] = NewCheckBox(parent, prefix + QString::number(first + i), Q(captions[i]), x, y + pitch * i, width);
    return boxes;
}

QGroupBox* NewGroupBox(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                       int width, int height)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(x, y, width, height);
    return group;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int width,
                       int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, height);
    return button;
}

TSpinEdit* NewSpinEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int x, int y,
                       int chars)
{
    // chars sets both the width and the text-length cap: 3 characters give a 48 by 21 field, and 0
    // gives 24 pixels with no cap.
    auto* field = new TSpinEdit(parent, name, minValue, maxValue, minValue, chars);
    field->setGeometry(x, y, 24 + 8 * chars, 21);
    return field;
}

QComboBox* NewComboBox(QWidget* parent, const QString& name, std::span<const char* const> items, int x, int y,
                       int width)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    QStringList texts;
    for (const char* item : items)
        texts << Q(item);
    box->addItems(texts); // in one insertion, not one per item
    box->setGeometry(x, y, width, 22);
    return box;
}

QStringList CharItems(const char* alphabet)
{
    QStringList items;
    // Each byte becomes its own item, in order, stopping at the terminating zero; an empty
    // alphabet gives no items.
    for (const char* c = alphabet; *c; ++c)
        items << QString(QChar(*c));
    return items;
}

QComboBox* NewOneCharBox(QWidget* parent, const QString& name, const QStringList& items, int x, int y,
                         int width, std::function<void()> edited)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->addItems(items);
    // Typing must not complete, insert or pick items behind the handler's back:
    // the handler alone decides what a typed character means.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(1);
    // The height comes from the box's size hint, not the fixed 22 pixels NewComboBox uses.
    box->setGeometry(x, y, width, box->sizeHint().height());
    // What the handler leaves in the field stands selected, so that the next
    // character typed replaces it.
    auto handle = [box, edited] {
        edited();
        box->lineEdit()->selectAll();
    };
    // In Qt, textEdited comes only from typing and activated only from the user's pick, so setText
    // and setCurrentIndex never reach the handler.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, handle);
    QObject::connect(box, &QComboBox::activated, box, handle);
    return box;
}

void ShowItem(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // An unchanged index leaves a typed text standing: put the item's own text back.
    box->setEditText(box->itemText(index));
}
