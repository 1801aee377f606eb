#pragma once

#include <QColor>
#include <QWidget>

// A circle filled with a brush colour and drawn with a black pen, as large as
// the shape's box allows.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QWidget* parent, const QString& name, const QColor& brush, int x, int y, int size);

    QColor BrushColor() const { return brush_; }
    // repaints only when the colour changes
    void SetBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
};
