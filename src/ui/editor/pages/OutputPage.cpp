#include "ui/editor/pages/OutputPage.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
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

std::uint8_t& RecordByte(int record, int byte) { return CfgImage[record + byte]; }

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
    const auto& m = txt::mainTexts();
    const auto& t = txt::outputPageTexts();

    NewLabel(this, "Label53", Q(t.Label53), 8, 6);
    SpinEdit15 = NewSpinEdit(this, "SpinEdit15", 0, 16, 60, 2, 2);
    Label54 = NewLabel(this, "Label54", QString(), 110, 6);
    function_ = new SpinByte(SpinEdit15, ItemAddress(mm::OutputRecords + mm::output::Function, mm::OutputRecordSize),
                             [this](int value, bool) { SpinEdit15Change(value); });

    ExtPageControl3 = new TExtPageControl(this, "ExtPageControl3");
    ExtPageControl3->setGeometry(4, 28, 584, 258);
    TabSheet10 = AddTab(ExtPageControl3, "TabSheet10", m.TabSheet10);
    TabSheet11 = AddTab(ExtPageControl3, "TabSheet11", m.TabSheet11);
    TabSheet12 = AddTab(ExtPageControl3, "TabSheet12", m.TabSheet12);
    TabSheet13 = AddTab(ExtPageControl3, "TabSheet13", m.TabSheet13);
    TabSheet6 = AddTab(ExtPageControl3, "TabSheet6", m.TabSheet6);
    TabSheet7 = AddTab(ExtPageControl3, "TabSheet7", m.TabSheet7);
    TabSheet8 = AddTab(ExtPageControl3, "TabSheet8", m.TabSheet8);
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
    connect(SpinEdit16, &TSpinEdit::Change, this, &OutputPage::OEdit16_Change);
    connect(SpinEdit17, &TSpinEdit::Change, this, &OutputPage::OEdit17_Change);

    O1 = NewGroupBox(Panel1, "O1", QString(), 6, 4, GroupWidth, 100);
    O2 = NewGroupBox(Panel1, "O2", QString(), 6, 110, GroupWidth, 100);
    for (int i = 0; i < 8; ++i) {
        o1_[i] = NewCheckBox(O1, QString("O1_%1").arg(i + 1), QString(), 10, 20);
        o2_[i] = NewCheckBox(O2, QString("O2_%1").arg(i + 1), QString(), 10, 20);
        connect(o1_[i], &QCheckBox::toggled, this, &OutputPage::O1_Change);
        connect(o2_[i], &QCheckBox::toggled, this, &OutputPage::O2_Change);
    }

    // One box under each zone number of the header, which is in the mark font:
    // zone 1 stands at its tenth character.
    Label59 = NewMarkLabel(Panel1, "Label59", Q(t.Label59), LabelX, 12);
    const int firstZoneColumn = Label59->text().indexOf('1');
    O_ZoneBox = new MaskStrip(Panel1, "O_ZoneBox", "O%1_ZoneBox", mm::Zones, LabelX + firstZoneColumn * MarkCharWidth);
    O_ZoneBox->move(O_ZoneBox->x(), 28);
    connect(O_ZoneBox, &MaskStrip::BoxChanged, this, &OutputPage::O1_ZoneBoxClick);

    HideOutputControls();
}

int OutputPage::Record() const { return mm::OutputRecords + mm::OutputRecordSize * (Item() - 1); }

// The sub-tab whose controls the panel shows: the one it was last filled for.
// While the user switches sub-tabs that is still the old one, so a field left
// on the way out stores into its own byte.
QWidget* OutputPage::PanelTab() const { return Panel1->parentWidget(); }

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
    filling_ = true;
    HideOutputControls();
    QWidget* tab = ExtPageControl3->ActivePage();
    if (PanelTab() != tab) {
        Panel1->setParent(tab);
        Panel1->show();
    }
    const auto& t = txt::outputPageTexts();
    const int r = Record();
    if (tab == TabSheet10) {
        ShowOptionsTab();
    } else if (tab == TabSheet11) {
        ShowBitGroup(t.Trouble, RecordByte(r, mm::output::Troubles), 4);
    } else if (tab == TabSheet12) {
        ShowBitGroup(t.PartitionState, RecordByte(r, mm::output::PartitionStates), 4);
    } else if (tab == TabSheet13) {
        ShowBitGroup(t.ZoneState, RecordByte(r, mm::output::ZoneStates), 4);
    } else if (tab == TabSheet7) {
        ShowNumberedGroup(O1, o1_, t.PartitionAssign.caption, t.PartitionAssign.prefix,
                          RecordByte(r, mm::output::Partitions), 4);
    } else if (tab == TabSheet6) {
        Label59->show();
        O_ZoneBox->Show(Mask24At(r + mm::output::ZoneMask));
        O_ZoneBox->show();
    } else if (tab == TabSheet8) {
        ShowNumberedGroup(O2, o2_, t.PassiveTimers.caption, t.PassiveTimers.prefix,
                          RecordByte(r, mm::output::PassiveTimers), PanelHeight / 2);
        ShowNumberedGroup(O1, o1_, t.ActiveTimers.caption, t.ActiveTimers.prefix,
                          RecordByte(r, mm::output::ActiveTimers), 4);
    }
    filling_ = false;
}

void OutputPage::ShowOptionsTab()
{
    const auto& t = txt::outputPageTexts();
    const int r = Record();
    Label55->setText(Q(t.Label55));
    Label57->setText(Q(t.Label57));
    SpinEdit16->SetValue(RecordByte(r, mm::output::CutOffTime));
    SpinEdit17->SetValue(RecordByte(r, mm::output::RestoreDelay));
    for (QWidget* w : std::initializer_list<QWidget*>{Label55, SpinEdit16, Label56, Label57, SpinEdit17, Label58})
        w->show();
    ShowBitGroup(t.Options, RecordByte(r, mm::output::Options), 54);
    // The times count minutes while their option boxes say so.
    Label56->setText(Q(o1_[5]->isChecked() ? t.Minutes : t.Seconds));
    Label58->setText(Q(o1_[0]->isChecked() ? t.Minutes : t.Seconds));
    for (QLabel* label : {Label55, Label56, Label57, Label58})
        label->adjustSize();
}

void OutputPage::ShowBitGroup(const txt::OutputBitGroup& texts, std::uint8_t bits, int top)
{
    O1->setTitle(Q(texts.caption));
    for (int i = 0; i < 8; ++i)
        o1_[i]->setText(Q(texts.bits[i]));
    ArrangeGroup(O1, o1_, 1, top);
    ShowBits(o1_, bits);
    O1->show();
}

void OutputPage::ShowNumberedGroup(QGroupBox* group, const std::array<QCheckBox*, 8>& boxes, const char* caption,
                                   const char* prefix, std::uint8_t bits, int top)
{
    group->setTitle(Q(caption));
    for (int i = 0; i < 8; ++i)
        boxes[i]->setText(Q(prefix) + QString::number(i + 1));
    ArrangeGroup(group, boxes, 4, top);
    ShowBits(boxes, bits);
    group->show();
}

int OutputPage::O1Byte() const
{
    const std::pair<QWidget*, int> bytes[] = {
        {TabSheet10, mm::output::Options},         {TabSheet11, mm::output::Troubles},
        {TabSheet12, mm::output::PartitionStates}, {TabSheet13, mm::output::ZoneStates},
        {TabSheet7, mm::output::Partitions},       {TabSheet8, mm::output::ActiveTimers}};
    for (const auto& [tab, byte] : bytes)
        if (tab == PanelTab())
            return byte;
    return -1;
}

void OutputPage::O1_Change()
{
    if (filling_)
        return;
    if (const int byte = O1Byte(); byte >= 0)
        RecordByte(Record(), byte) = std::uint8_t(ComposeBits(o1_));
    // Redrawn at once, so that the time units follow their option boxes; the
    // box ticked from the keyboard keeps the focus through the redraw.
    QWidget* focused = QApplication::focusWidget();
    ExtPageControl3Change();
    if (focused && focused->isVisible())
        focused->setFocus();
}

void OutputPage::O2_Change()
{
    if (!filling_ && PanelTab() == TabSheet8)
        RecordByte(Record(), mm::output::PassiveTimers) = std::uint8_t(ComposeBits(o2_));
}

void OutputPage::OEdit16_Change()
{
    if (!filling_ && PanelTab() == TabSheet10)
        RecordByte(Record(), mm::output::CutOffTime) = std::uint8_t(FieldValue(*SpinEdit16));
}

void OutputPage::OEdit17_Change()
{
    if (!filling_ && PanelTab() == TabSheet10)
        RecordByte(Record(), mm::output::RestoreDelay) = std::uint8_t(FieldValue(*SpinEdit17));
}

void OutputPage::O1_ZoneBoxClick()
{
    if (!filling_ && PanelTab() == TabSheet6)
        SetMask24(Record() + mm::output::ZoneMask + 1, O_ZoneBox->Read());
}
