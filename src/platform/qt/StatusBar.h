#pragma once

#include <QStatusBar>

class QLabel;

// A status bar of fixed text panels, without size grip.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    TStatusBar(QWidget* parent, const QString& name, std::initializer_list<int> panelWidths);

    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;

private:
    QList<QLabel*> panels_;
};
