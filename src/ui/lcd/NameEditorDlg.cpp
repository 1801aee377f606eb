/*
 * A dialog that edits one keypad name. The constructor maps the group and item to a slot in the
 * keypad's name bank, and loads the name into a fixed-pitch line edit limited to the name size.
 * Delete clears the slot, reloads what the bank then holds, and keeps the dialog open. Save
 * converts the text to ANSI bytes, writes it, and closes the dialog as accepted. Cancel closes it
 * without writing.
 */
#include "ui/lcd/NameEditorDlg.h"

#include "config/MemoryMap.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Utf8Text.h"
#include "platform/qt/Widgets.h"
#include "text/LcdKeypadTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {

// Keypad names are Windows-1250 characters: a character that code page
// cannot hold is dropped as it is typed or pasted, so the field never shows
// what the keypad would not get.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Walks the text by code point, taking a surrogate pair as one unit, and keeps a character
    // only if the ANSI round trip gives it back unchanged. The cursor becomes the count of kept
    // units before its old place. For example, "aЖb" with the cursor at 3 becomes "ab" with the
    // cursor at 2. The result is always Acceptable.
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QString c = input.mid(i, input[i].isHighSurrogate() ? 2 : 1);
            if (platform::FromAnsi(platform::ToAnsi(c)) == c) {
                kept += c;
                if (i < pos)
                    keptBeforeCursor += int(c.size());
            }
            // Skips the second half of a surrogate pair that has already been handled.
            i += int(c.size()) - 1;
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }
};

} // namespace

TNameEditorDlg::TNameEditorDlg(QWidget* parent, int keypad, NameGroup group, int item)
    : QDialog(parent)
    , keypad_(keypad)
    , slot_(NameGroupBase(group) + item)
{
    setObjectName("NameEditorDlg");
    setFixedSize(392, 133);
    const auto& t = txt::lcdKeypadTexts();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(16, 16, 360, 48);
    Edit1->setMaxLength(mm::KeypadNameSize);
    Edit1->setValidator(new AnsiValidator(Edit1));
    QFont font("Courier New CE");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPixelSize(27);
    Edit1->setFont(font);

    Cancel = NewButton(this, "Cancel", Q(t.CancelButton), 16, 86, 116, 32);
    BitBtn1 = NewButton(this, "BitBtn1", Q(t.DeleteButton), 138, 86, 116, 32);
    BitBtn2 = NewButton(this, "BitBtn2", Q(t.SaveButton), 260, 86, 116, 32);
    BitBtn2->setDefault(true);
    // Tab order runs from the field to Save, then Delete, then Cancel.
    setTabOrder(Edit1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, Cancel);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TNameEditorDlg::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TNameEditorDlg::BitBtn2Click);

    FormCreate(group, item);
    CenterOnScreen(this);
}

void TNameEditorDlg::FormCreate(NameGroup group, int item)
{
    const auto& t = txt::lcdKeypadTexts();
    // The title shows the item 1-based.
    setWindowTitle(Q(t.NameCaption) + Q(t.GroupWords[int(group)]) + QString::number(item + 1));
    Edit1->setText(platform::ShownAnsi(KeypadNameToEdit(keypad_, slot_)));
}

void TNameEditorDlg::BitBtn1Click()
{
    ClearKeypadName(keypad_, slot_);
    // The field is reloaded from the bank rather than emptied, so it shows what the clear left in
    // the slot.
    Edit1->setText(platform::ShownAnsi(KeypadNameToEdit(keypad_, slot_)));
    Edit1->setFocus();
    platform::MessageBeep();
}

void TNameEditorDlg::BitBtn2Click()
{
    // The validator has already dropped anything that code page cannot hold, so the whole text
    // converts.
    SaveKeypadName(keypad_, slot_, platform::ToAnsi(Edit1->text()));
    platform::MessageBeep();
    accept();
}
