#pragma once

#include <QImage>
#include <QWidget>

#include <array>

// A check box that draws its box from a picture per state (unchecked,
// checked, grayed) instead of the style's, with its caption beside it. A
// picture strip may hold a second picture for the disabled look. The colour
// of a picture's bottom-left pixel is transparent.
class TBitCheckBox : public QWidget {
    Q_OBJECT
public:
    enum TLeftRight { taLeftJustify, taRightJustify };
    enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

    explicit TBitCheckBox(QWidget* parent = nullptr);

    // "&" marks the accelerator letter, which toggles the box without OnClick.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // taRightJustify: the box at the left edge, the caption to its right.
    TLeftRight Alignment() const { return alignment_; }
    void SetAlignment(TLeftRight alignment);

    // whether a click on an unchecked box leads to grayed
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }

    // Setting the state from the program repaints and fires no OnClick.
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }

    // Whether a disabled caption is drawn engraved.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D);

    // A null picture loads the state's own. A strip whose width is a whole
    // multiple of its height sets the state's count of pictures to that
    // multiple, kept to 1..2.
    const QImage& CheckedGlyph() const { return glyphs_[cbChecked].image; }
    const QImage& GrayedGlyph() const { return glyphs_[cbGrayed].image; }
    const QImage& UncheckedGlyph() const { return glyphs_[cbUnchecked].image; }
    void SetCheckedGlyph(const QImage& strip) { SetGlyph(cbChecked, strip); }
    void SetGrayedGlyph(const QImage& strip) { SetGlyph(cbGrayed, strip); }
    void SetUncheckedGlyph(const QImage& strip) { SetGlyph(cbUnchecked, strip); }

    // 1: one picture for every look; 2: the second one for the disabled look.
    int CheckedNumGlyphs() const { return glyphs_[cbChecked].count; }
    int GrayedNumGlyphs() const { return glyphs_[cbGrayed].count; }
    int UncheckedNumGlyphs() const { return glyphs_[cbUnchecked].count; }
    void SetCheckedNumGlyphs(int count) { SetNumGlyphs(cbChecked, count); }
    void SetGrayedNumGlyphs(int count) { SetNumGlyphs(cbGrayed, count); }
    void SetUncheckedNumGlyphs(int count) { SetNumGlyphs(cbUnchecked, count); }

    // unchecked -> checked (or grayed when allowed) -> unchecked; grayed -> checked
    virtual void Toggle();

signals:
    // after a click or the space key has changed the state
    void OnClick();

protected:
    // Toggles, fires OnClick, then takes the focus.
    virtual void Click();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Glyph {
        QImage image;
        int count = 1;
    };

    void SetGlyph(TCheckBoxState state, const QImage& strip);
    void SetNumGlyphs(TCheckBoxState state, int count);
    bool CanFocus() const;
    QRect TextRect(int cell) const;

    std::array<Glyph, 3> glyphs_; // by state
    QString caption_;
    TLeftRight alignment_ = taRightJustify;
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    bool ctl3D_ = true;
    bool pressed_ = false;
    int shortcut_ = 0;
};
