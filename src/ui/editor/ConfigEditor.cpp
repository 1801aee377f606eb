#include "ui/editor/ConfigEditor.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"
#include "ui/editor/pages/GprsPage.h"
#include "ui/editor/pages/JournalPage.h"
#include "ui/editor/pages/KeypadPage.h"
#include "ui/editor/pages/OutputPage.h"
#include "ui/editor/pages/PartitionPage.h"
#include "ui/editor/pages/PhonePage.h"
#include "ui/editor/pages/RadioPage.h"
#include "ui/editor/pages/SystemPage.h"
#include "ui/editor/pages/TimerPage.h"
#include "ui/editor/pages/UartPage.h"
#include "ui/editor/pages/UserCodePage.h"
#include "ui/editor/pages/ZonePage.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

ConfigEditor::ConfigEditor(QWidget* parent, TExtPageControl* topTabs)
    : QWidget(parent)
    , topTabs_(topTabs)
{
    setObjectName("TabSheet4");
    const auto& t = txt::mainTexts();

    ComboBox1 = NewComboBox(this, "ComboBox1", t.ComboBox1Items, 4, 4, 200);

    QToolButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4};
    const char* glyphs[] = {"\u25F7", "\u2193", "\u2191", "\u2261"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("SpeedButton%1").arg(i + 1));
        b->setToolTip(Q(t.SpeedButtonHints[i]));
        b->setText(Q(glyphs[i]));
        b->setGeometry(214 + 26 * i, 3, 24, 24);
        *buttons[i] = b;
    }

    ExtPageControl2 = new TExtPageControl(this, "ExtPageControl2");
    ExtPageControl2->setGeometry(2, 30, 600, 318);
    AddPage(new ZonePage(*this), t.Zone);
    AddPage(new PartitionPage(*this), t.Partition);
    AddPage(new OutputPage(*this), t.Output);
    AddPage(new TimerPage(*this), t.Timer);
    AddPage(new SystemPage(*this), t.System);
    AddPage(new KeypadPage(*this), t.Keypad);
    AddPage(new UserCodePage(*this), t.UserCode);
    AddPage(new UartPage(*this), t.UART);
    AddPage(new GprsPage(*this), t.GPRS);
    AddPage(new PhonePage(*this), t.Phone);
    AddPage(new RadioPage(*this), t.Radio);
    AddPage(new JournalPage(*this), t.Journal);
    // the page the program starts on; the others are built when first needed
    pages_.front()->Build();
    connect(ExtPageControl2, &TExtPageControl::Change, this, &ConfigEditor::ExtPageControl2Change);

    // The selector can only be stepped: its text cannot be typed.
    SpinEdit1 = new TSpinEdit(this, "SpinEdit1", 1, 999, 1, 3);
    SpinEdit1->SetEditorEnabled(false);
    SpinEdit1->setGeometry(540, 350, 56, 22);
    Label8 = NewLabel(this, "Label8", Q(t.Label8), 480, 353);
    connect(SpinEdit1, &TSpinEdit::Change, this, &ConfigEditor::ExtPageControl2Change);
}

void ConfigEditor::AddPage(EditorPage* page, const char* caption)
{
    ExtPageControl2->AddPage(page, Q(caption));
    pages_.push_back(page);
}

int ConfigEditor::SelectorValue() const { return SpinEdit1->Value(); }

int ConfigEditor::SelectedItem() const
{
    const int value = SpinEdit1->Value();
    if (value < SpinEdit1->MinValue() || value > SpinEdit1->MaxValue())
        return SpinEdit1->MinValue();
    return value;
}

EditorPage* ConfigEditor::ActivePage() const
{
    auto* page = static_cast<EditorPage*>(ExtPageControl2->ActivePage());
    page->Build();
    return page;
}

EditorPage* ConfigEditor::Page(const QString& name) const
{
    EditorPage* page = FindPage(name);
    if (page)
        page->Build();
    return page;
}

EditorPage* ConfigEditor::MadePage(const QString& name) const
{
    EditorPage* page = FindPage(name);
    return page && page->Built() ? page : nullptr;
}

EditorPage* ConfigEditor::FindPage(const QString& name) const
{
    for (EditorPage* page : pages_)
        if (page->objectName() == name)
            return page;
    return nullptr;
}

void ConfigEditor::ShowPage(const QString& name) { ExtPageControl2->SetActivePage(FindPage(name)); }

void ConfigEditor::SetPhonePageShown(bool shown)
{
    ExtPageControl2->SetPageVisible(FindPage("Phone"), shown);
    ExtPageControl2->SetPageEnabled(FindPage("Phone"), shown);
}

void ConfigEditor::PageBuilt(EditorPage* page)
{
    emit PageMade(page);
    // Widgets made after the window was put together join the end of its Tab
    // order, behind the selector. The selector and its caption are moved
    // behind them again, so that Tab still runs from the tab row through the
    // page's fields to the selector, as on the page the program starts on.
    if (!SpinEdit1)
        return;
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* widget : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(Label8)}) {
        const bool hidden = widget->isHidden();
        const QRect geometry = widget->geometry();
        widget->setParent(nullptr);
        widget->setParent(this);
        widget->setGeometry(geometry);
        widget->setVisible(!hidden);
    }
    if (focus && QApplication::focusWidget() != focus && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

bool ConfigEditor::Shown() const { return topTabs_->ActivePage() == this; }

void ConfigEditor::ExtPageControl2Change()
{
    EditorPage* page = ActivePage();
    const int items = page->ItemCount();
    if (items > 0) {
        SpinEdit1->SetRange(1, items);
        Label8->show();
        SpinEdit1->show();
        // Setting the value may raise the selector's change event, which fills
        // the page once more before this call does; that is harmless.
        const int value = SpinEdit1->Value();
        SpinEdit1->SetValue(value < 1 || value > items ? 1 : value);
    } else if (items == EditorPage::NoItems) {
        Label8->hide();
        SpinEdit1->hide();
    }
    page->Fill();
}

void ConfigEditor::ZoneBoxChange()
{
    // Only the page that shows the row in editing stores it: the Partition
    // page its rows 1..7, the Radio page the alarm inputs 8..15 while its
    // input sub-page is shown. Anywhere else a tick stores nothing.
    if (Shown())
        ActivePage()->StoreEditRow(EditRow);
}

void ConfigEditor::ZoneBoxClick()
{
    ZoneBoxChange();
    EditRow = 0;
    ExtPageControl2Change();
}
