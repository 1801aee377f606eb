// The main window's side of the modem link: the engine's two timers and
// ModemPort's deliveries, the three starters of the modem sub-page, and what
// the engine shows, asks and sends.
#include "ui/ModemLink.h"

#include "platform/Random.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Shell.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/Ticks.h"
#include "platform/qt/Utf8Text.h"
#include "ui/FormDownload.h"
#include "ui/LocalClock.h"
#include "ui/MainWindow.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/pages/PhonePage.h"

#include <QPushButton>
#include <QTimer>

void TForm1::ConnectModem()
{
    ModemLink = new TModemLink(*this);
    ModemEngine& engine = ModemLink->Engine;
    // modem packets carry their command and tag, which tell the answer
    ModemPort.OnReceiveData = [&engine](const std::uint8_t* data, std::uint16_t count, const LineReads&) {
        engine.Modem321ReceiveData(data, count);
    };
    platform::ConnectTicks(ModemTimer, this, [&engine] { engine.ModemTimerTimer(); });
    platform::ConnectTicks(TimeOut, this, [&engine] { engine.TimeOutTimer(); });
    // the three buttons of the modem sub-page, once the telephone-line page
    // has made them
    connect(TabSheet4, &ConfigEditor::PageMade, this, [this](EditorPage* page) {
        if (auto* phone = qobject_cast<PhonePage*>(page)) {
            connect(phone->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
            connect(phone->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
            connect(phone->BitBtn15, &QPushButton::clicked, this, &TForm1::BitBtn15Click);
        }
    });
    engine.Start();
}

void TForm1::BitBtn1Click() { ModemLink->Engine.RunProcess(ModemProcessKind::Read); }
void TForm1::BitBtn2Click() { ModemLink->Engine.RunProcess(ModemProcessKind::Write); }
void TForm1::BitBtn15Click() { ModemLink->Engine.RunProcess(ModemProcessKind::Clock); }

TModemLink::TModemLink(TForm1& form) : QObject(&form), form_(form) { sinceStart_.start(); }

PhonePage& TModemLink::Phone() const { return *static_cast<PhonePage*>(form_.TabSheet4->Page("Phone")); }

void TModemLink::ShowModemStatus(const std::string& text)
{
    form_.StatusBar1->SetPanelText(1, QString::fromStdString(text));
}

void TModemLink::SendModem(const std::uint8_t* data, int count) { form_.ModemPort.SendBytes(data, std::uint16_t(count)); }

void TModemLink::StartTimer(ModemTimerId timer)
{
    (timer == ModemTimerId::ModemTimer ? form_.ModemTimer : form_.TimeOut)->start();
}

void TModemLink::StopTimer(ModemTimerId timer)
{
    (timer == ModemTimerId::ModemTimer ? form_.ModemTimer : form_.TimeOut)->stop();
}

void TModemLink::RefreshPages() { form_.ExtPageControl1Change(); }

// The idle engine enables the buttons at its first tick after the start; a
// telephone line page that nobody has opened yet is not made for that, its
// buttons are made enabled.
void TModemLink::EnableModemButtons(bool enabled)
{
    auto* phone = static_cast<PhonePage*>(form_.TabSheet4->MadePage("Phone"));
    if (!phone)
        return;
    for (QPushButton* button : {phone->BitBtn1, phone->BitBtn2, phone->BitBtn15})
        button->setEnabled(enabled);
}

bool TModemLink::LineModemShown() const { return Phone().ExtPageControl4->ActivePage() == Phone().LineModem; }

bool TModemLink::Confirm(const char* text, const char* title) { return platform::Confirm(&form_, Q(text), Q(title)); }

void TModemLink::ShowWaitWindow()
{
    TFormDownload window(&form_);
    FormDownload = &window;
    window.exec();
    FormDownload = nullptr;
}

void TModemLink::CloseWaitWindow()
{
    if (FormDownload)
        FormDownload->accept();
}

void TModemLink::ShowFailure(const char* text, const char* title)
{
    platform::MessageBox(&form_, Q(text), Q(title), platform::MsgButtons::Ok, platform::MsgIcon::Error);
}

void TModemLink::ReportError(const std::string& message) { ::ReportError(&form_, QString::fromStdString(message)); }

void TModemLink::Beep() { platform::MessageBeep(); }

LocalTime TModemLink::Now() const { return CurrentLocalTime(); }

std::uint32_t TModemLink::TickCount() const { return std::uint32_t(sinceStart_.elapsed()); }

int TModemLink::Random(int range) { return platform::Random(range); }
