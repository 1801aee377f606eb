#include "ui/HardwareTestTab.h"

#include <QPlainTextEdit>

HardwareTestTab::HardwareTestTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("TabSheet1");
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setGeometry(2, 2, 598, 120);
}
