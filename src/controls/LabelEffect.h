#pragma once

#include <QColor>
#include <QWidget>

#include <array>

// A label that draws its caption three times: a shadow copy and a highlight
// copy, each moved a few pixels in its own direction, then the face on top,
// so that the text looks raised, sunken, shadowed or flying. Colours come
// from a scheme or are set one by one; styles are presets of directions and
// depths. As a button it is drawn sunken while the mouse holds it down. The
// text can be turned counter-clockwise by whole degrees.
class TLabelEffect : public QWidget {
    Q_OBJECT
public:
    enum TEffectDirection { edNone, edUp, edUpRight, edRight, edDownRight, edDown, edDownLeft, edLeft, edUpLeft };
    enum TEffectStyle { esNone, esCustom, esRaised, esSunken, esShadow, esFlying };
    enum TColourScheme { csCustom, csText, csWindows, csEmbossed, csGold, csSteel };
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };

    static constexpr int MaxDepth = 10;

    explicit TLabelEffect(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // sizes the label to its caption
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // without it the label fills its box (or the turned caption's) with its colour
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // the face
    QColor FontColour() const { return fontColour_; }
    void SetFontColour(const QColor& colour);

    // Setting a depth or a direction makes the style esCustom.
    int DepthHighlight() const { return depthHighlight_; }
    void SetDepthHighlight(int depth);
    int DepthShadow() const { return depthShadow_; }
    void SetDepthShadow(int depth);
    TEffectDirection DirectionHighlight() const { return directionHighlight_; }
    void SetDirectionHighlight(TEffectDirection direction);
    TEffectDirection DirectionShadow() const { return directionShadow_; }
    void SetDirectionShadow(TEffectDirection direction);

    // Setting a colour makes the scheme csCustom and keeps the colour in
    // csCustom's triple.
    QColor ColourHighlight() const { return colourHighlight_; }
    void SetColourHighlight(const QColor& colour);
    QColor ColourShadow() const { return colourShadow_; }
    void SetColourShadow(const QColor& colour);

    TEffectStyle EffectStyle() const { return effectStyle_; }
    void SetEffectStyle(TEffectStyle style);
    TColourScheme ColourScheme() const { return colourScheme_; }
    void SetColourScheme(TColourScheme scheme);

    // drawn sunken while the left button holds it; a style other than raised
    // or sunken ends it
    bool AsButton() const { return asButton_; }
    void SetAsButton(bool asButton);

    // degrees, 0..359, counter-clockwise; a turned caption is left-aligned
    int Angle() const { return angle_; }
    void SetAngle(int angle);

signals:
    // the left button released over the label
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Triple {
        QColor highlight, shadow, font;
    };

    template <class T> void SetEffectPart(T& part, T value);
    void SetSchemeColour(QColor& part, QColor& custom, const QColor& colour);
    int Offset() const;
    void AdjustSize();
    bool Inside(const QPointF& point) const;
    void DrawCopy(QPainter& p, const QColor& colour, int dx, int dy, QPoint origin);

    QString caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = true;
    QColor fontColour_;

    int depthHighlight_ = 1;
    int depthShadow_ = 1;
    TEffectDirection directionHighlight_ = edUpLeft;
    TEffectDirection directionShadow_ = edDownRight;
    QColor colourHighlight_;
    QColor colourShadow_;
    TEffectStyle effectStyle_ = esRaised;
    TColourScheme colourScheme_ = csWindows;
    bool asButton_ = false;
    int angle_ = 0;
    double cos_ = 1;
    double sin_ = 0;
    // a style preset or a scheme is being applied
    bool applyingStyle_ = false;
    bool applyingScheme_ = false;
    std::array<Triple, 6> schemes_;

    bool pressed_ = false;
};
