/*
 * Builds the fixed-pitch mark font and the widgets laid out in it: labels, clickable mark rows and
 * strips of check boxes, each box placed under one mark. A strip reports every toggle through
 * BoxChanged and converts its boxes to and from a mask with ComposeBits and ShowBits.
 */
#include "ui/editor/MaskStrip.h"

#include "platform/qt/Widgets.h"
#include "ui/editor/Bindings.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QStyle>

namespace {
constexpr int Frame = 6; // strip edge to the first mark
}

QFont MarkFont()
{
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    // Extra letter spacing stretches each character's advance to exactly MarkCharWidth pixels,
    // whatever the font's own width.
    font.setLetterSpacing(QFont::AbsoluteSpacing, MarkCharWidth - advance);
    return font;
}

QLabel* NewMarkLabel(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    QLabel* label = NewLabel(parent, name, text, x, y);
    label->setFont(MarkFont());
    label->adjustSize();
    return label;
}

MarkRow::MarkRow(QWidget* parent, const QString& name, int marks, int x, int y)
    : ClickLabel(parent, name)
{
    setFont(MarkFont());
    setGeometry(x, y, MarkPitch * marks, 14);
}

MaskStrip::MaskStrip(QWidget* parent, const QString& name, const QString& boxName, int boxes,
                     int firstMarkX)
    : QGroupBox(parent)
{
    setObjectName(name);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // The middle of box i stands over the middle of mark i.
    const int firstBoxX = Frame + MarkCharWidth / 2 - indicator / 2;
    for (int i = 0; i < boxes; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(boxName.arg(i + 1));
        box->setGeometry(firstBoxX + MarkPitch * i, 2, indicator + 2, 16);
        connect(box, &QCheckBox::toggled, this, &MaskStrip::BoxChanged);
        boxes_.push_back(box);
    }
    // The strip starts Frame pixels left of the first mark and ends Frame pixels right of the last
    // mark's last character.
    setGeometry(firstMarkX - Frame, 0, 2 * Frame + MarkPitch * (boxes - 1) + MarkCharWidth, 20);
}

void MaskStrip::Show(int mask) { ShowBits(boxes_, std::uint32_t(mask)); }

int MaskStrip::Read() const { return int(ComposeBits(boxes_)); }

void MaskStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGroupBox::mouseDoubleClickEvent(event);
    emit FrameDoubleClicked();
}
