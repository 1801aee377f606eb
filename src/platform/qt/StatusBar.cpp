/*
 * Builds one sunken, fixed-width label per given width, named after the bar with a running index,
 * and reads or writes their texts by that index.
 */
#include "platform/qt/StatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent, const QString& name, std::initializer_list<int> panelWidths)
    : QStatusBar(parent)
{
    setObjectName(name);
    setSizeGripEnabled(false);
    int i = 0;
    for (int width : panelWidths) {
        auto* panel = new QLabel(this);
        panel->setObjectName(name + "Panel" + QString::number(i++));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        addWidget(panel);
        panels_.append(panel);
    }
}

// Panels are numbered from 0 in the order their widths were given.
void TStatusBar::SetPanelText(int panel, const QString& text) { panels_.at(panel)->setText(text); }

QString TStatusBar::PanelText(int panel) const { return panels_.at(panel)->text(); }
