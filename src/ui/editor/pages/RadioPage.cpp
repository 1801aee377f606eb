#include "ui/editor/pages/RadioPage.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
#include "platform/qt/ClickLabel.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"
#include "text/RadioPageTexts.h"
#include "ui/editor/Bindings.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/MaskStrip.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>

namespace {

// How a field's value label shows its byte v (hh: two upper-case hexadecimal digits).
enum class ValueText {
    None,
    ObjectNumber, // "[hh] => " and v + 1
    PairFirst,    // "[hh] ->", the first byte of a repeater
    Plain,        // "[hh]"
};

// What SpinEdit29 .. SpinEdit36 edit on a sub-tab: the byte, and the label
// (Label90 ..) that shows it.
struct FieldSpec {
    int byte; // negative: the field edits nothing there
    int label;
    ValueText text;
};

constexpr FieldSpec OptionFields[8] = {
    {mm::RadioObjectNumber, 90, ValueText::ObjectNumber},
    {mm::RadioPcoAddress, 92, ValueText::Plain},
    {mm::RadioBackupPcoAddress, 94, ValueText::Plain},
    {mm::RadioTestInterval, 0, ValueText::None},
    {mm::RadioAnswers, 0, ValueText::None},
    {mm::RadioMessageRepeats, 0, ValueText::None},
    {-1, 0, ValueText::None},
    {-1, 0, ValueText::None},
};

// Repeater R1 .. R4: two bytes each, shown in order by fields and labels.
constexpr FieldSpec RepeaterField(int field)
{
    return {mm::RadioRepeaters + field, 90 + field, field % 2 == 0 ? ValueText::PairFirst : ValueText::Plain};
}
constexpr FieldSpec RepeaterFields[8] = {RepeaterField(0), RepeaterField(1), RepeaterField(2), RepeaterField(3),
                                         RepeaterField(4), RepeaterField(5), RepeaterField(6), RepeaterField(7)};

// Geometry of the shared panel.
constexpr int PanelWidth = 572;
constexpr int PanelHeight = 256;
constexpr int GroupWidth = 556;
constexpr int BoxPitch = 17;
constexpr int FieldLabelY = 3; // a label beside a field, level with its text

// The alarm-input rows: the header's "1" stands nine characters in, and the
// first mark of every row under it; a row every 20 pixels, its strip 4 pixels
// above its text.
constexpr int HeaderX = 9;
constexpr int MarksX = HeaderX + 9 * MarkCharWidth;
constexpr int HeaderY = 8;
constexpr int RowPitch = 20;
constexpr int RowY(int input) { return HeaderY + RowPitch * input; }
constexpr int StripAbove = 4;

// The value labels and the mark rows are in a fixed-pitch font, so that their
// digits and marks stand in columns.
QFont ValueFont()
{
    QFont font = MarkFont();
    font.setBold(true);
    return font;
}

QString Hex(int value) { return QString("%1").arg(value & 0xFF, 2, 16, QChar('0')).toUpper(); }

} // namespace

RadioPage::RadioPage(ConfigEditor& editor)
    : EditorPage(editor, "Radio", NoItems)
{
}

void RadioPage::BuildControls()
{
    const auto& t = txt::mainTexts();
    ExtPageControl5 = new TExtPageControl(this, "ExtPageControl5");
    ExtPageControl5->setGeometry(4, 4, 584, 284);
    AddTabs(ExtPageControl5, {
        {&RadioOption, "RadioOption", t.RadioOption},
        {&RadioRepeater, "RadioRepeater", t.RadioRepeater},
        {&RadioInput, "RadioInput", t.RadioInput},
    });
    connect(ExtPageControl5, &TExtPageControl::Change, this, &RadioPage::ExtPageControl5Change);

    Panel3 = new QWidget(RadioOption);
    Panel3->setObjectName("Panel3");
    Panel3->setGeometry(0, 0, PanelWidth, PanelHeight);

    Bevel7 = new QFrame(Panel3);
    Bevel7->setObjectName("Bevel7");
    Bevel7->setFrameShape(QFrame::HLine);
    Bevel7->setFrameShadow(QFrame::Sunken);
    Bevel8 = new QFrame(Panel3);
    Bevel8->setObjectName("Bevel8");
    Bevel8->setFrameShape(QFrame::VLine);
    Bevel8->setFrameShadow(QFrame::Sunken);

    for (int i = 0; i < int(labels_.size()); ++i)
        labels_[i] = new ClickLabel(Panel3, QString("Label%1").arg(FirstLabel + i));
    // Label90 .. Label97 are the rows of inputs 1..8, Label98 .. Label105 their captions.
    for (int input = 1; input <= mm::RadioInputs; ++input)
        for (ClickLabel* label : {Label(89 + input), Label(97 + input)})
            connect(label, &ClickLabel::Clicked, this, [this, input] { SelectInput(input); });

    for (int i = 0; i < int(spinEdits_.size()); ++i) {
        spinEdits_[i] = NewSpinEdit(Panel3, QString("SpinEdit%1").arg(FirstSpinEdit + i), 0, 255, 0, 0, 3);
        fields_[i] = new SpinByte(spinEdits_[i], [this, i] { return FieldByte(i); },
                                  [this, i](int value, bool) { ShowValueLabel(i, value); });
        if (i > 0)
            setTabOrder(spinEdits_[i - 1], spinEdits_[i]);
    }

    RB = NewGroupBox(Panel3, "RB", QString(), 6, 0, GroupWidth, 100);
    for (int i = 0; i < 8; ++i)
        rbBoxes_[i] = NewCheckBox(RB, QString("rb%1").arg(i + 1), QString(), 10, 20);
    rb_ = new BitBoxes(rbBoxes_, [this]() -> std::optional<int> {
        if (PanelTab() == RadioOption)
            return mm::RadioOptions;
        if (PanelTab() == RadioRepeater)
            return mm::RadioRepeaterEnable;
        return std::nullopt;
    });

    RadioZoneBox = new MaskStrip(Panel3, "RadioZoneBox", "rz%1", mm::Zones, MarksX);
    connect(RadioZoneBox, &MaskStrip::BoxChanged, &editor_, &ConfigEditor::ZoneBoxChange);
    connect(RadioZoneBox, &MaskStrip::FrameDoubleClicked, &editor_, &ConfigEditor::ZoneBoxClick);

    HideRadioControls();
}

// The sub-tab whose controls the panel shows: the one it was last filled for.
// While the user switches sub-tabs that is still the old one, so a field left
// on the way out stores into its own byte.
QWidget* RadioPage::PanelTab() const { return Panel3->parentWidget(); }

std::optional<int> RadioPage::FieldByte(int field) const
{
    const FieldSpec* specs = PanelTab() == RadioOption     ? OptionFields
                             : PanelTab() == RadioRepeater ? RepeaterFields
                                                           : nullptr;
    if (!specs || specs[field].byte < 0)
        return std::nullopt;
    return specs[field].byte;
}

void RadioPage::ShowValueLabel(int field, int value)
{
    const FieldSpec& spec = (PanelTab() == RadioOption ? OptionFields : RepeaterFields)[field];
    const QString hex = "[" + Hex(value) + "]";
    QString text;
    switch (spec.text) {
    case ValueText::None:
        return;
    case ValueText::ObjectNumber:
        text = hex + " => " + QString::number((value & 0xFF) + 1);
        break;
    case ValueText::PairFirst:
        text = hex + " ->";
        break;
    case ValueText::Plain:
        text = hex;
        break;
    }
    Label(spec.label)->setText(text);
    Label(spec.label)->adjustSize();
}

void RadioPage::HideRadioControls()
{
    Panel3->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Bevel7, Bevel8, RadioZoneBox, RB})
        w->hide();
    for (TSpinEdit* field : spinEdits_)
        field->hide();
    for (ClickLabel* label : labels_) {
        label->hide();
        label->clear();
        label->setFont(QFont());
    }
}

void RadioPage::ExtPageControl5Change()
{
    HideRadioControls();
    QWidget* tab = ExtPageControl5->ActivePage();
    if (PanelTab() != tab) {
        Panel3->setParent(tab);
        Panel3->show();
    }
    if (tab == RadioOption)
        ShowOptionTab();
    else if (tab == RadioRepeater)
        ShowRepeaterTab();
    else
        ShowInputTab();
    // Every field stores what it shows and sets its value label, also where
    // its text did not change.
    for (SpinByte* field : fields_)
        field->Store();
}

void RadioPage::ShowLabel(int number, const QString& text, int x, int y)
{
    ClickLabel* label = Label(number);
    label->setText(text);
    label->move(x, y);
    label->adjustSize();
    label->show();
}

void RadioPage::ShowField(int number, int x, int y)
{
    TSpinEdit* field = SpinEdit(number);
    field->move(x, y);
    fields_[number - FirstSpinEdit]->Fill();
    field->show();
}

void RadioPage::ShowBitGroup(const txt::RadioBitGroup& texts, int top, int columns)
{
    RB->setTitle(Q(texts.caption));
    const int rows = 8 / columns;
    for (int i = 0; i < 8; ++i) {
        rbBoxes_[i]->setText(Q(texts.bits[i]));
        rbBoxes_[i]->adjustSize();
        rbBoxes_[i]->move(10 + (GroupWidth - 20) / columns * (i / rows), 20 + BoxPitch * (i % rows));
    }
    RB->setGeometry(6, top, GroupWidth, 26 + BoxPitch * rows);
    rb_->Fill();
    RB->show();
}

// Two columns: the object number and the two station addresses with their
// value labels; the test interval and the two counts with their units.
void RadioPage::ShowOptionTab()
{
    const auto& t = txt::radioPageTexts();
    constexpr int Rows[3] = {8, 34, 60};
    const std::pair<int, const char*> captions[6] = {{89, t.ObjectNumber}, {91, t.PcoAddress},
                                                     {93, t.BackupPcoAddress}, {95, t.PeriodicTest},
                                                     {97, t.Answers},        {99, t.MessageRepeats}};
    const std::pair<int, const char*> units[3] = {{96, t.Minutes}, {98, t.Times}, {100, t.Times}};
    for (int row = 0; row < 3; ++row) {
        ShowLabel(captions[row].first, Q(captions[row].second), 8, Rows[row] + FieldLabelY);
        Label(90 + 2 * row)->setFont(ValueFont());
        ShowLabel(90 + 2 * row, QString(), 168, Rows[row] + FieldLabelY);
        ShowField(29 + row, 112, Rows[row]);
        ShowLabel(captions[3 + row].first, Q(captions[3 + row].second), 268, Rows[row] + FieldLabelY);
        ShowField(32 + row, 440, Rows[row]);
        ShowLabel(units[row].first, Q(units[row].second), 496, Rows[row] + FieldLabelY);
    }
    ShowBitGroup(t.Options, 88, 1);
    SpinEdit(29)->setFocus();
}

// Four blocks cut by a horizontal and a vertical line: R1 top left, R2 bottom
// left, R3 top right, R4 bottom right; each a caption over its two fields,
// every field followed by its value label.
void RadioPage::ShowRepeaterTab()
{
    const auto& t = txt::radioPageTexts();
    constexpr int BlockWidth = PanelWidth / 2;
    constexpr int BlockHeight = 52;
    Bevel7->setGeometry(0, BlockHeight - 1, PanelWidth, 2);
    Bevel8->setGeometry(BlockWidth - 1, 0, 2, 2 * BlockHeight);
    Bevel7->show();
    Bevel8->show();
    for (int r = 0; r < 4; ++r) {
        const int x = 8 + BlockWidth * (r / 2);
        const int y = 4 + BlockHeight * (r % 2);
        ShowLabel(98 + r, Q(t.Repeaters[r]), x, y);
        for (int byte = 0; byte < 2; ++byte) {
            const int field = 2 * r + byte;
            const int fieldX = x + 136 * byte;
            Label(90 + field)->setFont(ValueFont());
            ShowLabel(90 + field, QString(), fieldX + 54, y + 20 + FieldLabelY);
            ShowField(29 + field, fieldX, y + 20);
        }
    }
    ShowBitGroup(t.RepeaterEnable, 2 * BlockHeight + 8, 2);
    SpinEdit(29)->setFocus();
}

// The header of zone numbers, a row of marks per input under it with its
// caption to the left, and the strip over the input in editing.
void RadioPage::ShowInputTab()
{
    const auto& t = txt::radioPageTexts();
    Label(89)->setFont(MarkFont());
    ShowLabel(89, Q(t.ZoneHeader), HeaderX, HeaderY);
    int& editRow = editor_.EditRow;
    for (int input = 1; input <= mm::RadioInputs; ++input) {
        const int mask = Mask24At(mm::RadioInputMasks + mm::ZoneMaskSize * (input - 1));
        Label(89 + input)->setFont(MarkFont());
        ShowLabel(89 + input, QString::fromStdString(MaskText24(mask)), MarksX, RowY(input));
        if (editRow == 7 + input)
            ShowRadioZoneMask(mask);
        ShowLabel(97 + input, Q(t.Input) + QString::number(input), 8, RowY(input));
    }
    // Any other EditRow (none, or a row of the Partition page) ends the editing.
    if (editRow >= 8 && editRow <= 15) {
        const int input = editRow - 7;
        RadioZoneBox->move(RadioZoneBox->x(), RowY(input) - StripAbove);
        RadioZoneBox->show();
        Label(89 + input)->hide();
    } else {
        editRow = 0;
    }
}

void RadioPage::ShowRadioZoneMask(int mask) { RadioZoneBox->Show(mask); }

int RadioPage::ReadRadioZoneMask() const { return RadioZoneBox->Read(); }

void RadioPage::StoreEditRow(int row)
{
    if (ExtPageControl5->ActivePage() == RadioInput && row >= 8 && row <= 15)
        SetMask24(mm::RadioInputMasks + mm::ZoneMaskSize * (row - 8) + 1, ReadRadioZoneMask());
}

// Only the alarm inputs' rows and captions select; the same labels serve as
// captions and value labels on the other sub-tabs, where a click does nothing.
void RadioPage::SelectInput(int input)
{
    if (!editor_.Shown() || editor_.ActivePage() != this || ExtPageControl5->ActivePage() != RadioInput)
        return;
    editor_.ZoneBoxChange();
    editor_.EditRow = 7 + input;
    editor_.ExtPageControl2Change();
}
