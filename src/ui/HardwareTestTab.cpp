#include "ui/HardwareTestTab.h"

#include "controls/BitCheckBox.h"
#include "link/LinkState.h"
#include "platform/qt/Widgets.h"
#include "text/HardwareTestTexts.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int Rows = 6;

void NewBevel(QWidget* parent, const QString& name, int x)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(x, 18, 2, 164);
}

} // namespace

HardwareTestTab::HardwareTestTab(QWidget* parent, LocalLinkState& link)
    : TLazyPage(parent), link_(link)
{
    setObjectName("TabSheet1");
}

void HardwareTestTab::BuildControls()
{
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setGeometry(2, 2, 598, 120);

    BuildTests();
    const auto& t = txt::hardwareTestTexts();
    Button6 = NewButton(this, "Button6", Q(t.Button6), 4, 338, 100, 25);
    Button8 = NewButton(this, "Button8", Q(t.Button8), 112, 338, 100, 25);
    Button7 = NewButton(this, "Button7", Q(t.Button7Start), 496, 338, 100, 25);
    connect(Button6, &QPushButton::clicked, this, &HardwareTestTab::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &HardwareTestTab::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &HardwareTestTab::Button8Click);
}

// Three columns in the order the tests run, each test's result left of its box.
void HardwareTestTab::BuildTests()
{
    const auto& t = txt::hardwareTestTexts();
    QGroupBox* group = NewGroupBox(this, "GroupBox1", Q(t.GroupBox1), 2, 128, 598, 200);
    NewBevel(group, "Bevel1", 199);
    NewBevel(group, "Bevel2", 398);
    for (std::size_t i = 0; i < HardwareTestSteps.size(); ++i) {
        const HardwareTestStep& step = HardwareTestSteps[i];
        const int x = 8 + 199 * int(i / Rows), y = 24 + 27 * int(i % Rows);
        Results[i] = NewLabel(group, step.label, Q(t.NoResult), x, y + 2);
        Results[i]->setFixedWidth(44);
        Boxes[i] = new TBitCheckBox(group);
        Boxes[i]->setObjectName(step.box);
        Boxes[i]->SetCaption(Q(t.BoxCaptions[i]));
        Boxes[i]->setGeometry(x + 48, y, 140, 17);
    }
}

void HardwareTestTab::ClearLog()
{
    log_.clear();
    if (isVisible()) {
        Memo2->clear();
        shown_ = 0;
    } else {
        shown_ = -1;
    }
}

void HardwareTestTab::AddLogLine(const QString& line)
{
    log_.append(line);
    if (isVisible() && shown_ >= 0) {
        Memo2->appendPlainText(line);
        ++shown_;
    }
}

// The lines that came while the page was hidden are laid out now.
void HardwareTestTab::showEvent(QShowEvent* event)
{
    TLazyPage::showEvent(event);
    if (shown_ < 0) {
        Memo2->clear();
        shown_ = 0;
    }
    for (; shown_ < log_.size(); ++shown_)
        Memo2->appendPlainText(log_[shown_]);
}

bool HardwareTestTab::TestBoxChecked(std::size_t test)
{
    Build();
    return Boxes[test]->Checked();
}

void HardwareTestTab::ShowTestResult(std::size_t test, const QString& text)
{
    Build();
    Results[test]->setText(text);
}

// A completed run: the caption reads "Run TEST" in both editions.
void HardwareTestTab::EndTestRun()
{
    Build();
    Button7->setText(Q(txt::hardwareTestTexts().Button7Done));
}

// The caption must not offer to stop a run that is over: a click on it would
// start a new one, journal clearing and factory default included.
void HardwareTestTab::RunStoppedByMode()
{
    if (!Built()) // the caption a page is made with offers to start a run
        return;
    const auto& t = txt::hardwareTestTexts();
    if (Button7->text() == Q(t.Button7Stop))
        Button7->setText(Q(t.Button7Start));
}

void HardwareTestTab::CheckAll(bool checked)
{
    for (TBitCheckBox* box : Boxes)
        box->SetChecked(checked);
}

void HardwareTestTab::Button6Click() { CheckAll(true); }

void HardwareTestTab::Button8Click() { CheckAll(false); }

// Starts a run, or stops the one under way at once, leaving the panel in
// whatever test it runs.
void HardwareTestTab::Button7Click()
{
    const auto& t = txt::hardwareTestTexts();
    link_.LinkState = 0;
    if (link_.LinkStep >= HardwareTestFirst) {
        link_.LinkStep = HardwareTestIdle;
        Button7->setText(Q(t.Button7Start));
        return;
    }
    link_.LinkStep = HardwareTestFirst;
    Button7->setText(Q(t.Button7Stop));
    for (QLabel* result : Results)
        result->setText(Q(t.NoResult));
}
