#include "ui/editor/pages/OutputPage.h"

#include "config/CfgImage.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"
#include "text/OutputPageTexts.h"
#include "ui/editor/MaskStrip.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// Bits of the sub-tab mask: the options sub-tab is always shown.
constexpr int TroubleTab = 1 << 3;
constexpr int PartitionStateTab = 1 << 4;
constexpr int ZoneStateTab = 1 << 5;
constexpr int ZoneAssignTab = 1 << 6;
constexpr int PartitionAssignTab = 1 << 7;
constexpr int TimerTab = 1 << 9;

// The sub-tabs each output function calls for; any other value shows the options alone.
constexpr int FunctionTabs[17] = {
    0,                                              // not used
    0,                                              // user or master code
    TimerTab,                                       // timer
    0,                                              // fire detector power
    TroubleTab,                                     // trouble
    0,                                              // service mode
    0,                                              // special communication
    PartitionStateTab | PartitionAssignTab,         // partition state
    ZoneStateTab | ZoneAssignTab | PartitionAssignTab, // zone state
    ZoneAssignTab | PartitionAssignTab,             // alarm memory
    ZoneAssignTab | PartitionAssignTab,             // burglary alarm
    ZoneAssignTab | PartitionAssignTab,             // fire alarm
    ZoneAssignTab | PartitionAssignTab,             // all alarms
    0,                                              // aux power
    0,                                              // ground start
    PartitionAssignTab,                             // arm confirmation
    0,                                              // GPRS modem power
};
constexpr int Functions = 17;

// Geometry of the shared panel.
constexpr int PanelWidth = 570;
constexpr int PanelHeight = 226;
constexpr int GroupWidth = 556;
constexpr int RowHeight = 17;
constexpr int LabelX = 8; // where the zone numbers' header starts

// Places eight boxes in rows of `columns` and fits the group around them.
void ArrangeGroup(QGroupBox* group, const std::array<QCheckBox*, 8>& boxes, int columns, int top)
{
    const int rows = 8 / columns;
    const int columnWidth = (GroupWidth - 20) / columns;
    for (int i = 0; i < 8; ++i) {
        boxes[i]->adjustSize();
        boxes[i]->move(10 + columnWidth * (i % columns), 20 + RowHeight * (i / columns));
    }
    group->setGeometry(6, top, GroupWidth, 26 + RowHeight * rows);
}

} // namespace

OutputPage::OutputPage(ConfigEditor& editor)
    : EditorPage(editor, "Output", mm::Outputs)
{
}

void OutputPage::BuildControls()
{
    const auto& m = txt::mainTexts();
    const auto& t = txt::outputPageTexts();

    NewLabel(this, "Label53", Q(t.Label53), 8, 6);
    SpinEdit15 = NewSpinEdit(this, "SpinEdit15", 0, 16, 60, 2, 2);
    Label54 = NewLabel(this, "Label54", QString(), 110, 6);
    function_ = new SpinByte(SpinEdit15, ItemAddress(mm::OutputRecords + mm::output::Function, mm::OutputRecordSize),
                             [this](int value, bool) { SpinEdit15Change(value); });

    ExtPageControl3 = new TExtPageControl(this, "ExtPageControl3");
    ExtPageControl3->setGeometry(4, 28, 584, 258);
    AddTabs(ExtPageControl3, {
        {&TabSheet10, "TabSheet10", m.TabSheet10},
        {&TabSheet11, "TabSheet11", m.TabSheet11},
        {&TabSheet12, "TabSheet12", m.TabSheet12},
        {&TabSheet13, "TabSheet13", m.TabSheet13},
        {&TabSheet6, "TabSheet6", m.TabSheet6},
        {&TabSheet7, "TabSheet7", m.TabSheet7},
        {&TabSheet8, "TabSheet8", m.TabSheet8},
    });
    connect(ExtPageControl3, &TExtPageControl::Change, this, &OutputPage::ExtPageControl3Change);

    Panel1 = new QWidget(TabSheet10);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, PanelWidth, PanelHeight);

    Label55 = NewLabel(Panel1, "Label55", QString(), 14, 8);
    SpinEdit16 = NewSpinEdit(Panel1, "SpinEdit16", 0, 255, 180, 4, 3);
    Label56 = NewLabel(Panel1, "Label56", QString(), 236, 8);
    Label57 = NewLabel(Panel1, "Label57", QString(), 14, 32);
    SpinEdit17 = NewSpinEdit(Panel1, "SpinEdit17", 0, 255, 180, 28, 3);
    Label58 = NewLabel(Panel1, "Label58", QString(), 236, 32);
    cutOffTime_ = new SpinByte(SpinEdit16, OnPanelTab(TabSheet10, mm::output::CutOffTime));
    restoreDelay_ = new SpinByte(SpinEdit17, OnPanelTab(TabSheet10, mm::output::RestoreDelay));

    O1 = NewGroupBox(Panel1, "O1", QString(), 6, 4, GroupWidth, 100);
    O2 = NewGroupBox(Panel1, "O2", QString(), 6, 110, GroupWidth, 100);
    for (int i = 0; i < 8; ++i) {
        o1Boxes_[i] = NewCheckBox(O1, QString("O1_%1").arg(i + 1), QString(), 10, 20);
        o2Boxes_[i] = NewCheckBox(O2, QString("O2_%1").arg(i + 1), QString(), 10, 20);
    }
    o1_ = new BitBoxes(o1Boxes_, [this] { return O1Address(); }, [this] { O1_Change(); });
    o2_ = new BitBoxes(o2Boxes_, OnPanelTab(TabSheet8, mm::output::PassiveTimers));

    // One box under each zone number of the header, which is in the mark font:
    // zone 1 stands at its tenth character.
    Label59 = NewMarkLabel(Panel1, "Label59", Q(t.Label59), LabelX, 12);
    const int firstZoneColumn = Label59->text().indexOf('1');
    O_ZoneBox = new MaskStrip(Panel1, "O_ZoneBox", "O%1_ZoneBox", mm::Zones, LabelX + firstZoneColumn * MarkCharWidth);
    O_ZoneBox->move(O_ZoneBox->x(), 28);
    zones_ = new BitBoxes(O_ZoneBox->Boxes(), OnPanelTab(TabSheet6, mm::output::ZoneMask));

    HideOutputControls();
}

int OutputPage::Record() const { return mm::OutputRecords + mm::OutputRecordSize * (Item() - 1); }

// The sub-tab whose controls the panel shows: the one it was last filled for.
// While the user switches sub-tabs that is still the old one, so a field left
// on the way out stores into its own byte.
QWidget* OutputPage::PanelTab() const { return Panel1->parentWidget(); }

// A control of the panel edits `byte` of the record while the panel shows
// `tab`, and nothing on the other sub-tabs.
ImageAddress OutputPage::OnPanelTab(QWidget* tab, int byte) const
{
    return [this, tab, byte]() -> std::optional<int> {
        if (PanelTab() != tab)
            return std::nullopt;
        return Record() + byte;
    };
}

// The group O1 edits a byte of its own on each sub-tab but the zone assignment.
std::optional<int> OutputPage::O1Address() const
{
    const std::pair<QWidget*, int> bytes[] = {
        {TabSheet10, mm::output::Options},         {TabSheet11, mm::output::Troubles},
        {TabSheet12, mm::output::PartitionStates}, {TabSheet13, mm::output::ZoneStates},
        {TabSheet7, mm::output::Partitions},       {TabSheet8, mm::output::ActiveTimers}};
    for (const auto& [tab, byte] : bytes)
        if (tab == PanelTab())
            return Record() + byte;
    return std::nullopt;
}

void OutputPage::FillOutputPage()
{
    if (!ItemInRange())
        return;
    function_->Fill();
    // A function beyond the field's range is stored as the field's maximum.
    function_->Store();
}

void OutputPage::SpinEdit15Change(int value)
{
    const int function = std::uint8_t(value);
    ShowOutputTabs(function < Functions ? FunctionTabs[function] : 0);
    Label54->setText(TableText(txt::outputPageTexts().Functions, value));
    Label54->adjustSize();
    ExtPageControl3Change();
}

void OutputPage::ShowOutputTabs(int mask)
{
    const std::pair<QWidget*, int> tabs[] = {{TabSheet11, TroubleTab},     {TabSheet12, PartitionStateTab},
                                             {TabSheet13, ZoneStateTab},   {TabSheet6, ZoneAssignTab},
                                             {TabSheet7, PartitionAssignTab}, {TabSheet8, TimerTab}};
    ExtPageControl3->SetPageVisible(TabSheet10, true);
    for (const auto& [tab, bit] : tabs)
        ExtPageControl3->SetPageVisible(tab, mask & bit);
    ExtPageControl3->SetActivePage(TabSheet10);
}

void OutputPage::HideOutputControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{O1, O2, SpinEdit16, SpinEdit17, O_ZoneBox, Label55, Label56,
                                                      Label57, Label58, Label59})
        w->hide();
    for (QLabel* label : {Label55, Label56, Label57, Label58})
        label->clear();
}

void OutputPage::ExtPageControl3Change()
{
    HideOutputControls();
    QWidget* tab = ExtPageControl3->ActivePage();
    if (PanelTab() != tab) {
        Panel1->setParent(tab);
        Panel1->show();
    }
    const auto& t = txt::outputPageTexts();
    if (tab == TabSheet10) {
        ShowOptionsTab();
    } else if (tab == TabSheet11) {
        ShowBitGroup(t.Trouble, 4);
    } else if (tab == TabSheet12) {
        ShowBitGroup(t.PartitionState, 4);
    } else if (tab == TabSheet13) {
        ShowBitGroup(t.ZoneState, 4);
    } else if (tab == TabSheet7) {
        ShowNumberedGroup(O1, o1Boxes_, o1_, t.PartitionAssign.caption, t.PartitionAssign.prefix, 4);
    } else if (tab == TabSheet6) {
        Label59->show();
        zones_->Fill();
        O_ZoneBox->show();
    } else if (tab == TabSheet8) {
        ShowNumberedGroup(O2, o2Boxes_, o2_, t.PassiveTimers.caption, t.PassiveTimers.prefix, PanelHeight / 2);
        ShowNumberedGroup(O1, o1Boxes_, o1_, t.ActiveTimers.caption, t.ActiveTimers.prefix, 4);
    }
}

void OutputPage::ShowOptionsTab()
{
    const auto& t = txt::outputPageTexts();
    Label55->setText(Q(t.Label55));
    Label57->setText(Q(t.Label57));
    cutOffTime_->Fill();
    restoreDelay_->Fill();
    for (QWidget* w : std::initializer_list<QWidget*>{Label55, SpinEdit16, Label56, Label57, SpinEdit17, Label58})
        w->show();
    ShowBitGroup(t.Options, 54);
    // The times count minutes while their option boxes say so.
    Label56->setText(Q(o1Boxes_[5]->isChecked() ? t.Minutes : t.Seconds));
    Label58->setText(Q(o1Boxes_[0]->isChecked() ? t.Minutes : t.Seconds));
    for (QLabel* label : {Label55, Label56, Label57, Label58})
        label->adjustSize();
}

void OutputPage::ShowBitGroup(const txt::OutputBitGroup& texts, int top)
{
    O1->setTitle(Q(texts.caption));
    for (int i = 0; i < 8; ++i)
        o1Boxes_[i]->setText(Q(texts.bits[i]));
    ArrangeGroup(O1, o1Boxes_, 1, top);
    o1_->Fill();
    O1->show();
}

void OutputPage::ShowNumberedGroup(QGroupBox* group, const std::array<QCheckBox*, 8>& boxes, BitBoxes* bits,
                                   const char* caption, const char* prefix, int top)
{
    group->setTitle(Q(caption));
    for (int i = 0; i < 8; ++i)
        boxes[i]->setText(Q(prefix) + QString::number(i + 1));
    ArrangeGroup(group, boxes, 4, top);
    bits->Fill();
    group->show();
}

void OutputPage::O1_Change()
{
    // Redrawn at once, so that the time units follow their option boxes; the
    // box ticked from the keyboard keeps the focus through the redraw.
    QWidget* focused = QApplication::focusWidget();
    ExtPageControl3Change();
    if (focused && focused->isVisible())
        focused->setFocus();
}
