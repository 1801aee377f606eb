/*
 * Builds the LCD keypad tab's top row, with the process selector and the keypad number, along with
 * its three sub-pages and the Func page's grid of bank buttons. Switching sub-page or changing the
 * keypad number both run ExtPageControl6Change. That handler puts the keypad number back into
 * 1..Keypads and refills the Names grid or the Options page. ComboBox8Change hands the chosen
 * process and the keypad number to the shared link state. BuildControls makes the top row and then
 * calls the names, options and functions builders.
 */
#include "ui/lcd/LcdKeypadTab.h"

#include "link/LinkStarters.h"
#include "link/LinkState.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Shell.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/LcdKeypadTexts.h"
#include "text/MainTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LcdKeypadTab::LcdKeypadTab(QWidget* parent, LocalLinkState& link)
    : TLazyPage(parent)
    , link_(link)
{
    setObjectName("TabSheet5");
}

void LcdKeypadTab::BuildControls()
{
    const auto& t = txt::mainTexts();

    Label106 = NewLabel(this, "Label106", Q(t.Label106), 6, 8);
    ComboBox8 = NewComboBox(this, "ComboBox8", t.ComboBox8Items, 50, 4, 200);
    ComboBox8->setMaxVisibleItems(3);
    // a pick from the list, also of the item shown, and typing in the box;
    // the program's own selections raise neither
    connect(ComboBox8, &QComboBox::activated, this, &LcdKeypadTab::ComboBox8Change);
    connect(ComboBox8->lineEdit(), &QLineEdit::textEdited, this, &LcdKeypadTab::ComboBox8Change);

    Label66 = NewLabel(this, "Label66", Q(txt::lcdKeypadTexts().Label66), 470, 8);
    SpinEdit37 = new TSpinEdit(this, "SpinEdit37", 1, 4, 1, 1);
    SpinEdit37->setGeometry(540, 4, 50, 22);
    SpinEdit37->SetEditorEnabled(false);
    // A new keypad number refills the active sub-page through the same handler as a tab switch.
    connect(SpinEdit37, &TSpinEdit::Change, this, &LcdKeypadTab::ExtPageControl6Change);

    ExtPageControl6 = new TExtPageControl(this, "ExtPageControl6");
    ExtPageControl6->setGeometry(2, 30, 600, 340);
    AddTabs(ExtPageControl6, {
        {&Names, "Names", t.Names},
        {&Options, "Options", t.Options},
        {&Func, "Func", t.Func},
    });
    connect(ExtPageControl6, &TExtPageControl::Change, this, &LcdKeypadTab::ExtPageControl6Change);

    BuildNamesGrid();
    BuildOptions();
    BuildFunctions();
}

// The keypad shown: the selector keeps it within 1..4.
int LcdKeypadTab::Keypad() const
{
    const int k = SpinEdit37->Value();
    // Any value outside 1..Keypads, such as 0 or 5, falls back to keypad 1.
    return k >= 1 && k <= mm::Keypads ? k : 1;
}

bool LcdKeypadTab::ConfirmWrite()
{
    const auto& t = txt::lcdKeypadTexts();
    // The second question is asked only if the first one is confirmed, and both must be confirmed.
    return platform::Confirm(this, Q(t.WriteQuestion), Q(t.WriteQuestionTitle))
           && platform::Confirm(this, Q(t.WriteConfirm), Q(t.WriteConfirmTitle));
}

// The engine goes on ticking under the questions; the new process and the
// keypad it serves are set only once they are answered.
void LcdKeypadTab::ComboBox8Change()
{
    KeypadSelectorItem item = KeypadSelectorItemOf(ComboBox8->currentText().toStdString());
    ShowItem(ComboBox8, int(item));
    // If a write is declined, the selector shows the communication item, and the link is still set
    // with that item.
    if (item == KeypadSelectorItem::Write && !ConfirmWrite()) {
        item = KeypadSelectorItem::Communication;
        ShowItem(ComboBox8, int(item));
    }
    link_.LinkMode = 4;
    link_.LinkState = KeypadProcessStateOf(item);
    // This takes the spin value as it stands, not Keypad(), so it has no fallback to 1.
    link_.KeypadNumber = SpinEdit37->Value();
}

void LcdKeypadTab::ExtPageControl6Change()
{
    QWidget* page = ExtPageControl6->ActivePage();
    // Any other page is ignored, and the keypad selector is left as it is.
    if (page != Names && page != Options && page != Func)
        return;
    SpinEdit37->SetRange(1, mm::Keypads);
    SpinEdit37->show();
    Label66->show();
    const int k = SpinEdit37->Value();
    // An empty or out-of-range number becomes 1 before the sub-page is filled.
    SpinEdit37->SetValue(SpinEdit37->IsEmpty() || k < 1 || k > mm::Keypads ? 1 : k);
    if (page == Names)
        ExtPageControl7Change();
    else if (page == Options)
        FillLcdKeypadPage();
}

// --- Func: copy the selected keypad to keypad k, swap it with keypad k, or
// give keypad k the default image; the pages are not refilled.

void LcdKeypadTab::BuildFunctions()
{
    const auto& t = txt::lcdKeypadTexts();
    const struct {
        const char* caption;
        void (*operation)(int selected, int k);
    } columns[] = {
        {t.CopyTo, [](int selected, int k) { CopyNameBank(selected, k); }},
        {t.SwapWith, [](int selected, int k) { SwapNameBanks(selected, k); }},
        {t.SetDefault, [](int, int k) { DefaultNameBank(k); }},
    };
    // Button object names run on from BitBtn3, column by column. With four keypads, "swap with 2"
    // is BitBtn8.
    int number = 3;
    for (int c = 0; c < 3; ++c) {
        for (int k = 1; k <= mm::Keypads; ++k, ++number) {
            auto* button = new QPushButton(Q(columns[c].caption) + QString::number(k), Func);
            button->setObjectName(QString("BitBtn%1").arg(number));
            // Columns are 190 pixels apart and rows 56 pixels apart, one row for each target
            // keypad.
            button->setGeometry(16 + 190 * c, 24 + 56 * (k - 1), 176, 36);
            connect(button, &QPushButton::clicked, this,
                    [this, operation = columns[c].operation, k] { BankButtonClick(operation, k); });
        }
    }
}

void LcdKeypadTab::BankButtonClick(void (*operation)(int selected, int k), int k)
{
    // The selected keypad is the source and k is the target; the default operation ignores the
    // source. Nothing is refilled, so the shown page keeps its old values.
    operation(Keypad(), k);
    platform::MessageBeep();
}
