/*
 * Turns a left-button release inside the label into Clicked; a release dragged outside emits
 * nothing.
 */
#include "platform/qt/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget* parent, const QString& name)
    : QLabel(parent)
{
    setObjectName(name);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
