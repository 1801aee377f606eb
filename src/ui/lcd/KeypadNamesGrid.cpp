// The Names sub-page of " LCD Klávesnica ": the selected keypad's names of
// zones, partitions, outputs or users in a grid of number and name labels,
// each opening the name editor for its item.
#include "ui/lcd/LcdKeypadTab.h"

#include "platform/qt/AnsiString.h"
#include "platform/qt/ClickLabel.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"
#include "ui/lcd/NameEditorDlg.h"

#include <QFrame>

namespace {

constexpr int Rows = 12;
// Number labels end where the name labels begin, less a gap.
constexpr int NumberRight[2] = {50, 400};
constexpr int NameLeft[2] = {60, 410};

int RowTop(int row) { return 10 + 20 * row; }

} // namespace

void LcdKeypadTab::BuildNamesGrid()
{
    const auto& t = txt::mainTexts();
    ExtPageControl7 = new TExtPageControl(Names, "ExtPageControl7");
    ExtPageControl7->setGeometry(2, 2, 590, 26);
    AddTabs(ExtPageControl7, {
        {&ZoneName, "ZoneName", t.ZoneName},
        {&PartName, "PartName", t.PartName},
        {&OutName, "OutName", t.OutName},
        {&UserName, "UserName", t.UserName},
    });
    connect(ExtPageControl7, &TExtPageControl::Change, this, &LcdKeypadTab::ExtPageControl7Change);

    Panel4 = new QFrame(Names);
    Panel4->setObjectName("Panel4");
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setGeometry(2, 30, 590, 280);
    // numbers of items 1..12 are Label107..118, their names Label119..130;
    // items 13..24 Label131..142 and Label143..154
    for (int item = 0; item < 24; ++item) {
        const int first = item < Rows ? 107 : 131 - Rows;
        for (ClickLabel** label : {&grid_[item].number, &grid_[item].name}) {
            const int number = first + item + (label == &grid_[item].name ? Rows : 0);
            *label = new ClickLabel(Panel4, QString("Label%1").arg(number));
            (*label)->setTextFormat(Qt::PlainText);
            connect(*label, &ClickLabel::Clicked, this, [this, item] { EditKeypadName(item); });
        }
        grid_[item].number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ClearKeypadNameLabels();
}

void LcdKeypadTab::ClearKeypadNameLabels()
{
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    font.setBold(true);
    for (GridItem& item : grid_) {
        for (ClickLabel* label : {item.number, item.name}) {
            label->hide();
            label->clear();
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, label == item.number ? palette.color(QPalette::Highlight)
                                                                         : palette.color(QPalette::Text));
            label->setPalette(palette);
        }
    }
}

std::optional<NameGroup> LcdKeypadTab::ActiveNameGroup() const
{
    const QWidget* tab = ExtPageControl7->ActivePage();
    if (tab == ZoneName)
        return NameGroup::Zones;
    if (tab == PartName)
        return NameGroup::Partitions;
    if (tab == OutName)
        return NameGroup::Outputs;
    if (tab == UserName)
        return NameGroup::Users;
    return std::nullopt;
}

// Zones and users fill two columns of twelve, partitions and outputs the
// first eight rows of the first; every other label stays hidden.
void LcdKeypadTab::ExtPageControl7Change()
{
    ClearKeypadNameLabels();
    const auto group = ActiveNameGroup();
    if (!group)
        return;
    const int items = *group == NameGroup::Zones || *group == NameGroup::Users ? 24 : 8;
    for (int item = 0; item < items; ++item)
        ShowGridItem(item, item / Rows, item % Rows, *group, Keypad());
}

void LcdKeypadTab::ShowGridItem(int item, int column, int row, NameGroup group, int keypad)
{
    ClickLabel* number = grid_[item].number;
    number->setText(QString("%1:").arg(item + 1));
    number->adjustSize();
    number->move(NumberRight[column] - number->width(), RowTop(row));
    number->show();

    ClickLabel* name = grid_[item].name;
    name->setText(platform::ShownAnsi(GetKeypadName(group, keypad, item)));
    name->adjustSize();
    name->move(NameLeft[column], RowTop(row));
    name->show();
}

// The editor works on the bank of the keypad shown, in the group of the
// active names sub-tab; the grid is rebuilt however it closes.
void LcdKeypadTab::EditKeypadName(int item)
{
    const auto group = ActiveNameGroup();
    if (!group)
        return;
    TNameEditorDlg dialog(this, Keypad(), *group, item);
    dialog.exec();
    ExtPageControl7Change();
}
