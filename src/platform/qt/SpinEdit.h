#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The numeric spin field the pages are built from, with the habits the editor
// relies on:
// - Value() is the text read as an integer; a text that is no number gives the
//   minimum. Reading never clamps, so a typed value beyond the range is seen as
//   typed until the field is left.
// - SetValue() brings the value into [minimum, maximum] (not when they are
//   equal) and raises Change when the text changes.
// - Stepping with the arrow buttons or arrow keys stays within the range.
// - A click on an arrow button gives the field the focus before it steps, as
//   a click into its text does, so the field being left is left first.
// - The field is one stop of the Tab order, which setTabOrder can place.
// - Leaving the field with a value outside the range sets the nearest bound,
//   which raises Change again.
// - Only digits, plus, minus and the decimal separator can be typed.
class TSpinEdit : public QWidget {
    Q_OBJECT
public:
    TSpinEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int value = 0,
              int maxLength = 0);

    int Value() const;
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);
    bool IsEmpty() const { return Text().isEmpty(); }

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void SetRange(int minValue, int maxValue);
    void SetMaxLength(int length);
    // false: the text cannot be typed, only stepped (the item selector)
    void SetEditorEnabled(bool enabled);

    QLineEdit* editor() const { return edit_; }
    void StepUp() { Step(1); }
    void StepDown() { Step(-1); }

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Clamped(int value) const;
    void Step(int delta);
    void FallBackIntoRange();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int min_;
    int max_;
};
