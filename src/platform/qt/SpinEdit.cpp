#include "platform/qt/SpinEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {
constexpr int ArrowWidth = 15;
}

TSpinEdit::TSpinEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int value,
                     int maxLength)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
    , min_(minValue)
    , max_(maxValue)
{
    setObjectName(name);
    // One stop of the Tab order, which a form can place among its other
    // controls; the focus itself goes to the text.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9+\\-" + separator + "]*"), edit_));
    if (maxLength > 0)
        edit_->setMaxLength(maxLength);
    edit_->installEventFilter(this);
    edit_->setText(QString::number(Clamped(value)));

    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        // A click on an arrow enters the field before it steps, so the field
        // being left falls back into its range and stores that under the item
        // it was filled for before a step of the selector fills another.
        connect(b, &QToolButton::pressed, this, [this] { edit_->setFocus(Qt::MouseFocusReason); });
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(edit_, &QLineEdit::textChanged, this, &TSpinEdit::Change);
}

int TSpinEdit::Value() const
{
    bool ok = false;
    const int v = edit_->text().toInt(&ok);
    return ok ? v : min_;
}

int TSpinEdit::Clamped(int value) const
{
    if (min_ == max_)
        return value;
    return std::clamp(value, min_, max_);
}

void TSpinEdit::SetValue(int value)
{
    SetText(QString::number(Clamped(value)));
}

QString TSpinEdit::Text() const { return edit_->text(); }

void TSpinEdit::SetText(const QString& text)
{
    if (edit_->text() != text)
        edit_->setText(text);
}

void TSpinEdit::SetRange(int minValue, int maxValue)
{
    min_ = minValue;
    max_ = maxValue;
}

void TSpinEdit::SetMaxLength(int length) { edit_->setMaxLength(length); }

void TSpinEdit::SetEditorEnabled(bool enabled) { edit_->setReadOnly(!enabled); }

void TSpinEdit::Step(int delta)
{
    // a field without range stops at the ends of int, as one with a range at its bounds
    const long long next = (long long)Value() + delta;
    SetValue(int(std::clamp<long long>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void TSpinEdit::FallBackIntoRange()
{
    const int v = Value();
    if (Clamped(v) != v)
        SetValue(v);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            FallBackIntoRange();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSpinEdit::resizeEvent(QResizeEvent*)
{
    const int w = width() - ArrowWidth;
    const int half = height() / 2;
    edit_->setGeometry(0, 0, w, height());
    up_->setGeometry(w, 0, ArrowWidth, half);
    down_->setGeometry(w, half, ArrowWidth, height() - half);
}
