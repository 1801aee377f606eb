#pragma once

#include <QLabel>

// A label that acts on a click, as the forms' labels do that select a row or
// open an editor: a press and release of the left button inside it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(QWidget* parent, const QString& name);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
