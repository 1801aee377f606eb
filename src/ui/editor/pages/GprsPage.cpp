/*
 * Builds and fills the GPRS page. Address octets, 16-bit numbers and the flag byte are bound
 * through ItemAddress to the current item's record, while the four timing fields are bound through
 * Fixed to bytes that every record shares. FillGprsPage loads each binding from the image, writes
 * back what each field shows, and draws the four strings straight from the image. Clicking a
 * string's caption or value goes through EditString to a modal APN dialog, after which the editor
 * redraws the page.
 */
#include "ui/editor/pages/GprsPage.h"

#include "config/CfgImage.h"
#include "config/GprsStrings.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/ClickLabel.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/GprsPageTexts.h"
#include "ui/editor/Bindings.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorAPN.h"
#include "ui/editor/MaskStrip.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

namespace {

// Bytes of a connection record.
constexpr int IpAddress = 0; // four octets, the first one first
// The four numbers take two bytes each, as their offsets' spacing shows, and are edited below as
// 16-bit words.
constexpr int StationNumber = 4;
constexpr int ObjectNumber = 6;
constexpr int SourcePort = 8;
constexpr int DestinationPort = 10;
constexpr int Flags = 12;

// The four strings: caption label, value label, where the string lives, and
// whether it is a password (shown masked).
struct StringSpec {
    const char* caption;
    const char* value;
    // Pointer to the member of the texts object that holds the caption; it is read with t.*s.text
    // when the label is built.
    const char* const txt::GprsPageTexts::*text;
    int offset;
    bool password;
};
constexpr StringSpec Strings[4] = {
    {"Label181", "Label196", &txt::GprsPageTexts::Label181, mm::ApnName, false},
    {"Label182", "Label197", &txt::GprsPageTexts::Label182, mm::ApnPassword, true},
    {"Label202", "Label204", &txt::GprsPageTexts::Label202, mm::ApnUserName, false},
    {"Label203", "Label205", &txt::GprsPageTexts::Label203, mm::ApnUserPassword, true},
};

// Rows of the record fields and of the strings, one every 24 pixels.
constexpr int RowY(int row) { return 6 + 24 * row; }
// Labels sit 3 pixels below their row's field so their text lines up with it: row 3 puts the field
// at 6 + 24*3 = 78 and its label at 81.
constexpr int LabelY(int row) { return RowY(row) + 3; }

// A 16-bit value as its label shows it: "$" and four upper-case hexadecimal digits.
QString Dollar(int value) { return "$" + QString("%1").arg(value, 4, 16, QChar('0')).toUpper(); }

// A view of the GprsStringSize bytes of one string in the image at `offset`; std::span copies
// nothing.
std::span<const std::uint8_t, GprsStringSize> StringAt(int offset)
{
    return std::span<const std::uint8_t, GprsStringSize>(CfgImage + offset, GprsStringSize);
}

} // namespace

GprsPage::GprsPage(ConfigEditor& editor)
    : EditorPage(editor, "GPRS", mm::GprsRecordCount)
{
}

void GprsPage::BuildControls()
{
    const auto& t = txt::gprsPageTexts();
    // Addresses byte `byte` of the current item's record, with records mm::GprsRecordSize apart
    // from mm::GprsRecords on; the timing bytes below use Fixed instead and so are shared.
    auto recordByte = [this](int byte) { return ItemAddress(mm::GprsRecords + byte, mm::GprsRecordSize); };

    // the station's address and numbers
    NewLabel(this, "Label183", Q(t.Label183), 8, LabelY(0));
    for (int i = 0; i < 4; ++i) {
        TSpinEdit* field = NewSpinEdit(this, QString("SpinEdit%1").arg(45 + i), 0, 255, 118 + 50 * i, RowY(0), 3);
        ip_[i] = new SpinByte(field, recordByte(IpAddress + i));
    }
    const struct {
        int field;
        const char* caption;
        const char* captionText;
        const char* value;
        int byte;
        int row;
    } numbers[4] = {
        {49, "Label184", t.Label184, "Label192", SourcePort, 3},
        {50, "Label185", t.Label185, "Label193", DestinationPort, 4},
        {51, "Label186", t.Label186, "Label194", StationNumber, 1},
        {52, "Label187", t.Label187, "Label195", ObjectNumber, 2},
    };
    // The table lists fields 49..52 in field order, but its rows put the station and object
    // numbers above the two ports.
    for (int i = 0; i < 4; ++i) {
        const auto& n = numbers[i];
        NewLabel(this, n.caption, Q(n.captionText), 8, LabelY(n.row));
        TSpinEdit* field = NewSpinEdit(this, QString("SpinEdit%1").arg(n.field), 0, 65535, 118, RowY(n.row), 5);
        QLabel* value = NewLabel(this, n.value, Dollar(0), 190, LabelY(n.row));
        value->setFont(MarkFont());
        // After each store, the value label shows the stored word in hexadecimal, so a stored 8080
        // reads $1F90.
        numbers_[i] = new SpinWord(field, recordByte(n.byte), [value](int stored, bool) {
            value->setText(Dollar(stored & 0xFFFF));
            value->adjustSize();
        });
    }

    // the strings, opened in the APN editor by a click on caption or value
    for (int i = 0; i < 4; ++i) {
        const StringSpec& s = Strings[i];
        auto* caption = new ClickLabel(this, s.caption);
        caption->setText(Q(t.*s.text));
        caption->move(330, LabelY(i));
        caption->adjustSize();
        auto* value = new ClickLabel(this, s.value);
        value->setFont(MarkFont());
        // The width is fixed at sixteen mark-font characters plus 4 pixels, and adjustSize is
        // never called, so the label keeps that size whatever its text.
        value->setGeometry(440, LabelY(i), 16 * MarkCharWidth + 4, 16);
        for (ClickLabel* label : {caption, value})
            connect(label, &ClickLabel::Clicked, this, [this, offset = s.offset] { EditString(offset); });
        strings_[i] = value;
    }

    // the flags, in two columns of four
    FlagGroup = NewGroupBox(this, t.FlagGroupName, Q(t.FlagGroup), 8, 128, 400, 96);
    std::array<QCheckBox*, 8> boxes;
    // Box i goes to column i / 4 and row i % 4, so boxes 1..4 fill the left column and 5..8 the
    // right.
    for (int i = 0; i < 8; ++i)
        boxes[i] = NewCheckBox(FlagGroup, QString("GPRS_%1").arg(i + 1), Q(t.Flags[i]), 10 + 104 * (i / 4),
                               20 + 17 * (i % 4));
    // FlagTabOrder holds 1-based box numbers; each of the seven calls links one box to the next,
    // chaining all eight in that order.
    for (int i = 1; i < 8; ++i)
        setTabOrder(boxes[t.FlagTabOrder[i - 1] - 1], boxes[t.FlagTabOrder[i] - 1]);
    flags_ = new BitBoxes(boxes, recordByte(Flags));

    GPRS_ModemSupportListBox = new QListWidget(this);
    GPRS_ModemSupportListBox->setObjectName("GPRS_ModemSupportListBox");
    for (const char* line : t.ModemList)
        GPRS_ModemSupportListBox->addItem(Q(line));
    GPRS_ModemSupportListBox->setGeometry(420, 134, 160, 90);
    // The modem list is shown for reading only and is bound to no byte.
    GPRS_ModemSupportListBox->setEnabled(false);

    // the four bytes of every record, in two columns: the two test intervals,
    // then the repeats and the restart
    const struct {
        int field;
        const char* caption;
        const char* captionText;
        const char* unit;
        const char* unitText;
        int offset;
        int min;
    } times[4] = {
        {53, "Label188", t.Label188, "Label190", t.Minutes, mm::GprsTimes, 0},
        {54, "Label189", t.Label189, "Label191", t.Minutes, mm::GprsTimes + 1, 0},
        {55, "Label198", t.Label198, "Label199", t.Times, mm::GprsTimes + 2, 0},
        {56, "Label200", t.Label200, "Label201", t.Minutes, mm::GprsTimes + 3, 1},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& s = times[i];
        // Entries 0 and 1 go in the left column and 2 and 3 in the right, and i % 2 picks the row:
        // the restart, i = 3, lands at x = 296 with its field at (500, 260).
        const int x = i < 2 ? 8 : 296;
        const int fieldX = i < 2 ? 192 : 500;
        const int y = 234 + 26 * (i % 2);
        NewLabel(this, s.caption, Q(s.captionText), x, y + 3);
        TSpinEdit* field = NewSpinEdit(this, QString("SpinEdit%1").arg(s.field), s.min, 255, fieldX, y, 3);
        QLabel* unit = NewLabel(this, s.unit, Q(s.unitText), fieldX + 52, y + 3);
        // Left empty for the repeats and the restart, whose unit labels keep their text.
        SpinByte::Stored stored;
        // A test interval of 0 means every twelve hours.
        if (i < 2)
            stored = [unit, &t](int value, bool) {
                // Only the low byte counts: a stored 0 switches the unit to the twelve-hour text,
                // and any other value switches it back to minutes.
                unit->setText(Q(std::uint8_t(value) == 0 ? t.TwelveHours : t.Minutes));
                unit->adjustSize();
            };
        times_[i] = new SpinByte(field, Fixed(s.offset), stored);
    }
}

void GprsPage::FillGprsPage()
{
    // With the item outside the record range nothing is filled, and the controls keep their last
    // contents.
    if (!ItemInRange())
        return;
    flags_->Fill();
    // Each field stores what it shows: a stored restart of 0 becomes 1.
    for (SpinByte* field : times_) {
        field->Fill();
        field->Store();
    }
    for (SpinByte* field : ip_) {
        field->Fill();
        field->Store();
    }
    for (SpinWord* field : numbers_) {
        field->Fill();
        field->Store();
    }
    ShowStrings();
    // Focus returns to the first address octet after every fill.
    ip_[0]->Field()->setFocus();
}

void GprsPage::ShowStrings()
{
    for (int i = 0; i < 4; ++i) {
        const auto codes = StringAt(Strings[i].offset);
        // Password strings are shown only through MaskedGprsString; the image bytes are ANSI text,
        // converted for display.
        strings_[i]->setText(platform::FromAnsi(Strings[i].password ? MaskedGprsString(codes) : GprsStringText(codes)));
    }
}

void GprsPage::EditString(int offset)
{
    {
        // The dialog gets offset + 1 and is destroyed at the block's end, before the editor
        // redraws the page from the image.
        TEditorAPN dialog(this, offset + 1);
        dialog.exec();
    }
    editor_.ExtPageControl2Change();
}
