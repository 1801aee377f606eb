/*
 * Builds the premises tab's thirteen labelled edit boxes on demand; Texts() builds first, so
 * callers get filled pointers even when the tab was never shown.
 */
#include "ui/ObjectTab.h"

#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"

#include <QLabel>
#include <QLineEdit>

ObjectTab::ObjectTab(QWidget* parent)
    : TLazyPage(parent)
{
    setObjectName("TabSheet14");
}

const std::array<QLineEdit*, ObjectTab::TextCount>& ObjectTab::Texts()
{
    Build();
    return texts_;
}

void ObjectTab::BuildControls()
{
    const auto& t = txt::mainTexts();
    for (int i = 0; i < TextCount; ++i) {
        // Rows lie 27 pixels apart from y 8, so text 13 (i = 12) sits at y 332.
        const int y = 8 + 27 * i;
        NewLabel(this, QString("ObjectLabel%1").arg(i + 1), Q(t.ObjectLabels[i]), 10, y + 3);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(i + 2));
        edit->setMaxLength(MaxTextLength);
        edit->setGeometry(110, y, 480, 22);
        texts_[i] = edit;
    }
}
