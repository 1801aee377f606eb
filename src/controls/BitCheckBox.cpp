#include "controls/BitCheckBox.h"

#include "controls/Resources.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace {

// The default pictures live in the program's resources, one per state.
const char* const DefaultGlyphs[] = {":/controls/UNCHECKED", ":/controls/CHECKED", ":/controls/GRAYED"};

// The picture with its transparent colour, that of its bottom-left pixel,
// replaced by the control's colour, which covers whatever lies beneath.
QImage OnColour(const QImage& image, const QColor& colour)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    const QRgb clear = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == clear)
                line[x] = colour.rgba();
    }
    return out;
}

} // namespace

TBitCheckBox::TBitCheckBox(QWidget* parent)
    : QWidget(parent)
{
    LoadControlResources();
    resize(97, 17);
    setFocusPolicy(Qt::TabFocus);
    for (TCheckBoxState s : {cbChecked, cbGrayed, cbUnchecked})
        SetGlyph(s, QImage());
    for (Glyph& g : glyphs_)
        g.count = 1;
}

void TBitCheckBox::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    if (shortcut_)
        releaseShortcut(shortcut_);
    const QKeySequence accelerator = QKeySequence::mnemonic(caption);
    shortcut_ = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
    update();
}

void TBitCheckBox::SetAlignment(TLeftRight alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TBitCheckBox::SetState(TCheckBoxState state)
{
    if (state == state_)
        return;
    state_ = state;
    update();
}

void TBitCheckBox::SetCtl3D(bool ctl3D)
{
    if (ctl3D == ctl3D_)
        return;
    ctl3D_ = ctl3D;
    update();
}

void TBitCheckBox::SetGlyph(TCheckBoxState state, const QImage& strip)
{
    Glyph& g = glyphs_[state];
    g.image = strip.isNull() ? QImage(DefaultGlyphs[state]) : strip;
    if (!g.image.isNull() && g.image.width() % g.image.height() == 0)
        SetNumGlyphs(state, g.image.width() / g.image.height());
    update();
}

void TBitCheckBox::SetNumGlyphs(TCheckBoxState state, int count)
{
    glyphs_[state].count = count <= 0 ? 1 : count > 2 ? 2 : count;
    update();
}

void TBitCheckBox::Toggle()
{
    switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

// OnClick sees the new state.
void TBitCheckBox::Click()
{
    Toggle();
    emit OnClick();
    if (isVisible() && CanFocus())
        setFocus(Qt::MouseFocusReason);
}

bool TBitCheckBox::CanFocus() const { return isEnabled() && focusPolicy() != Qt::NoFocus; }

// The accelerator takes the focus and toggles, without OnClick.
bool TBitCheckBox::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->shortcutId() == shortcut_) {
        if (isEnabled() && CanFocus()) {
            setFocus(Qt::ShortcutFocusReason);
            if (hasFocus())
                Toggle();
        }
        return true;
    }
    return QWidget::event(event);
}

// Taken, so that the release comes here too.
void TBitCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

// The control takes no double clicks: the second press of one is a press
// like the first, so a double click toggles twice.
void TBitCheckBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TBitCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click)
        Click();
}

void TBitCheckBox::keyPressEvent(QKeyEvent* event)
{
    // the space key toggles whatever modifier is held with it
    if (event->key() == Qt::Key_Space) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TBitCheckBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TBitCheckBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TBitCheckBox::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange: update(); break;
    default: break;
    }
    QWidget::changeEvent(event);
}

// Where the caption goes: beside the picture, one line high with a little
// room, vertically in the middle; the "&" of the accelerator takes no room.
QRect TBitCheckBox::TextRect(int cell) const
{
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    int textWidth = metrics.horizontalAdvance(caption_);
    if (caption_.contains('&'))
        textWidth -= metrics.horizontalAdvance('&');
    const int left = alignment_ == taRightJustify ? cell + 4 : 1;
    const int top = (height() - textHeight) / 2 - 2;
    return QRect(left, top, textWidth, textHeight + 3).intersected(rect());
}

void TBitCheckBox::paintEvent(QPaintEvent*)
{
    // Without a colour of its own the box takes its parent's look, whatever
    // the style paints there, and its picture's transparent colour shows it.
    QPainter p(this);
    const bool ownColour = testAttribute(Qt::WA_SetPalette);
    const QColor color = ownColour ? palette().color(QPalette::Window) : QColor(Qt::transparent);
    if (ownColour)
        p.fillRect(rect(), color);

    const Glyph& g = glyphs_[state_];
    const int cell = g.image.width() / g.count;
    const QRect text = TextRect(cell);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    } else {
        if (ctl3D_) {
            p.setPen(palette().color(QPalette::Active, QPalette::Light));
            p.drawText(text.translated(1, 1), flags, caption_);
        }
        p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    }
    p.drawText(text, flags, caption_);

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(text.adjusted(0, 0, -1, -1));
    }

    const int sourceX = !isEnabled() && g.count == 2 ? cell : 0;
    const QPoint target(alignment_ == taRightJustify ? 0 : width() - cell, (height() - g.image.height()) / 2);
    p.drawImage(target, OnColour(g.image, color), QRect(sourceX, 0, cell, g.image.height()));
}
