/*
 * A dialog that edits one 16-byte GPRS string in place in CfgImage. EditField is 1-based; it picks
 * the bytes through String() and, matched against the four offsets in Strings, the window caption.
 * The two password offsets mask the typed text. FormCreate fills the edit from the decoded string,
 * Delete zeroes the bytes at once, and Save encodes the edit's text back before accepting.
 */
#include "ui/editor/EditorAPN.h"

#include "config/CfgImage.h"
#include "config/GprsStrings.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/PasswordChar.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Utf8Text.h"
#include "platform/qt/Widgets.h"
#include "text/GprsPageTexts.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The position of an offset here is the index into EditorCaptions that FormCreate uses.
constexpr int Strings[4] = {mm::ApnName, mm::ApnPassword, mm::ApnUserName, mm::ApnUserPassword};

} // namespace

TEditorAPN::TEditorAPN(QWidget* parent, int editField)
    : QDialog(parent)
    , EditField(editField)
{
    setObjectName("EditorAPN");
    const auto& t = txt::gprsPageTexts();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(GprsStringSize);
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(24);
    font.setBold(true);
    Edit1->setFont(font);
    Edit1->setGeometry(16, 20, 360, 40);

    Cancel = NewButton(this, "Cancel", Q(t.Cancel), 16, 84, 120, 30);
    BitBtn_Delete = NewButton(this, "BitBtn_Delete", Q(t.Delete), 136, 84, 120, 30);
    BitBtn_Save = NewButton(this, "BitBtn_Save", Q(t.Save), 256, 84, 120, 30);
    BitBtn_Save->setDefault(true);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn_Delete, &QPushButton::clicked, this, &TEditorAPN::BitBtn_DeleteClick);
    connect(BitBtn_Save, &QPushButton::clicked, this, &TEditorAPN::BitBtn_SaveClick);
    setTabOrder(Edit1, BitBtn_Save);
    setTabOrder(BitBtn_Save, BitBtn_Delete);
    setTabOrder(BitBtn_Delete, Cancel);

    setFixedSize(392, 133);
    CenterOnScreen(this);
    FormCreate();
}

std::span<std::uint8_t, 16> TEditorAPN::String() const
{
    // EditField is 1-based, so one is taken off to reach the string's first byte.
    return std::span<std::uint8_t, 16>(CfgImage + EditField - 1, GprsStringSize);
}

// The caption names the string; the two passwords are typed and shown as asterisks.
void TEditorAPN::FormCreate()
{
    const auto& t = txt::gprsPageTexts();
    const auto* which = std::find(std::begin(Strings), std::end(Strings), EditField - 1);
    // An offset that is not in Strings gets the general caption.
    setWindowTitle(Q(which != std::end(Strings) ? t.EditorCaptions[which - Strings] : t.EditorCaption));
    if (EditField - 1 == mm::ApnPassword || EditField - 1 == mm::ApnUserPassword)
        SetPasswordChar(Edit1);
    Edit1->setText(platform::FromAnsi(GprsStringText(String())));
}

void TEditorAPN::BitBtn_DeleteClick()
{
    std::ranges::fill(String(), 0);
    // The edit is filled with spaces rather than cleared, while the bytes in the image are already
    // zero.
    Edit1->setText(QString(GprsStringSize, ' '));
    Edit1->setFocus();
    platform::MessageBeep();
}

void TEditorAPN::BitBtn_SaveClick()
{
    EncodeGprsString(platform::ToAnsi(Edit1->text()), String());
    platform::MessageBeep();
    accept();
}
