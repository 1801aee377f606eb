// The main window's side of the local link: its two ports, the engine's tick
// and deliveries, the process starters of " Ústredňa " and the connection
// settings dialogs of the Options menu.
#include "ui/MainWindow.h"

#include "link/LinkStarters.h"
#include "link/qt/FormLocal.h"
#include "link/qt/FormModem.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Shell.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/Ticks.h"
#include "platform/qt/Widgets.h"
#include "text/LinkTexts.h"
#include "text/PortTexts.h"
#include "ui/HardwareTestTab.h"
#include "ui/LocalClock.h"
#include "ui/StatusTab.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/lcd/LcdKeypadTab.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// A write is asked for twice before it starts.
bool ConfirmWrite(QWidget* parent)
{
    const auto& t = txt::linkTexts();
    return platform::Confirm(parent, Q(t.WriteQuestion), Q(t.WriteQuestionTitle))
           && platform::Confirm(parent, Q(t.WriteConfirm), Q(t.WriteConfirmTitle));
}

} // namespace

// The two ports as the start creates them: the local link at 4800 bps 8N1,
// the modem at 115200 bps with two stop bits, no port until the settings
// file names one. A port whose line fails is reported once and reopened by
// itself when its device is back.
void TForm1::CreatePorts()
{
    LocalPort.PortNumber = 0;
    LocalPort.BaudRate = 4800;
    LocalPort.OnReceiveData = [this](const std::uint8_t* data, std::uint16_t count, const LineReads& reads) {
        Comm321ReceiveData(data, count, reads);
    };
    LocalPort.OnWritten = [this](std::uint64_t block, LineTime at) { Engine.Comm321Written(block, at); };
    LocalPort.ByteSize = 8;
    LocalPort.Parity = 0;
    LocalPort.StopBits = 0;

    ModemPort.PortNumber = 0;
    ModemPort.BaudRate = 115200;
    ModemPort.ByteSize = 8;
    ModemPort.Parity = 0;
    ModemPort.StopBits = 2;

    const auto showLineLost = [this](int port) { ReportError(this, Q(txt::portTexts().LineLost).arg(port)); };
    LocalWatch.OnLineLost = showLineLost;
    ModemWatch.OnLineLost = showLineLost;
}

// A port that passed its probe but still fails to open is reported and left
// closed; the start goes on and the settings file forgets the port.
bool TForm1::OpenPortAtStart(TComm32& port, int number)
{
    port.PortNumber = number;
    bool open = false;
    try {
        open = port.OpenPort();
    } catch (const ECommsError& e) {
        ReportError(this, QString::fromUtf8(e.what()));
    }
    if (!open) {
        port.ClosePort();
        port.PortNumber = 0;
    }
    return open;
}

void TForm1::ConnectLink()
{
    platform::ConnectTicks(Timer1, this, [this] { Timer1Timer(); });

    QComboBox* box = TabSheet4->ComboBox1;
    // a pick from the list, also of the item shown, and typing in the box;
    // the program's own selections raise neither
    connect(box, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboBox1Change);
    connect(TabSheet4->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(TabSheet4->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(TabSheet4->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(TabSheet4->SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);

    connect(LocalCfg, &QAction::triggered, this, &TForm1::LocalCfgClick);
    connect(ModemCfg, &QAction::triggered, this, &TForm1::ModemCfgClick);
}

void TForm1::Timer1Timer() { Engine.Timer1Timer(); }

void TForm1::Comm321ReceiveData(const std::uint8_t* data, std::uint16_t count, const LineReads& reads)
{
    Engine.Comm321ReceiveData(data, count, reads);
}

// --- the starters

void TForm1::SelectLinkItem(int item) { ShowItem(TabSheet4->ComboBox1, item); }

// The engine goes on ticking under the questions; the new process is set
// only once they are answered.
void TForm1::ComboBox1Change()
{
    LinkSelectorItem item = LinkSelectorItemOf(TabSheet4->ComboBox1->currentText().toStdString());
    SelectLinkItem(int(item));
    if (item == LinkSelectorItem::Write && !ConfirmWrite(this)) {
        item = LinkSelectorItem::Communication;
        SelectLinkItem(int(item));
    }
    Link.LinkMode = 3;
    Link.LinkState = ProcessStateOf(item);
}

void TForm1::SpeedButton1Click()
{
    Link.LinkMode = 3;
    Link.LinkState = ProcessStateOf(LinkSelectorItem::Clock);
}

void TForm1::SpeedButton2Click()
{
    Link.LinkMode = 3;
    Link.LinkState = ProcessStateOf(LinkSelectorItem::Read);
}

void TForm1::SpeedButton3Click()
{
    if (!ConfirmWrite(this))
        return;
    Link.LinkMode = 3;
    Link.LinkState = ProcessStateOf(LinkSelectorItem::Write);
}

// The journal is read under the MASTER code of the image, so the installer
// is reminded to set it first.
void TForm1::SpeedButton4Click()
{
    const auto& t = txt::linkTexts();
    if (!platform::Confirm(this, Q(t.JournalReminder), Q(t.JournalReminderTitle)))
        return;
    Link.LinkMode = 3;
    Link.LinkState = ProcessStateOf(LinkSelectorItem::Journal);
}

// --- the connection settings dialogs

void TForm1::LocalCfgClick()
{
    TFormLocal dialog(LocalPort, *Timer1, this);
    dialog.exec();
}

void TForm1::ModemCfgClick()
{
    TFormModem dialog(ModemPort, this);
    dialog.exec();
}

// --- what the engine shows and sends

void TForm1::ShowLinkStatus(const std::string& text) { StatusBar1->SetPanelText(0, QString::fromStdString(text)); }

void TForm1::RefreshPages() { ExtPageControl1Change(); }

void TForm1::ResetLinkSelector() { SelectLinkItem(0); }

void TForm1::ResetKeypadSelector()
{
    TabSheet5->Build();
    ShowItem(TabSheet5->ComboBox8, 0);
}

int TForm1::LogLineCount() const { return TabSheet1->LogLineCount(); }

void TForm1::ClearLog() { TabSheet1->ClearLog(); }

void TForm1::AddLogLine(const std::string& line) { TabSheet1->AddLogLine(QString::fromStdString(line)); }

std::uint64_t TForm1::SendLocal(const std::uint8_t* data, int count)
{
    return LocalPort.SendBytes(data, std::uint16_t(count)) ? LocalPort.LastQueued() : 0;
}

LocalTime TForm1::Now() const { return CurrentLocalTime(); }

void TForm1::PaintStatus(const StatusPaint& paint) { TabSheet15->Paint(paint); }

bool TForm1::TestBoxChecked(std::size_t test) const { return TabSheet1->TestBoxChecked(test); }

void TForm1::ShowTestResult(std::size_t test, const std::string& text)
{
    TabSheet1->ShowTestResult(test, QString::fromStdString(text));
}

void TForm1::EndTestRun() { TabSheet1->EndTestRun(); }

void TForm1::Beep() { platform::MessageBeep(); }
