/*
 * Builds the status tab's partition, zone, output and trouble controls in four group boxes, once,
 * when the lazy page is first built, and paints them from a StatusPaint. Paint calls Build first,
 * so an engine update that comes before the tab was ever shown still finds its controls. A paint
 * entry that holds no value leaves its control as it was, so an update may carry only the items
 * that changed.
 */
#include "ui/StatusTab.h"

#include "platform/qt/Shape.h"
#include "platform/qt/Widgets.h"
#include "text/StatusTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int ShapeSize = 14; // diameter of a state shape

// The Lamp value is used directly as a QRgb, so each enumerator's number is its colour.
QColor ColourOf(Lamp lamp) { return QColor::fromRgb(QRgb(lamp)); }

constexpr int Pitch = 31; // of the numbered shapes in a row

// A legend entry: a shape of the colour and its text beside it; where the
// next entry may start.
int NewLegend(QWidget* parent, const QString& name, Lamp lamp, const char* text, int x, int y)
{
    new TShape(parent, name, ColourOf(lamp), x, y, ShapeSize);
    const QLabel* label = NewLabel(parent, name + "Label", Q(text), x + ShapeSize + 4, y);
    // The next entry starts 10 pixels past this label's right edge, so it follows the text's
    // actual width.
    return label->geometry().right() + 10;
}

// A white state shape with its number before it.
TShape* NewNumberedShape(QWidget* parent, const QString& name, const QString& numberName, int number, int x, int y)
{
    QLabel* label = NewLabel(parent, numberName + QString::number(number), QString::number(number), x, y);
    // A fixed width with right alignment keeps one-digit and two-digit numbers flush against the
    // shape, which starts 17 pixels on.
    label->setFixedWidth(15);
    label->setAlignment(Qt::AlignRight);
    return new TShape(parent, name + QString::number(number), Qt::white, x + 17, y, ShapeSize);
}

} // namespace

StatusTab::StatusTab(QWidget* parent)
    : TLazyPage(parent)
{
    setObjectName("TabSheet15");
}

void StatusTab::BuildControls()
{
    BuildPartitions();
    BuildZones();
    BuildOutputs();
    BuildTroubles();
}

void StatusTab::BuildPartitions()
{
    QGroupBox* group = NewGroupBox(this, "State_PartGroupBox", Q(txt::statusTexts().PartGroup), 4, 2, 330, 186);
    for (int p = 0; p < StatusPartitions; ++p) {
        // Partition rows lie 20 pixels apart from y 22; the label is widened to 290 so that the
        // text Paint sets later fits.
        const int y = 22 + 20 * p;
        State_Part[p] = new TShape(group, QString("State_Part%1").arg(p + 1), Qt::white, 12, y, ShapeSize);
        State_LabelPart[p] = NewLabel(group, QString("State_LabelPart%1").arg(p + 1), QString::number(p + 1), 34, y);
        State_LabelPart[p]->resize(290, ShapeSize);
    }
}

// Three rows of eight zones, each with its number, and the legend below.
void StatusTab::BuildZones()
{
    const auto& t = txt::statusTexts();
    QGroupBox* group = NewGroupBox(this, "State_ZoneGroupBox", Q(t.ZoneGroup), 338, 2, 260, 126);
    // Zone z goes in column z % 8 and row z / 8: zone 11 (z = 10) sits at x 6 + 31 * 2 = 68, y 22
    // + 22 = 44.
    for (int z = 0; z < StatusZones; ++z)
        State_Zone[z] = NewNumberedShape(group, "State_Zone", "State_ZoneNumber", z + 1, 6 + Pitch * (z % 8),
                                         22 + 22 * (z / 8));
    const char* const names[] = {"State_Short", "State_Norm", "State_Alarm", "State_Tamper"};
    const Lamp lamps[] = {Lamp::Yellow, Lamp::Green, Lamp::Red, Lamp::Aqua};
    // Legend entries lie in two columns 124 apart and two rows 18 apart: entry 2, the alarm
    // colour, lands at x 8, y 106.
    for (int i = 0; i < 4; ++i)
        NewLegend(group, names[i], lamps[i], t.ZoneLegend[i], 8 + 124 * (i % 2), 88 + 18 * (i / 2));
}

void StatusTab::BuildOutputs()
{
    const auto& t = txt::statusTexts();
    QGroupBox* group = NewGroupBox(this, "State_OutputGroupBox", Q(t.OutputGroup), 338, 130, 260, 58);
    for (int k = 0; k < StatusOutputs; ++k)
        State_Out[k] = NewNumberedShape(group, "State_Out", "State_OutNumber", k + 1, 6 + Pitch * k, 18);
    // The second output legend starts where the first one's text ends.
    const int x = NewLegend(group, "Shape1", Lamp::Red, t.OutputLegend[0], 8, 38);
    NewLegend(group, "Shape2", Lamp::Green, t.OutputLegend[1], x, 38);
}

void StatusTab::BuildTroubles()
{
    const auto& t = txt::statusTexts();
    QGroupBox* group = NewGroupBox(this, "State_TroubleGroupBox", Q(t.TroubleGroup), 4, 190, 594, 180);
    // four columns: power with the dialler, voice numbers, keypads, outputs
    const auto column = [](int box) { return box < 4 ? 0 : box < 12 ? 1 : box < 20 ? 2 : box < 25 ? 0 : 3; };
    int rows[4] = {};
    for (int i = 0; i < TroubleBoxCount; ++i) {
        const int c = column(i);
        // Each column counts its own rows, so the boxes stack downwards within their column in
        // index order, with columns 146 pixels apart.
        Troubles[i] = NewCheckBox(group, TroubleBoxes[i].name, Q(t.TroubleCaptions[i]), 10 + 146 * c,
                                  20 + 17 * rows[c]++, 140);
    }
}

void StatusTab::Paint(const StatusPaint& paint)
{
    Build();
    for (int p = 0; p < StatusPartitions; ++p) {
        // A partition entry sets both the shape's colour and the label's text.
        if (const auto& look = paint.partitions[p]) {
            State_Part[p]->SetBrushColor(ColourOf(look->lamp));
            State_LabelPart[p]->setText(QString::fromStdString(look->label));
        }
    }
    for (int z = 0; z < StatusZones; ++z)
        if (const auto& lamp = paint.zones[z])
            State_Zone[z]->SetBrushColor(ColourOf(*lamp));
    // The trouble boxes are updated all together or not at all.
    if (paint.troubles)
        for (int i = 0; i < TroubleBoxCount; ++i)
            Troubles[i]->setChecked((*paint.troubles)[i]);
    for (int k = 0; k < StatusOutputs; ++k)
        if (const auto& lamp = paint.outputs[k])
            State_Out[k]->SetBrushColor(ColourOf(*lamp));
}
