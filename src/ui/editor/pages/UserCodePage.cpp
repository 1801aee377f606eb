/*
 * Edits one user's record in the configuration image: six code digits packed two to a byte as
 * nibbles, plus arm, disarm, output and option bit groups bound to bytes of that record.
 * BuildControls makes the digit boxes and binds each BitBoxes group to its byte of the selected
 * user's record. FillUserCodePage loads everything for the current item, then runs UCode_Change.
 * UCode_Change packs the boxes back into the record unless the first four digits clash with
 * another user's, and shows a warning when they do. The delete button clears the code and then
 * calls the editor's page-change handler.
 */
#include "ui/editor/pages/UserCodePage.h"

#include "config/CfgImage.h"
#include "platform/qt/Widgets.h"
#include "text/UserCodePageTexts.h"
#include "ui/editor/ConfigEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int Absent = 10;            // the item "-" of a digit box
constexpr std::uint8_t NoDigit = 0xF; // its nibble

// Users are 1-based, so user 1's record starts at UserCodeRecords and user 3's starts two record
// sizes further on.
std::uint8_t* UserRecord(int user) { return CfgImage + mm::UserCodeRecords + mm::UserCodeRecordSize * (user - 1); }

// The item a digit box's text stands for: a digit, or "-" for anything else.
int DigitItem(const QString& text)
{
    // Only the first character counts, so "7x" gives 7, while empty or non-digit text gives the
    // "-" item.
    if (text.isEmpty() || text.front() < QChar('0') || text.front() > QChar('9'))
        return Absent;
    return text.front().unicode() - '0';
}

// Two users may not share their first four digits, or the panel could not tell
// them apart. A code with digits 1-2 or 3-4 both absent takes no part.
bool TakenByAnotherUser(int user, std::uint8_t first, std::uint8_t second)
{
    // 0xFF is a byte with both nibbles NoDigit, that is, both of its digits are absent.
    if (first == 0xFF || second == 0xFF)
        return false;
    // Each of the other records is compared, whatever its own digits are; the user's own record is
    // skipped.
    for (int other = 1; other <= mm::UserCodes; ++other) {
        const std::uint8_t* r = UserRecord(other);
        if (other != user && r[mm::usercode::Digits12] == first && r[mm::usercode::Digits34] == second)
            return true;
    }
    return false;
}

std::array<QCheckBox*, 8> NumberedBoxes(QGroupBox* group, const char* prefix)
{
    std::array<QCheckBox*, 8> boxes;
    for (int i = 0; i < 8; ++i)
        boxes[i] = NewCheckBox(group, QString("%1%2").arg(prefix).arg(i + 1), QString::number(i + 1), 10 + 32 * i, 20);
    return boxes;
}

} // namespace

UserCodePage::UserCodePage(ConfigEditor& editor)
    : EditorPage(editor, "UserCode", mm::UserCodes)
{
}

void UserCodePage::BuildControls()
{
    const auto& t = txt::userCodePageTexts();
    // Gives the address of one byte of the selected user's record, with the record size as the
    // stride between items.
    auto recordByte = [this](int byte) { return ItemAddress(mm::UserCodeRecords + byte, mm::UserCodeRecordSize); };

    QStringList digits;
    for (int d = 0; d <= 9; ++d)
        digits << QString::number(d);
    // The "-" lands at index 10, which is the Absent item.
    digits << "-";
    QFont big = font();
    big.setPointSize(16);
    big.setBold(true);
    // Four digits, a "+", then the last two.
    for (int i = 0; i < 6; ++i) {
        // The boxes sit 50 pixels apart, and the last two are pushed 24 pixels further right to
        // make room for the "+" label at x=210. For example, box 5 (i=4) goes to x=232.
        UC[i] = NewOneCharBox(this, QString("UC_%1").arg(i + 1), digits, 8 + 50 * i + (i >= 4 ? 24 : 0), 6, 46,
                              [this] { UCode_Change(); });
        UC[i]->setFont(big);
        UC[i]->resize(UC[i]->width(), UC[i]->sizeHint().height());
    }
    QLabel* plus = NewLabel(this, "Label60", Q(t.Label60), 8 + 50 * 4 + 2, 10);
    plus->setFont(big);
    plus->adjustSize();

    DelUserCode = new QPushButton(Q(t.DelUserCode), this);
    DelUserCode->setObjectName("DelUserCode");
    DelUserCode->setGeometry(400, 8, 150, 30);
    connect(DelUserCode, &QPushButton::clicked, this, &UserCodePage::DelUserCodeClick);

    Label61 = NewLabel(this, "Label61", Q(t.Label61), 8, 48);
    QFont bold = Label61->font();
    bold.setBold(true);
    Label61->setFont(bold);
    Label61->setWordWrap(true);
    Label61->setGeometry(8, 46, 580, 34);
    // The label stays hidden until UCode_Change finds a clash.
    Label61->hide();

    GroupBox11 = NewGroupBox(this, "GroupBox11", Q(t.GroupBox11), 8, 84, 272, 48);
    arm_ = new BitBoxes(NumberedBoxes(GroupBox11, "CP_"), recordByte(mm::usercode::ArmPartitions));
    GroupBox12 = NewGroupBox(this, "GroupBox12", Q(t.GroupBox12), 8, 140, 272, 48);
    disarm_ = new BitBoxes(NumberedBoxes(GroupBox12, "UDA_"), recordByte(mm::usercode::DisarmPartitions));
    GroupBox10 = NewGroupBox(this, "GroupBox10", Q(t.GroupBox10), 8, 196, 272, 48);
    outputs_ = new BitBoxes(NumberedBoxes(GroupBox10, "CO_"), recordByte(mm::usercode::Outputs));

    GroupBox8 = NewGroupBox(this, "GroupBox8", Q(t.GroupBox8), 286, 84, 304, 160);
    options_ = new BitBoxes(NewCheckBoxColumn(GroupBox8, "C_", 1, t.CodeOptions, 8, 20, 17),
                            recordByte(mm::usercode::Options));
}

void UserCodePage::FillUserCodePage()
{
    if (!ItemInRange())
        return;
    const int u = Item();
    options_->Fill();
    outputs_->Fill();
    arm_->Fill();
    disarm_->Fill();
    const std::uint8_t* r = UserRecord(u);
    for (int i = 0; i < 6; ++i) {
        // Even boxes take the high nibble and odd boxes the low one, so byte 0 holds digits 1 and
        // 2. For example, r[1]=0x3F shows 3 and "-", and any nibble from 10 to 15 shows as "-".
        const int nibble = r[i / 2] >> (i % 2 ? 0 : 4) & 0x0F;
        ShowItem(UC[i], nibble <= 9 ? nibble : Absent);
    }
    // Stores the code as shown (a nibble that is no digit becomes absent),
    // unless it is another user's.
    UCode_Change();
    UC[0]->setFocus();
}

void UserCodePage::UCode_Change()
{
    // The bytes start at zero because each nibble is ORed in.
    std::uint8_t code[3] = {};
    for (int i = 0; i < 6; ++i) {
        const int item = DigitItem(UC[i]->currentText());
        // Re-showing the box turns typed text into its list item, so the box shows exactly what
        // gets packed.
        ShowItem(UC[i], item);
        const std::uint8_t nibble = item == Absent ? NoDigit : std::uint8_t(item);
        // For example, digits 1,2 give code[0]=0x12, and two absent digits give 0xFF.
        code[i / 2] |= i % 2 ? nibble : std::uint8_t(nibble << 4);
    }
    // Only the first two packed bytes, digits 1 to 4, take part in the check.
    const bool refused = TakenByAnotherUser(Item(), code[0], code[1]);
    Label61->setVisible(refused);
    if (!refused)
        std::copy(code, code + 3, UserRecord(Item()) + mm::usercode::Digits12);
}

void UserCodePage::DelUserCodeClick()
{
    ClearUserCode(Item());
    editor_.ExtPageControl2Change();
}
