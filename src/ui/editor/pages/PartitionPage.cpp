#include "ui/editor/pages/PartitionPage.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/PartitionPageTexts.h"
#include "ui/editor/Bindings.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/MaskStrip.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// The mask rows in EditRow order: rows 1..5 are zone masks of three bytes,
// rows 6 and 7 timer masks of one byte. The strip of a row stands a few
// pixels above the row's text and covers it.
struct MaskRowSpec {
    const char* text;
    int base;   // the row of partition 1
    int stride; // from one partition's row to the next
    int textTop;
    int stripTop;
};

constexpr int ZoneRows = 5;
constexpr MaskRowSpec Rows[7] = {
    {"L_Z_assigned", mm::PartitionAssignedZones, mm::ZoneMaskSize, 36, 32},
    {"L_Z_invisible", mm::PartitionInvisibleZones, mm::ZoneMaskSize, 52, 48},
    {"L_Z_priority", mm::PartitionPriorityZones, mm::ZoneMaskSize, 68, 64},
    {"L_Z_autobypass", mm::PartitionAutoBypassZones, mm::ZoneMaskSize, 100, 96},
    {"L_Z_staybypass", mm::PartitionStayBypassZones, mm::ZoneMaskSize, 116, 112},
    {"L_P_TimARM", mm::PartitionArmTimers, mm::PartitionTimerMasksSize, 156, 152},
    {"L_P_TimDISARM", mm::PartitionDisarmTimers, mm::PartitionTimerMasksSize, 174, 168},
};

constexpr int HiddenZoneBoxTop = 0;
constexpr int HiddenTimerBoxTop = 136;

// The first mark of every row stands under the header's "1", nine characters in.
constexpr int HeaderX = 9;
constexpr int MarksX = HeaderX + 9 * MarkCharWidth;

bool IsZoneRow(int row) { return row >= 1 && row <= ZoneRows; }
bool IsTimerRow(int row) { return row == 6 || row == 7; }

int RowOffset(int row, int partition)
{
    const MaskRowSpec& spec = Rows[row - 1];
    return spec.base + spec.stride * (partition - 1);
}

} // namespace

PartitionPage::PartitionPage(ConfigEditor& editor)
    : EditorPage(editor, "Partition", mm::Partitions)
{
}

void PartitionPage::BuildControls()
{
    const auto& t = txt::partitionPageTexts();

    NewMarkLabel(this, "Label12", Q(t.Label12), HeaderX, 18);
    NewLabel(this, "Label13", Q(t.Label13), 8, 36);
    NewLabel(this, "Label14", Q(t.Label14), 8, 52);
    NewLabel(this, "Label15", Q(t.Label15), 8, 68);
    NewLabel(this, "Label19", Q(t.Label19), 8, 84);
    NewLabel(this, "Label17", Q(t.Label17), 20, 100);
    NewLabel(this, "Label18", Q(t.Label18), 20, 116);
    NewMarkLabel(this, "Label20", Q(t.Label20), HeaderX, 138);
    NewLabel(this, "L_T_ARM", Q(t.L_T_ARM), 8, 156);
    NewLabel(this, "L_T_DisArm", Q(t.L_T_DisArm), 8, 174);

    for (int row = 1; row <= 7; ++row) {
        const int marks = IsZoneRow(row) ? mm::Zones : mm::Timers;
        auto* text = new MarkRow(this, Rows[row - 1].text, marks, MarksX, Rows[row - 1].textTop);
        connect(text, &MarkRow::Clicked, this, [this, row] { RowTextClick(row); });
        rowTexts_[row - 1] = text;
    }

    ZoneBox = new MaskStrip(this, "ZoneBox", "z%1", mm::Zones, MarksX);
    TimerBox = new MaskStrip(this, "TimerBox", "t%1", mm::Timers, MarksX);
    for (MaskStrip* strip : {ZoneBox, TimerBox}) {
        connect(strip, &MaskStrip::BoxChanged, &editor_, &ConfigEditor::ZoneBoxChange);
        connect(strip, &MaskStrip::FrameDoubleClicked, &editor_, &ConfigEditor::ZoneBoxClick);
        strip->hide();
    }

    NewLabel(this, "Label16", Q(t.Label16), 300, 156);
    SpinEdit6 = NewSpinEdit(this, "SpinEdit6", 0, 255, 390, 153, 3);
    NewLabel(this, "Label21", Q(t.Seconds), 442, 156);
    exitTime_ = new SpinByte(SpinEdit6, ItemAddress(mm::PartitionExitTime));

    QGroupBox* group = NewGroupBox(this, "PartitionSoundGroup", Q(t.SoundGroup), 8, 196, 576, 88);
    std::array<QCheckBox*, 8> boxes;
    for (int i = 0; i < 8; ++i)
        boxes[i] = NewCheckBox(group, QString("CheckBox%1").arg(9 + i), Q(t.Sound[i]), 10 + 284 * (i / 4),
                               18 + 17 * (i % 4), 270);
    sound_ = new BitBoxes(boxes, ItemAddress(mm::PartitionSoundOptions));
}

void PartitionPage::ShowZoneMask(int mask) { ZoneBox->Show(mask); }
void PartitionPage::ShowTimerMask(std::uint8_t mask) { TimerBox->Show(mask); }
int PartitionPage::ReadZoneMask() const { return ZoneBox->Read(); }
std::uint8_t PartitionPage::ReadTimerMask() const { return std::uint8_t(TimerBox->Read()); }

void PartitionPage::StoreEditRow(int row)
{
    if (IsZoneRow(row))
        SetMask24(RowOffset(row, Item()) + 1, ReadZoneMask());
    else if (IsTimerRow(row))
        CfgImage[RowOffset(row, Item())] = ReadTimerMask();
}

void PartitionPage::RowTextClick(int row)
{
    editor_.ZoneBoxChange();
    editor_.EditRow = row;
    editor_.ExtPageControl2Change();
}

void PartitionPage::FillPartitionPage()
{
    if (!ItemInRange())
        return;
    const int partition = Item();
    // Each row is read before its strip is shown: showing the strip stores it
    // again box by box, and ends with the same bytes.
    for (int row = 1; row <= ZoneRows; ++row) {
        const int mask = Mask24At(RowOffset(row, partition));
        rowTexts_[row - 1]->setText(QString::fromStdString(MaskText24(mask)));
        if (editor_.EditRow == row)
            ShowZoneMask(mask);
    }
    for (int row = ZoneRows + 1; row <= 7; ++row) {
        const std::uint8_t mask = CfgImage[RowOffset(row, partition)];
        rowTexts_[row - 1]->setText(QString::fromStdString(MaskText8(mask)));
        if (editor_.EditRow == row)
            ShowTimerMask(mask);
    }
    // Every byte value fits these controls, so no writer needs to run.
    exitTime_->Fill();
    sound_->Fill();
    LayOutStrips();
}

// The strip of the row in editing covers that row's text; any other EditRow
// (none, or an alarm input of the Radio page) ends the editing.
void PartitionPage::LayOutStrips()
{
    const int row = editor_.EditRow;
    const bool zoneRow = IsZoneRow(row);
    const bool timerRow = IsTimerRow(row);
    if (!zoneRow && !timerRow)
        editor_.EditRow = 0;
    const int stripTop = zoneRow || timerRow ? Rows[row - 1].stripTop : 0;
    ZoneBox->move(ZoneBox->x(), zoneRow ? stripTop : HiddenZoneBoxTop);
    ZoneBox->setVisible(zoneRow);
    TimerBox->move(TimerBox->x(), timerRow ? stripTop : HiddenTimerBoxTop);
    TimerBox->setVisible(timerRow);
    for (int r = 1; r <= 7; ++r)
        rowTexts_[r - 1]->setVisible(r != editor_.EditRow);
}
