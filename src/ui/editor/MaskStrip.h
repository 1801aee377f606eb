#pragma once

#include "platform/qt/ClickLabel.h"

#include <QGroupBox>
#include <QLabel>

#include <span>
#include <vector>

class QCheckBox;

// Mask rows are shown as text, one mark of three characters per zone or timer
// under the numbers of a header row. A row is edited in a strip of check boxes
// laid over its text, one box under each mark; box 1 is the mask's top bit.

// Pixels of a character of the mark font, and from one mark to the next:
// three characters.
constexpr int MarkCharWidth = 7;
constexpr int MarkPitch = 3 * MarkCharWidth;

// The fixed-pitch font of the header rows and the mark rows, so that the
// strip's boxes line up with the marks.
QFont MarkFont();

// A label in the mark font, sized to its text: a header row whose numbers
// stand over the marks, or a row laid out character by character.
QLabel* NewMarkLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);

// The text of a mask row in the mark font; a click on it opens the row for
// editing.
class MarkRow : public ClickLabel {
    Q_OBJECT
public:
    // A row of `marks` marks whose first mark stands at x.
    MarkRow(QWidget* parent, const QString& name, int marks, int x, int y);
};

class MaskStrip : public QGroupBox {
    Q_OBJECT
public:
    // A strip without caption whose boxes stand under the marks of a row text
    // that starts at firstMarkX. Box i is named boxName with %1 replaced by i.
    MaskStrip(QWidget* parent, const QString& name, const QString& boxName, int boxes, int firstMarkX);

    // Ticks box i for bit (boxes - i) of the mask.
    void Show(int mask);
    // The mask as the boxes show it, a ticked box a set bit.
    int Read() const;
    // The boxes, box 1 first.
    std::span<QCheckBox* const> Boxes() const { return boxes_; }

signals:
    // A box changed its state, by a click or from the program.
    void BoxChanged();
    // A double click on the strip's frame.
    void FrameDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::vector<QCheckBox*> boxes_;
};
