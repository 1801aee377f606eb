/*
 * Edits one zone's bytes in the configuration image. There are five spin fields, each bound
 * through SpinByte to a per-zone address and paired with a label that describes its value, plus a
 * column of option check boxes. FillZonePage loads them for the current zone and limits the wiring
 * field to the range the zone's group allows. It then stores every spin field back, so an
 * out-of-range wiring is written as "not used".
 */
#include "ui/editor/pages/ZonePage.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/ZonePageTexts.h"
#include "ui/editor/Bindings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>

namespace {

// Zones 1-8 take every wiring, zones 9-16 none of the 3EOL types, zones 17-24
// only "not used" and the 3EOL types.
struct WiringRange {
    int min;
    int max;
};

// Zones are 1-based. For example, zone 12 gets 0..6 and zone 20 gets 6..8.
WiringRange WiringRangeOf(int zone)
{
    if (zone <= 8)
        return {0, 8};
    if (zone <= 16)
        return {0, 6};
    return {6, 8};
}

// Value 6 lies inside all three ranges, so it is always a legal replacement.
constexpr int UnusedWiring = 6;

} // namespace

ZonePage::ZonePage(ConfigEditor& editor)
    : EditorPage(editor, "Zone", mm::Zones)
{
}

void ZonePage::BuildControls()
{
    const auto& t = txt::zonePageTexts();
    const int fieldX = 110;
    const int valueX = 166;

    NewLabel(this, "Label1", Q(t.Label1), 16, 23);
    SpinEdit2 = NewSpinEdit(this, "SpinEdit2", 1, 255, fieldX, 20, 3);
    NewLabel(this, "Label6", Q(t.Label6), valueX, 23);
    Label7 = NewLabel(this, "Label7", QString(), valueX + 56, 23);

    NewLabel(this, "Label2", Q(t.Label2), 16, 55);
    SpinEdit3 = NewSpinEdit(this, "SpinEdit3", 0, 8, fieldX, 52, 1);
    Label10 = NewLabel(this, "Label10", QString(), valueX, 55);

    NewLabel(this, "Label3", Q(t.Label3), 16, 87);
    SpinEdit5 = NewSpinEdit(this, "SpinEdit5", 0, 8, fieldX, 84, 1);
    Label9 = NewLabel(this, "Label9", QString(), valueX, 87);

    NewLabel(this, "Label4", Q(t.Label4), 16, 119);
    SpinEdit4 = NewSpinEdit(this, "SpinEdit4", 0, 255, fieldX, 116, 3);
    Label5 = NewLabel(this, "Label5", Q(t.Seconds), valueX, 119);

    NewLabel(this, "Label37", Q(t.Label37), 16, 151);
    SpinEdit43 = NewSpinEdit(this, "SpinEdit43", 0, 255, fieldX, 148, 3);
    Label38 = NewLabel(this, "Label38", QString(), valueX, 151);

    for (QLabel* label : {Label7, Label10, Label9, Label5, Label38})
        label->setMinimumWidth(130);

    QGroupBox* group = NewGroupBox(this, "ZoneOptionsGroup", Q(t.GroupBox1), 318, 12, 262, 180);
    options_ = new BitBoxes(NewCheckBoxColumn(group, "CheckBox", 1, t.Options, 12, 22, 19, 240),
                            ItemAddress(mm::ZoneOptions));

    // The writers, with their value labels.
    sensitivity_ = new SpinByte(SpinEdit2, ItemAddress(mm::ZoneSensitivity), [this](int value, bool empty) {
        const auto& t = txt::zonePageTexts();
        // Each step is 0.032 s. For example, 25 shows 0.8 followed by the unit, and 'g' with 15
        // digits drops the trailing zeros. An empty field shows the no-sensitivity text.
        Label7->setText(empty ? Q(t.NoSensitivity)
                              : QLocale().toString(value * 0.032, 'g', 15) + Q(t.Seconds));
    });
    wiring_ = new SpinByte(SpinEdit3, ItemAddress(mm::ZoneWiring), [this](int value, bool empty) {
        Label10->setText(empty ? QString() : TableText(txt::zonePageTexts().Wiring, value));
    });
    function_ = new SpinByte(SpinEdit5, ItemAddress(mm::ZoneFunction), [this](int value, bool empty) {
        Label9->setText(empty ? QString() : TableText(txt::zonePageTexts().Function, value));
    });
    delay_ = new SpinByte(SpinEdit4, ItemAddress(mm::ZoneDelay)); // its label is the unit alone
    dualAlarm_ = new SpinByte(SpinEdit43, ItemAddress(mm::ZoneDualAlarmTime), [this](int value, bool) {
        const auto& t = txt::zonePageTexts();
        // Zero shows the "unused" text; any other value shows the unit alone.
        Label38->setText(std::uint8_t(value) == 0 ? Q(t.DualAlarmUnused) : Q(t.Seconds));
    });
}

void ZonePage::FillZonePage()
{
    // Outside the item range nothing is loaded or stored.
    if (!ItemInRange())
        return;
    const int zone = Item();
    options_->Fill();
    sensitivity_->Fill();
    delay_->Fill();
    function_->Fill();
    dualAlarm_->Fill();

    // A wiring the zone's group cannot take is shown and stored as "not used",
    // not as the nearest type.
    const WiringRange range = WiringRangeOf(zone);
    SpinEdit3->SetRange(range.min, range.max);
    // The stored byte is read straight from the per-zone wiring table, not through wiring_, which
    // is never filled. For example, zone 20 holding 3 lies outside 6..8, so it shows 6.
    const int wiring = CfgImage[mm::ZoneWiring + zone - 1];
    SpinEdit3->SetValue(wiring < range.min || wiring > range.max ? UnusedWiring : wiring);

    // Each field's shown value is written back to its byte, so the wiring clamp above reaches the
    // image. The option boxes are not stored here.
    sensitivity_->Store();
    wiring_->Store();
    delay_->Store();
    function_->Store();
    dualAlarm_->Store();
}
