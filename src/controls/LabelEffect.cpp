/*
 * Draws a caption as three offset copies (shadow, highlight and face) and keeps two layers of
 * presets in step: effect styles set directions and depths, and colour schemes set the three
 * colours. Setting one part while no preset is being applied switches the style to esCustom or the
 * scheme to csCustom. The applyingStyle_ and applyingScheme_ flags suppress those switches while a
 * preset's own setters run. paintEvent shifts every copy by Offset and, at a non-zero angle, turns
 * them about a shared centre. The mouse handlers make an AsButton label sink while it is held.
 */
#include "controls/LabelEffect.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Step {
    int dx, dy;
};

// One step in each direction, y growing downwards.
constexpr Step Steps[] = {
    {0, 0},   // edNone
    {0, -1},  // edUp
    {1, -1},  // edUpRight
    {1, 0},   // edRight
    {1, 1},   // edDownRight
    {0, 1},   // edDown
    {-1, 1},  // edDownLeft
    {-1, 0},  // edLeft
    {-1, -1}, // edUpLeft
};

const QColor White(255, 255, 255), Black(0, 0, 0), Gray(128, 128, 128), Silver(192, 192, 192),
    Yellow(255, 255, 0), Olive(128, 128, 0), Aqua(0, 255, 255), Navy(0, 0, 128), Teal(0, 128, 128);

} // namespace

TLabelEffect::TLabelEffect(QWidget* parent)
    : QWidget(parent)
{
    // Each entry holds highlight, shadow and face in Triple's order, indexed by TColourScheme. The
    // members below are set directly rather than through the setters, so building the label
    // switches no style or scheme.
    schemes_ = {{
        {White, Black, Gray},     // csCustom, until rewritten
        {White, Gray, Black},     // csText
        {White, Black, Gray},     // csWindows
        {White, Black, Silver},   // csEmbossed
        {Yellow, Black, Olive},   // csGold
        {Aqua, Navy, Teal},       // csSteel
    }};
    colourHighlight_ = White;
    fontColour_ = Gray;
    colourShadow_ = schemes_[csWindows].shadow;
    QFont face("Times New Roman");
    face.setStyleHint(QFont::Serif);
    face.setPointSize(20);
    setFont(face);
    AdjustSize();
}

void TLabelEffect::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    AdjustSize();
    update();
}

void TLabelEffect::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TLabelEffect::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabelEffect::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    update();
}

void TLabelEffect::SetFontColour(const QColor& colour)
{
    if (colour == fontColour_)
        return;
    fontColour_ = colour;
    update();
}

// A depth or direction set on its own makes the style a custom one.
template <class T> void TLabelEffect::SetEffectPart(T& part, T value)
{
    if (value == part)
        return;
    part = value;
    // SetEffectStyle raises the flag, so a preset's own calls leave its style in place. A change
    // from outside switches to esCustom, which applies no preset and so keeps the value just
    // written.
    if (!applyingStyle_)
        SetEffectStyle(esCustom);
    update();
}

void TLabelEffect::SetDepthHighlight(int depth) { SetEffectPart(depthHighlight_, std::clamp(depth, 0, MaxDepth)); }

void TLabelEffect::SetDepthShadow(int depth) { SetEffectPart(depthShadow_, std::clamp(depth, 0, MaxDepth)); }

void TLabelEffect::SetDirectionHighlight(TEffectDirection direction) { SetEffectPart(directionHighlight_, direction); }

void TLabelEffect::SetDirectionShadow(TEffectDirection direction) { SetEffectPart(directionShadow_, direction); }

// A colour set on its own makes the scheme the custom one, which keeps it.
void TLabelEffect::SetSchemeColour(QColor& part, QColor& custom, const QColor& colour)
{
    if (colour == part)
        return;
    // The colour is stored in the live field and in csCustom's triple, so a later switch to
    // csCustom keeps it.
    part = custom = colour;
    if (!applyingScheme_)
        SetColourScheme(csCustom);
    update();
}

void TLabelEffect::SetColourHighlight(const QColor& colour)
{
    SetSchemeColour(colourHighlight_, schemes_[csCustom].highlight, colour);
}

void TLabelEffect::SetColourShadow(const QColor& colour)
{
    SetSchemeColour(colourShadow_, schemes_[csCustom].shadow, colour);
}

// A style is a preset of directions and depths; the highlight takes the
// scheme's colour again (the flying shadow the scheme's shadow colour).
void TLabelEffect::SetEffectStyle(TEffectStyle style)
{
    if (style == effectStyle_)
        return;
    // Both flags are needed: without them the preset's setters would switch the style to esCustom
    // and the highlight setter would switch the scheme to csCustom.
    applyingStyle_ = applyingScheme_ = true;
    effectStyle_ = style;
    // Every style starts from the scheme's highlight. esFlying then overrides it with the scheme's
    // shadow colour, so its highlight copy reads as a second shadow.
    SetColourHighlight(schemes_[colourScheme_].highlight);
    const auto preset = [this](TEffectDirection highlight, TEffectDirection shadow, int depthHighlight,
                               int depthShadow) {
        SetDirectionHighlight(highlight);
        SetDirectionShadow(shadow);
        SetDepthHighlight(depthHighlight);
        SetDepthShadow(depthShadow);
    };
    switch (style) {
    case esNone:
        preset(edNone, edNone, 0, 0);
        SetAsButton(false);
        break;
    case esCustom: SetAsButton(false); break;
    case esRaised: preset(edUpLeft, edDownRight, 1, 1); break;
    case esSunken: preset(edDownRight, edUpLeft, 1, 1); break;
    case esShadow:
        preset(edNone, edDownRight, 0, 2);
        SetAsButton(false);
        break;
    case esFlying:
        preset(edDownRight, edDownRight, 1, 5);
        SetColourHighlight(schemes_[colourScheme_].shadow);
        SetAsButton(false);
        break;
    }
    applyingStyle_ = applyingScheme_ = false;
    update();
}

// Any scheme but csCustom also becomes the custom triple.
void TLabelEffect::SetColourScheme(TColourScheme scheme)
{
    if (scheme == colourScheme_)
        return;
    applyingScheme_ = true;
    colourScheme_ = scheme;
    // Taken as a copy so the values stay fixed while the setters below write into csCustom's
    // triple.
    const Triple triple = schemes_[scheme];
    SetColourHighlight(triple.highlight);
    SetFontColour(triple.font);
    SetColourShadow(triple.shadow);
    // SetSchemeColour returns early for an unchanged colour, and SetFontColour never writes
    // csCustom. This copy is what puts the whole preset, face included, into the custom triple.
    if (scheme != csCustom)
        schemes_[csCustom] = triple;
    applyingScheme_ = false;
}

void TLabelEffect::SetAsButton(bool asButton)
{
    if (asButton == asButton_)
        return;
    asButton_ = asButton;
    if (asButton)
        SetEffectStyle(esRaised);
}

void TLabelEffect::SetAngle(int angle)
{
    angle = std::clamp(angle, 0, 359);
    if (angle == angle_)
        return;
    angle_ = angle;
    const double radians = angle * std::numbers::pi / 180;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
    if (angle != 0)
        alignment_ = taLeftJustify;
    update();
}

void TLabelEffect::AdjustSize()
{
    if (!autoSize_)
        return;
    // A very large box with no word wrap gives the caption's natural size, with lines broken only
    // at newlines.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 32767, 32767),
                                                  Qt::AlignLeft | Qt::TextShowMnemonic, caption_);
    resize(text.size());
}

void TLabelEffect::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        AdjustSize();
        update();
    }
    QWidget::changeEvent(event);
}

int TLabelEffect::Offset() const
{
    const Step h = Steps[directionHighlight_], s = Steps[directionShadow_];
    // Returns the most negative of both copies' x and y offsets, never above 0. For raised at
    // depth 1, the highlight is at (-1,-1) and the shadow at (1,1), giving -1.
    return std::min({0, h.dx * depthHighlight_, s.dx * depthShadow_, h.dy * depthHighlight_, s.dy * depthShadow_});
}

void TLabelEffect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics metrics(font());
    // Subtracting c from each offset moves the whole group right and down. With c = -1 in the
    // raised case, the shadow lands at (2,2), the highlight at (0,0) and the face at (1,1), so
    // nothing is cut at the top or left.
    const int c = Offset();
    // half is half the width of the caption plus three spaces, and serves as both coordinates of
    // the turning centre.
    const int half = metrics.horizontalAdvance(caption_ + "   ") / 2;
    const int w = metrics.horizontalAdvance(caption_);
    const int h = metrics.height();

    // a turned caption turns about (half, half)
    QPoint origin;
    // origin is where the unturned text's top-left corner must go so that its centre (w/2, h/2)
    // lands at (half, half) after rotate(-angle). At 90 degrees (cos 0, sin 1) this gives (half -
    // h/2, half + w/2).
    if (angle_ != 0)
        origin = QPoint(half - int(w / 2.0 * cos_) - int(h / 2.0 * sin_),
                        int(w / 2.0 * sin_) + half - int(h / 2.0 * cos_));

    if (!transparent_) {
        const QColor colour = palette().color(QPalette::Window);
        if (angle_ == 0) {
            p.fillRect(rect(), colour);
        } else {
            const auto tc = [this](int x) { return int(x / 2.0 * cos_); };
            const auto ts = [this](int x) { return int(x / 2.0 * sin_); };
            // The background polygon is the text box padded by 7 and 5 pixels, with its four
            // corners turned about (half, half) using the same cos_ and sin_ terms.
            const int w2 = w + 7, h2 = h + 5;
            const QPolygon box{{half - tc(w2) - ts(h2), half + ts(w2) - tc(h2)},
                               {half + tc(w2) - ts(h2), half - ts(w2) - tc(h2)},
                               {half + tc(w2) + ts(h2), half - ts(w2) + tc(h2)},
                               {half - tc(w2) + ts(h2), half + ts(w2) + tc(h2)}};
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(box);
        }
    }

    const Step hs = Steps[directionHighlight_], ss = Steps[directionShadow_];
    // The shadow is drawn first and the highlight next, so the face, drawn last, sits on top of
    // both.
    DrawCopy(p, colourShadow_, ss.dx * depthShadow_ - c, ss.dy * depthShadow_ - c, origin);
    DrawCopy(p, colourHighlight_, hs.dx * depthHighlight_ - c, hs.dy * depthHighlight_ - c, origin);
    DrawCopy(p, fontColour_, -c, -c, origin);
}

// One copy of the caption moved by (dx, dy): turned, as a single line from
// its origin; else into the label's box with its alignment, broken into
// words, "&" marking the accelerator.
void TLabelEffect::DrawCopy(QPainter& p, const QColor& colour, int dx, int dy, QPoint origin)
{
    p.setPen(colour);
    if (angle_ != 0) {
        p.save();
        p.translate(origin + QPoint(dx, dy));
        p.rotate(-angle_);
        p.drawText(0, p.fontMetrics().ascent(), caption_);
        p.restore();
        return;
    }
    const int horizontal = alignment_ == taRightJustify ? Qt::AlignRight
                           : alignment_ == taCenter     ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    // Unturned copies fill the whole widget box moved by (dx, dy), and only the first 255
    // characters are drawn.
    p.drawText(rect().translated(dx, dy), horizontal | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs
                                              | Qt::TextShowMnemonic,
               caption_.left(255));
}

bool TLabelEffect::Inside(const QPointF& point) const
{
    // Edges count as inside, including x == width(), unlike the rect().contains test used for the
    // click.
    return point.x() >= 0 && point.x() <= width() && point.y() >= 0 && point.y() <= height();
}

// Taken, so that the moves and the release come here too.
void TLabelEffect::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        if (asButton_ && isEnabled() && effectStyle_ != esSunken)
            SetEffectStyle(esSunken);
    }
}

// Held down, the button comes up when the mouse leaves it and goes down
// again when it comes back.
void TLabelEffect::mouseMoveEvent(QMouseEvent* event)
{
    // Reacts only to a plain left-button drag; any other button or a held modifier leaves the
    // style unchanged.
    if (asButton_ && event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        SetEffectStyle(Inside(event->position()) ? esSunken : esRaised);
}

void TLabelEffect::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = Inside(event->position());
    // Only a release over the label restores esRaised here; a release outside leaves the style as
    // the last move set it.
    if (asButton_ && inside)
        SetEffectStyle(esRaised);
    // OnClick needs the press to have reached this label and the release to fall inside its box.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click)
        emit OnClick();
}
