/*
 * Edits the phone settings of the panel image on six sub-tabs that share one panel of controls:
 * eight spin fields, nineteen labels, four one-character boxes, the eight-box group L1, an event
 * tree, a modem list and three buttons. Each sub-tab change hides and resets everything, then
 * places and fills the controls that the sub-tab's table of field uses lists, shows L1 for the
 * sub-tab's option byte, and stores every shown value once more. A field edits either an image
 * byte, offset by the selected number for per-number fields, or a key of the settings file's
 * Communication section. Settings writes made during a fill go into one batch that is finished
 * when the outermost fill ends; outside a fill each write opens, writes and finishes the file on
 * its own. A click on a number label opens a dialog that writes the image, after which the sub-tab
 * is filled again.
 */
#include "ui/editor/pages/PhonePage.h"

#include "config/CfgImage.h"
#include "config/EventCodes.h"
#include "config/ImageCodec.h"
#include "config/ModemSettings.h"
#include "config/SettingsFile.h"
#include "config/SettingsWriteBack.h"
#include "config/StartupSettings.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/EventCodeTexts.h"
#include "text/MainTexts.h"
#include "text/PhoneNumberTexts.h"
#include "text/PhonePageTexts.h"
#include "ui/editor/Bindings.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/PhoneNumberDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Geometry of the shared controls: one column of fields whose captions end
// at FieldX, two on the modem sub-tab; L1 across the bottom.
constexpr int PanelWidth = 576;
constexpr int PanelHeight = 250;
constexpr int FieldX = 220;
constexpr int ModemLeftX = 150;
constexpr int ModemRightX = 400;
constexpr int RowPitch = 26;
constexpr int L1Width = 560;
constexpr int L1Height = 82;
// 250 - 82 - 4 = 164, so L1 ends 4 pixels above the panel's bottom edge.
constexpr int L1Top = PanelHeight - L1Height - 4;
constexpr int L1ColumnPitch = 280;
constexpr int LabelGap = 6;

// Row 0 is at y 6 and each row is 26 pixels lower, so Row(3) = 84 and Row(7) = 188.
constexpr int Row(int row) { return 6 + RowPitch * row; }

// The 1-based image index of record n of `size` bytes at `base`, as the
// number routines address it.
int NumberIndex(int base, int n, int size = mm::PhoneNumberSize) { return base + size * (n - 1) + 1; }

// The label is resized to its text, so that PlaceCaption can align the caption's right edge by its
// width.
void SetText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// A caption that ends `LabelGap` pixels left of x.
void PlaceCaption(QLabel* label, const QString& text, int x, int y)
{
    SetText(label, text);
    // For a caption 100 pixels wide at x 220, the caption's right edge lands at 214 and its left
    // edge at 114; the extra 3 pixels line it up with the field's text.
    label->move(x - LabelGap - label->width(), y + 3);
    label->show();
}

// One caption for each of the group's eight bits, in bit order.
std::array<QString, 8> BitTexts(const txt::PhoneBitGroup& group)
{
    std::array<QString, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[i] = Q(group.bits[i]);
    return texts;
}

// Eight captions made of the group's prefix followed by 1 to 8.
std::array<QString, 8> NumberedTexts(const txt::PhoneNumberedGroup& group)
{
    std::array<QString, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[i] = Q(group.prefix) + QString::number(i + 1);
    return texts;
}

// A one-column node; the tree owns it once it has been added.
QTreeWidgetItem* NewNode(const QString& text) { return new QTreeWidgetItem(QStringList{text}); }

} // namespace

// ini is declared before write, so it is built first and already exists when write is constructed
// over it.
struct PhonePage::SettingsBatch {
    explicit SettingsBatch(std::string& error)
        : write(ini, error)
    {
    }
    platform::IniFile ini = SettingsFile();
    SettingsWriteBack write;
};

// Where a shared spin field stands on one sub-tab and what it edits there.
struct PhonePage::FieldUse {
    int field;            // 20..27: SpinEdit20..SpinEdit27
    int x;                // the field's left edge; its caption ends left of it
    int y;
    int min;
    int max;
    int offset;           // the image byte, for number 1 where perNumber
    bool perNumber;
    const char* key;      // else this key of section "Communication"
    const char* caption;
    // The value label's text for the value stored, at number n; none for a
    // field without a value label.
    std::function<QString(int stored, int n)> label;
};

// One table per sub-tab, indexed by the SubTab value, so the order of the tables must follow that
// enum: Options, VoiceCall, DataCall, PhoneNumber, DataCodes, Modem. The codes sub-tab has no
// fields.
const std::vector<PhonePage::FieldUse>& PhonePage::FieldsOf(SubTab tab)
{
    const auto& t = txt::phonePageTexts();
    // The unit's text is shown whatever value is stored.
    auto unit = [](const char* text) { return [text](int, int) { return Q(text); }; };
    // 0 shows the no-backup text, and a value equal to the current number shows the "itself" text.
    // For example, at number 3 a stored 3 shows that text, while a stored 5 leaves the label
    // empty.
    auto backup = [&t](const char* itself) {
        return [&t, itself](int stored, int n) {
            return stored == 0 ? Q(t.NoBackup) : stored == n ? Q(itself) : QString();
        };
    };
    // The stored value picks its entry from the names list through TableText.
    auto named = [](std::span<const char* const> names) {
        return [names](int stored, int) { return TableText(names, stored); };
    };
    // The offset of a field that edits a settings key instead of an image byte.
    constexpr int NoByte = -1;
    // Static, so the tables are built on the first call and later calls return the same vectors.
    static const std::vector<FieldUse> uses[] = {
        // LineOptions
        {{20, FieldX, Row(0), 1, 255, mm::DelayBetweenDial, false, nullptr, t.DelayBetweenDial, unit(t.Seconds)},
         {21, FieldX, Row(1), 1, 255, mm::VoiceErrorRepeats, false, nullptr, t.VoiceErrorRepeats, unit(t.Times)},
         {22, FieldX, Row(2), 1, 255, mm::VoiceMessageStart, false, nullptr, t.VoiceMessageStart, unit(t.Seconds)},
         {23, FieldX, Row(3), 1, 255, mm::VoiceMessageRepeats, false, nullptr, t.VoiceMessageRepeats, unit(t.Times)},
         {24, FieldX, Row(4), 0, 255, mm::VoiceMessageTime, false, nullptr, t.VoiceMessageTime, unit(t.Seconds)}},
        // LineVoiceCall
        {{20, FieldX, Row(1), 0, 8, mm::VoiceBackupNumbers, true, nullptr, t.VoiceBackup, backup(t.VoiceBackupItself)}},
        // LineDataCall
        {{21, FieldX, Row(0), 1, 255, mm::HandShakeWait, false, nullptr, t.HandShakeWait, unit(t.Seconds)},
         {22, FieldX, Row(1), 1, 255, mm::PacketMessages, false, nullptr, t.PacketMessages, unit(t.PacketMessagesUnit)},
         {23, FieldX, Row(2), 0, 255, mm::ErrorCalls, false, nullptr, t.ErrorCalls,
          [&t](int stored, int) { return Q(stored == 0 ? t.ErrorCallsUntilOk : t.Times); }},
         {26, FieldX, Row(3), 0, 23, mm::DailyTestHour, false, nullptr, t.DailyTest, nullptr},
         {27, FieldX + 56, Row(3), 0, 59, mm::DailyTestMinute, false, nullptr, t.TimeSeparator, nullptr},
         {25, FieldX, Row(4), 0, 255, mm::MinuteTestPeriod, false, nullptr, t.MinuteTest,
          [&t](int stored, int) { return Q(stored == 0 ? t.MinuteTestOff : t.Minutes); }},
         {24, FieldX, Row(5), 1, 255, mm::MessageRepeats, false, nullptr, t.MessageRepeats, unit(t.Times)}},
        // LinePhoneNumber
        {{21, FieldX, Row(1), 0, 8, mm::DataBackupNumbers, true, nullptr, t.DataBackup, backup(t.DataBackupItself)},
         {20, FieldX, Row(3), 0, 4, mm::DataProtocols, true, nullptr, t.Protocol, named(t.Protocols)}},
        // LineDataCodes: the event tree
        {},
        // LineModem: the panel's answering, then the PC modem's settings
        {{20, ModemLeftX, Row(2), 0, 255, mm::ModemRings, false, nullptr, t.AnswerAfter, unit(t.Rings)},
         {23, ModemLeftX, Row(3), 0, 255, mm::ModemBlockingMinutes, false, nullptr, t.BlockNextLink, unit(t.Minutes)},
         {25, ModemRightX, Row(2), 0, 3, NoByte, false, "Bell", t.Modulation, named(t.Modulations)},
         {21, ModemRightX, Row(3), 0, 1, NoByte, false, "Dial type", t.DialType, named(t.DialTypes)},
         {22, ModemRightX, Row(4), 0, 1, NoByte, false, "Detect line tone", t.LineTone, named(t.LineTones)},
         {24, ModemRightX, Row(5), 0, 1, NoByte, false, "Speaker", t.Speaker, named(t.SpeakerStates)}},
    };
    // tab must lie in 0..5; no other index is checked.
    return uses[tab];
}

PhonePage::PhonePage(ConfigEditor& editor)
    : EditorPage(editor, "Phone", OwnSelector)
{
}

// Builds each control once. HidePhoneControls leaves them all hidden until a sub-tab change places
// the ones it uses.
void PhonePage::BuildControls()
{
    const auto& t = txt::mainTexts();
    ExtPageControl4 = new TExtPageControl(this, "ExtPageControl4");
    ExtPageControl4->setGeometry(4, 4, 584, 284);
    AddTabs(ExtPageControl4, {
        {&LineOptions, "LineOptions", t.LineOptions},
        {&LineVoiceCall, "LineVoiceCall", t.LineVoiceCall},
        {&LineDataCall, "LineDataCall", t.LineDataCall},
        {&LinePhoneNumber, "LinePhoneNumber", t.LinePhoneNumber},
        {&LineDataCodes, "LineDataCodes", t.LineDataCodes},
        {&LineModem, "LineModem", t.LineModem},
    });
    connect(ExtPageControl4, &TExtPageControl::Change, this, &PhonePage::ExtPageControl4Change);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(8, 34, PanelWidth, PanelHeight);

    // Labels 68..86 are held in labels_[0..18].
    for (int l = 68; l <= 86; ++l)
        labels_[l - 68] = NewLabel(Panel2, QString("Label%1").arg(l), QString(), 0, 0);
    for (int f = 20; f <= 27; ++f) {
        fields_[f - 20] = NewSpinEdit(Panel2, QString("SpinEdit%1").arg(f), 0, 255, 0, 0, f <= 25 ? 3 : 2);
        // Binds field f to the image byte that FieldByte gives it on the current sub-tab (none for
        // a settings field), and shows its value label whenever it shows a value.
        bytes_[f - 20] = new SpinByte(Field(f), [this, f] { return FieldByte(f); },
                                      [this, f](int value, bool) { ShowValueLabel(f, value); });
        // Every change is passed to SettingChange, which acts only for fields that edit a settings
        // key.
        connect(Field(f), &TSpinEdit::Change, this, [this, f] { SettingChange(f); });
    }
    QFont numberFont = font();
    numberFont.setPixelSize(16);
    numberFont.setBold(true);
    for (QLabel* number : {Label(83), Label(84)})
        number->setFont(numberFont);
    // A click on a number or its caption opens the number dialog.
    for (int l : {83, 84, 85, 86}) {
        // eventFilter turns a left click on these labels into Label83Click or Label84Click.
        Label(l)->installEventFilter(this);
        Label(l)->setCursor(Qt::PointingHandCursor);
    }

    L1 = NewGroupBox(Panel2, "L1", QString(), 6, L1Top, L1Width, L1Height);
    // The options' captions are long: a size smaller, so that two columns fit.
    QFont optionFont = font();
    optionFont.setPixelSize(10);
    L1->setFont(optionFont);
    for (int i = 0; i < 8; ++i)
        l1Boxes_[i] = NewCheckBox(L1, QString("L1_%1").arg(i + 1), QString(), 0, 0);
    // L1's eight boxes edit the bits of whatever byte OptionByte names at the moment.
    options_ = new BitBoxes(l1Boxes_, [this] { return OptionByte(); });

    // Each digit box lists the characters of the HexCode alphabet.
    const QStringList digits = CharItems(NumberAlphabet(HexCode));
    for (int b = 0; b < 4; ++b)
        digits_[b] = NewOneCharBox(Panel2, QString("ComboBox%1").arg(b + 3), digits, 0, 0, 41,
                                   [this, b] { DigitBoxChange(b); });
    ComboBox7 = NewComboBox(Panel2, "ComboBox7", {}, ModemLeftX, Row(6), 348);
    ComboBox7->setInsertPolicy(QComboBox::NoInsert);
    // Picked from the list or typed: every change of the text.
    connect(ComboBox7, &QComboBox::editTextChanged, this, [this] {
        // Clearing and refilling the list during a fill raises this signal; it is ignored there,
        // because the fill calls ComboBox7Change itself at its end.
        if (!filling_)
            ComboBox7Change();
    });

    TreeView1 = new QTreeWidget(Panel2);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BuildEventTree();
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &PhonePage::TreeView1Change);

    const auto& p = txt::phonePageTexts();
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        int width;
    } buttons[] = {{&BitBtn1, "BitBtn1", p.BitBtn1, 75},
                   {&BitBtn2, "BitBtn2", p.BitBtn2, 75},
                   {&BitBtn15, "BitBtn15", p.BitBtn15, 160}};
    // The buttons are laid out left to right, 8 pixels apart, starting at 150: at x 150, 233 and
    // 316.
    int x = ModemLeftX;
    for (const auto& b : buttons) {
        *b.button = NewButton(Panel2, b.name, Q(b.caption), x, Row(7) + 2, b.width, 28);
        x += b.width + 8;
    }

    HidePhoneControls();
}

// Groups below 12 name their events by the group's prefix and a two-wide number, so event 5 reads
// as the prefix followed by " 5". Groups 12 and up take their names from the three lists, with
// group 12 using the first list.
void PhonePage::BuildEventTree()
{
    const auto& t = txt::eventCodeTexts();
    TreeView1->clear();
    const char* const* lists[] = {t.SystemTroubles, t.SystemRestores, t.Service};
    for (int g = 0; g < events::Groups; ++g) {
        QTreeWidgetItem* group = NewNode(Q(t.Groups[g]));
        TreeView1->addTopLevelItem(group);
        for (int c = 0; c < events::EventCodeTable()[g].events; ++c)
            group->addChild(NewNode(g < 12 ? Q(t.Prefixes[g]) + QString::asprintf("%2d", c + 1) : Q(lists[g - 12][c])));
    }
}

// The item read at the last sub-tab change, not the selector's live value.
int PhonePage::Number() const { return panelNumber_; }

// Field 20 uses label 69 and field 25 uses label 79; fields 26 and 27 have no value label.
QLabel* PhonePage::ValueLabel(int field) const { return field <= 25 ? Label(69 + 2 * (field - 20)) : nullptr; }

// Fields 20..25 use the even labels 68..78; field 26 uses 81 and field 27 uses 80. Label 80
// doubles as the class digit on the codes sub-tab.
QLabel* PhonePage::CaptionLabel(int field) const
{
    if (field <= 25)
        return Label(68 + 2 * (field - 20));
    return Label(field == 26 ? 81 : 80);
}

// Returns null when the current sub-tab does not use the field.
const PhonePage::FieldUse* PhonePage::UseOf(int field) const
{
    for (const FieldUse& use : FieldsOf(panelTab_))
        if (use.field == field)
            return &use;
    return nullptr;
}

// Resets L1 to its two-column layout at the bottom, enables it, and hides and clears every shared
// control, so that no text or position from the previous sub-tab carries over.
void PhonePage::HidePhoneControls()
{
    for (int i = 0; i < 8; ++i) {
        l1Boxes_[i]->setEnabled(true);
        l1Boxes_[i]->move(10 + L1ColumnPitch * (i / 4), 14 + 16 * (i % 4));
    }
    L1->hide();
    L1->setGeometry(6, L1Top, L1Width, L1Height);
    L1->setEnabled(true);
    for (TSpinEdit* field : fields_)
        field->hide();
    for (QLabel* label : labels_) {
        label->hide();
        label->clear();
    }
    for (QComboBox* box : digits_)
        box->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{TreeView1, BitBtn1, BitBtn2, BitBtn15, ComboBox7})
        w->hide();
}

void PhonePage::ExtPageControl4Change()
{
    // filling_ counts nested fills: settings writes are batched and ComboBox7's signal is ignored
    // until it drops back to 0.
    ++filling_;
    HidePhoneControls();
    panelTab_ = SubTab(ExtPageControl4->currentIndex());
    // The selector is shown and clamped before the selected item is read.
    ShowSelector(panelTab_ == VoiceCall || panelTab_ == PhoneNumber);
    panelNumber_ = editor_.SelectedItem();
    const auto& t = txt::phonePageTexts();
    const int n = Number();
    switch (panelTab_) {
    case Options:
        ShowFields();
        ShowOptionGroup(Q(t.LineParameters.caption), BitTexts(t.LineParameters));
        SetTabOrder({Field(20), Field(21), Field(22), Field(23), Field(24)});
        break;
    case VoiceCall:
        ShowNumberLabel(83, t.PhoneNumber, DecodeNumber(PanelNumber, NumberIndex(mm::VoiceNumbers, n)), FieldX,
                        Row(0));
        ShowFields();
        ShowOptionGroup(Q(t.VoiceAlarms.caption), NumberedTexts(t.VoiceAlarms));
        SetTabOrder({Field(20)});
        break;
    case DataCall:
        ShowFields();
        ShowOptionGroup(Q(t.DataCallOptions.caption), BitTexts(t.DataCallOptions));
        SetTabOrder({Field(21), Field(22), Field(23), Field(26), Field(27), Field(25), Field(24)});
        break;
    case PhoneNumber:
        ShowNumberLabel(83, t.PhoneNumber, DecodeNumber(PanelNumber, NumberIndex(mm::DataNumbers, n)), FieldX,
                        Row(0));
        ShowFields();
        ShowObjectId();
        ShowOptionGroup(Q(t.NumberOptions.caption), BitTexts(t.NumberOptions));
        SetTabOrder({Field(21), digits_[0], digits_[1], digits_[2], digits_[3], Field(20), L1});
        break;
    case DataCodes:
        ShowEventCodes();
        SetTabOrder({TreeView1, digits_[0], digits_[1]});
        break;
    case Modem:
        ShowModem();
        SetTabOrder({Field(20), Field(23), Field(25), Field(21), Field(22), Field(24), ComboBox7, BitBtn1, BitBtn2,
                     BitBtn15});
        break;
    }
    // With no option byte the boxes are all cleared.
    if (OptionByte())
        options_->Fill();
    else
        ShowBits(l1Boxes_, 0);

    // Every shown value is stored once more as it is shown, and every value
    // label set: a byte out of its field's range is stored at the nearest bound.
    for (int f = 20; f <= 27; ++f)
        SpinEditChange(f);
    // Writes the object id or event code digits back and, on the codes sub-tab, hides the two
    // digit boxes while a group is selected.
    for (int b = 0; b < 4; ++b)
        DigitBoxChange(b);
    ComboBox7Change();
    // Lays L1 out as the report list for the node that the codes sub-tab selected.
    if (panelTab_ == DataCodes)
        TreeView1Change();
    --filling_;
    // Only the outermost fill finishes the batch. A fill nested in another, for example one
    // reached through a handler called during a fill, leaves the batch to the outer one.
    if (!filling_)
        FinishFillSettings();
}

void PhonePage::ShowSelector(bool shown)
{
    ConfigEditor& e = editor_;
    if (!shown) {
        e.Label8->hide();
        e.SpinEdit1->hide();
        return;
    }
    const int value = e.SelectorValue();
    e.SpinEdit1->SetRange(1, mm::PhoneNumbers);
    {
        // This fill goes on with the number set; no second fill from the selector.
        const QSignalBlocker quiet(e.SpinEdit1);
        // A value outside 1..PhoneNumbers becomes 1.
        e.SpinEdit1->SetValue(value < 1 || value > mm::PhoneNumbers ? 1 : value);
    }
    e.Label8->show();
    e.SpinEdit1->show();
}

void PhonePage::ShowFields()
{
    for (const FieldUse& use : FieldsOf(panelTab_))
        ShowField(use);
}

// The range is set before the value is filled. A settings field reads its checked key; a byte
// field reads the image through its SpinByte. The caption goes to the field's left and the value
// label to its right.
void PhonePage::ShowField(const FieldUse& use)
{
    TSpinEdit* field = Field(use.field);
    field->SetRange(use.min, use.max);
    field->move(use.x, use.y);
    if (use.key)
        field->SetValue(CheckedSetting(use));
    else
        bytes_[use.field - 20]->Fill();
    PlaceCaption(CaptionLabel(use.field), Q(use.caption), use.x, use.y);
    if (QLabel* value = ValueLabel(use.field)) {
        value->move(use.x + field->width() + LabelGap, use.y + 3);
        value->show();
    }
    field->show();
}

// A per-number field at number 3 addresses offset + 2; a settings field, or a field the sub-tab
// does not use, has no byte.
std::optional<int> PhonePage::FieldByte(int field) const
{
    const FieldUse* use = UseOf(field);
    if (!use || use->key)
        return std::nullopt;
    return use->offset + (use->perNumber ? Number() - 1 : 0);
}

void PhonePage::ShowValueLabel(int field, int stored)
{
    const FieldUse* use = UseOf(field);
    // The value is cut to a byte, so the label always sees 0..255.
    if (use && use->label)
        SetText(ValueLabel(field), use->label(std::uint8_t(stored), Number()));
}

// Caption label number + 2 belongs to the number label: 85 to 83, and 86 to 84.
void PhonePage::ShowNumberLabel(int number, const char* caption, const std::string& text, int x, int y)
{
    QLabel* label = Label(number);
    SetText(label, QString::fromLatin1(text.c_str()));
    label->move(x, y);
    label->show();
    QLabel* captionLabel = Label(number + 2);
    PlaceCaption(captionLabel, Q(caption), x, y);
    // Centres the caption on the larger number font: a number 20 pixels high with a 14-pixel
    // caption puts the caption at y + 3.
    captionLabel->move(captionLabel->x(), y + (label->height() - captionLabel->height()) / 2);
}

// L1 below the fields, in two columns of four; the second column stands right
// of the widest box of the first, at most the usual 280 pixels away.
void PhonePage::ShowOptionGroup(const QString& caption, const std::array<QString, 8>& bits)
{
    CaptionOptionGroup(caption, bits);
    int widest = 0;
    for (int i = 0; i < 4; ++i)
        widest = std::max(widest, l1Boxes_[i]->width());
    // A widest box of 200 pixels puts the second column 216 pixels to the right; one of 300 pixels
    // is capped at 280.
    const int column = std::min(widest + 16, L1ColumnPitch);
    for (int i = 4; i < 8; ++i)
        l1Boxes_[i]->move(l1Boxes_[i - 4]->x() + column, l1Boxes_[i - 4]->y());
    L1->show();
}

void PhonePage::CaptionOptionGroup(const QString& caption, const std::array<QString, 8>& bits)
{
    L1->setTitle(caption);
    for (int i = 0; i < 8; ++i) {
        l1Boxes_[i]->setText(bits[i]);
        l1Boxes_[i]->adjustSize();
    }
}

// Shows the four signs of number n's object id in boxes 45 pixels apart, at x 220, 265, 310 and
// 355.
void PhonePage::ShowObjectId()
{
    PlaceCaption(Label(82), Q(txt::phonePageTexts().ObjectId), FieldX, Row(2));
    const int index = NumberIndex(mm::ObjectIds, Number(), mm::ObjectIdSize);
    for (int b = 0; b < 4; ++b) {
        QComboBox* box = digits_[b];
        // The font is set each time because the codes sub-tab enlarges the first two boxes.
        QFont small = font();
        small.setPointSize(8);
        box->setFont(small);
        box->setMaxVisibleItems(16);
        box->setGeometry(FieldX + 45 * b, Row(2), 41, 22);
        ShowItem(box, NumberSign(index, b));
        box->show();
    }
}

void PhonePage::ShowEventCodes()
{
    TreeView1->setGeometry(5, 5, 250, 232);
    TreeView1->show();
    QFont big = font();
    big.setPointSize(24);
    for (int b = 0; b < 2; ++b) {
        digits_[b]->setFont(big);
        digits_[b]->setMaxVisibleItems(6);
        digits_[b]->setGeometry(350 + 60 * b, 20, 60, 60);
    }
    // Label 80 holds the selected event's class digit; TreeView1Change sets it.
    Label(80)->move(300, 50);
    Label(80)->show();
    // The tree takes the focus, and with nothing selected it selects its first
    // group: from here on a node is always selected on this sub-tab.
    if (!TreeView1->currentItem())
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    if (IsEventNodeSelected())
        ShowEventCode();
}

// The two digits of the selected event's code; 0 0 while a group is selected.
void PhonePage::ShowEventCode()
{
    // The high nibble goes to box 0 and the low nibble to box 1: a code of 0x3A shows 3 and 10.
    const std::uint8_t code = IsEventNodeSelected() ? CfgImage[SelectedCodeByte()] : 0;
    ShowItem(digits_[0], code >> 4);
    ShowItem(digits_[1], code & 0x0F);
}

void PhonePage::ShowModem()
{
    const auto& t = txt::phonePageTexts();
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn15})
        button->show();
    // The + 1 turns the byte offset into the 1-based index that DecodeNumber takes.
    ShowNumberLabel(83, t.PanelPhoneNumber, DecodeNumber(ModemNumber, mm::PanelPhoneNumber + 1), ModemLeftX, Row(0));
    ShowNumberLabel(84, t.AccessCode, DecodeNumber(HexCode, mm::RemoteAccessCode + 1), ModemLeftX, Row(1));
    ShowFields();
    ShowModemList();
}

// The modems of the settings file's list; the active one is selected by its name.
void PhonePage::ShowModemList()
{
    ComboBox7->clear();
    // Reads through the fill's batch, the same file that the fill's settings writes go to.
    const platform::IniFile& ini = FillSettings();
    modemNames_ = ReadModemList(ini, fillSettings_->write);
    for (const std::string& name : modemNames_)
        ComboBox7->addItem(platform::FromAnsi(name));

    const std::string active = ReadActiveModemName(ini, "");
    // If names repeat, the last match is selected.
    int selected = -1;
    for (int i = 0; i < int(modemNames_.size()); ++i)
        if (modemNames_[i] == active)
            selected = i;
    ComboBox7->setCurrentIndex(selected);
    // With no match the index is -1 and the typed text is emptied.
    if (selected < 0)
        ComboBox7->setEditText(QString());
    PlaceCaption(Label(82), Q(txt::phonePageTexts().CommandType), ModemLeftX, Row(6));
    ComboBox7->show();
}

// Chains each widget to the next one and focuses the first; the list must not be empty.
void PhonePage::SetTabOrder(std::initializer_list<QWidget*> order)
{
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
    (*order.begin())->setFocus();
}

// The byte L1 edits: the sub-tab's option byte, on the codes sub-tab the
// enable byte of the group selected; none while an event is selected, and
// none on the modem sub-tab.
std::optional<int> PhonePage::OptionByte() const
{
    const int n = Number();
    switch (panelTab_) {
    case Options:
        return mm::LineParameters;
    case VoiceCall:
        return mm::VoiceCallPartitions + n - 1;
    case DataCall:
        return mm::DataCallOptions;
    case PhoneNumber:
        return mm::DataOptions + n - 1;
    case DataCodes:
        if (TreeView1->currentItem() && !IsEventNodeSelected())
            return events::EventCodeTable()[SelectedGroup()].enableByte;
        return std::nullopt;
    case Modem:
        break;
    }
    return std::nullopt;
}

bool PhonePage::IsEventNodeSelected() const
{
    const QTreeWidgetItem* node = TreeView1->currentItem();
    return node && node->parent();
}

// The group of the node selected, or of its event.
int PhonePage::SelectedGroup() const
{
    // Requires a selected node.
    QTreeWidgetItem* node = TreeView1->currentItem();
    return TreeView1->indexOfTopLevelItem(node->parent() ? node->parent() : node);
}

int PhonePage::SelectedEvent() const
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    // Valid only while an event, not a group, is selected.
    return node->parent()->indexOfChild(node);
}

int PhonePage::SelectedCodeByte() const { return events::CodeByte(SelectedGroup(), SelectedEvent()); }

void PhonePage::SpinEditChange(int field)
{
    // Writes the field's value to its byte (when it has one), then to its settings key (when it
    // has one).
    bytes_[field - 20]->Store();
    SettingChange(field);
}

void PhonePage::SettingChange(int field)
{
    const FieldUse* use = UseOf(field);
    if (!use || !use->key)
        return;
    // Stored as 0..255, and the value label is shown from the same value.
    const int stored = std::uint8_t(FieldValue(*Field(field)));
    WriteSetting(CommunicationSection, use->key, std::to_string(stored));
    ShowValueLabel(field, stored);
}

// A digit box stores the nibble of its text's first character as a
// hexadecimal digit, and leaves the text as typed: a character that is no
// digit stays visible while 0 is stored.
void PhonePage::DigitBoxChange(int box)
{
    const std::uint8_t d = HexCharToNibble(TypedSign(digits_[box]->currentText()));
    // On the number sub-tab the box writes sign `box` of number n's object id. On the codes
    // sub-tab only boxes 0 and 1 are used, and they write into the selected event's code (the + 1
    // is the 1-based index).
    if (panelTab_ == PhoneNumber) {
        SetNumberSign(NumberIndex(mm::ObjectIds, Number(), mm::ObjectIdSize), box, d);
    } else if (panelTab_ == DataCodes && box < 2) {
        const bool event = IsEventNodeSelected();
        if (event)
            SetNumberSign(SelectedCodeByte() + 1, box, d);
        digits_[box]->setVisible(event);
    }
}

// The active modem is the entry selected; with none, the default one.
void PhonePage::ComboBox7Change()
{
    if (panelTab_ != Modem)
        return;
    // The search runs from the end, so with repeated names the last match wins, as in
    // ShowModemList. Text that matches no entry stores the default name.
    std::string name = DefaultModemName;
    for (int i = int(modemNames_.size()) - 1; i >= 0; --i)
        if (ComboBox7->itemText(i) == ComboBox7->currentText()) {
            name = modemNames_[i];
            break;
        }
    WriteSetting(ActiveModemSection, "Name", name);
}

// Turns L1 into one column of eight report boxes at the right. For an event, the boxes are
// cleared, disabled and hidden; for a group, they show the group's enable byte. The code digits
// and the class digit follow, and then the digit boxes are stored back and shown or hidden.
void PhonePage::TreeView1Change()
{
    const auto& t = txt::phonePageTexts();
    L1->hide();
    L1->setGeometry(275, 20, 280, 150);
    for (int i = 0; i < 8; ++i)
        l1Boxes_[i]->move(10, 16 * (i + 1));
    CaptionOptionGroup(Q(t.ReportTo.caption), NumberedTexts(t.ReportTo));

    const bool event = IsEventNodeSelected();
    if (event)
        ShowBits(l1Boxes_, 0);
    else
        options_->Fill();
    for (QCheckBox* box : l1Boxes_)
        box->setEnabled(!event);
    L1->setEnabled(!event);
    L1->setVisible(!event);

    ShowEventCode();
    SetText(Label(80), event ? QString("[ %1 ]").arg(events::ClassDigit(SelectedGroup(), SelectedEvent())) : QString());
    DigitBoxChange(0);
    DigitBoxChange(1);
}

// Other sub-tabs have no number to edit, so nothing opens there.
void PhonePage::Label83Click()
{
    const auto& t = txt::phoneNumberTexts();
    const int n = Number();
    switch (panelTab_) {
    case VoiceCall:
        return OpenNumberDialog({NumberIndex(mm::VoiceNumbers, n), PanelNumber, Q(t.NumberCaption)});
    case PhoneNumber:
        return OpenNumberDialog({NumberIndex(mm::DataNumbers, n), PanelNumber, Q(t.NumberCaption)});
    case Modem:
        return OpenNumberDialog({mm::PanelPhoneNumber + 1, ModemNumber, Q(t.NumberCaption)});
    default:
        return;
    }
}

void PhonePage::Label84Click()
{
    if (panelTab_ == Modem)
        OpenNumberDialog({mm::RemoteAccessCode + 1, HexCode, Q(txt::phoneNumberTexts().CodeCaption)});
}

// The dialog writes into the image itself; the sub-tab is refilled after it
// so that its label shows the number as it now is.
void PhonePage::OpenNumberDialog(const PhoneEdit& edit)
{
    {
        // The dialog is scoped, so it is closed and destroyed before the refill.
        TPhoneNumberDlg dialog(window(), edit);
        dialog.exec();
    }
    // Refills the sub-tab from the image, so the label shows the number the dialog left there.
    ExtPageControl4Change();
}

bool PhonePage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts; either the number or its caption opens the dialog.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label(83) || watched == Label(85))
            Label83Click();
        else if (watched == Label(84) || watched == Label(86))
            Label84Click();
    }
    // The event is passed on and not consumed.
    return EditorPage::eventFilter(watched, event);
}

// Defined here, where SettingsBatch is complete, as the unique_ptr's deleter needs.
PhonePage::~PhonePage() = default;

// Creates the batch on first use within a fill; every later read and write in the same fill uses
// it.
platform::IniFile& PhonePage::FillSettings()
{
    if (!fillSettings_)
        fillSettings_ = std::make_unique<SettingsBatch>(settingsError_);
    return fillSettings_->ini;
}

int PhonePage::CheckedSetting(const FieldUse& use)
{
    // A missing key reads as 0, and a value above the field's max is replaced by 0: Speaker, with
    // max 1, turns a stored 5 into 0. The result is always written back.
    int value = FillSettings().ReadInteger(CommunicationSection, use.key, 0);
    if (value > use.max)
        value = 0;
    WriteSetting(CommunicationSection, use.key, std::to_string(value));
    return value;
}

void PhonePage::WriteSetting(const char* section, const char* key, const std::string& value)
{
    // During a fill the write joins the batch; FinishFillSettings writes the whole batch out at
    // once.
    if (filling_) {
        FillSettings();
        fillSettings_->write.String(section, key, value);
        return;
    }
    // Outside a fill, each write opens the file, writes it back at once and reports any error.
    platform::IniFile ini = SettingsFile();
    SettingsWriteBack write(ini, settingsError_);
    write.String(section, key, value);
    write.Finish();
    ReportSettingsError();
}

// Finishes and drops the batch, so the next fill starts a new one with the file as it now stands.
void PhonePage::FinishFillSettings()
{
    if (fillSettings_) {
        fillSettings_->write.Finish();
        fillSettings_.reset();
    }
    ReportSettingsError();
}

void PhonePage::ReportSettingsError()
{
    if (settingsError_.empty())
        return;
    const QString message = QString::fromStdString(settingsError_);
    // The error is cleared before it is shown, so each error is reported once.
    settingsError_.clear();
    ReportError(this, message);
}
