/*
 * Stores a brush colour and paints it as a centred, antialiased, black-outlined circle; changing
 * the colour schedules a repaint.
 */
#include "platform/qt/Shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent, const QString& name, const QColor& brush, int x, int y, int size)
    : QWidget(parent), brush_(brush)
{
    setObjectName(name);
    setGeometry(x, y, size, size);
}

void TShape::SetBrushColor(const QColor& colour)
{
    if (colour == brush_)
        return;
    brush_ = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(brush_);
    // In a 40 by 30 box d is 29, so the circle sits at (5.5, 0.5); the half-pixel inset keeps the
    // pen's stroke inside the widget.
    const int d = std::min(width(), height()) - 1;
    p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d).adjusted(0.5, 0.5, -0.5, -0.5));
}
