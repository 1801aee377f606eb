#include "link/qt/FormModem.h"

#include "config/LinkSpeeds.h"
#include "link/qt/Comm32.h"
#include "link/qt/ConnectionSettings.h"
#include "platform/qt/Utf8Text.h"
#include "text/LinkTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFormModem::TFormModem(TComm32& modemPort, QWidget* parent)
    : QDialog(parent), Ports(this), Buttons(this, [this] { OKClick(); }), modemPort_(modemPort)
{
    const auto& t = txt::linkTexts();
    setObjectName("FormModem");
    setWindowTitle(Q(t.FormModem));

    Label1 = new QLabel(Q(t.ModemRateLabel), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("bps", this);
    Label2->setObjectName("Label2");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(13);
    for (int rate : BaudRateTable)
        ComboBox1->addItem(QString::number(rate));

    auto* rate = new QHBoxLayout;
    rate->addWidget(Label1);
    rate->addWidget(ComboBox1);
    rate->addWidget(Label2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rate);
    layout->addWidget(Ports.GroupBox1);
    layout->addLayout(Buttons.Row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
}

// A rate outside the table becomes 115200 as soon as the dialog opens, even
// if it is then cancelled.
void TFormModem::FormCreate()
{
    Ports.ShowCurrent(modemPort_.PortNumber);
    openedItem_ = 12;
    for (int i = 0; i < 13; ++i)
        if (std::uint32_t(BaudRateTable[i]) == modemPort_.BaudRate)
            openedItem_ = i;
    ComboBox1->setCurrentIndex(openedItem_);
    modemPort_.BaudRate = BaudRateTable[openedItem_];
}

// Typed text that names no rate of the list leaves the rate the dialog
// opened with, so the port never gets a rate the table does not hold.
int TFormModem::RateItem() const
{
    const int item = ComboBox1->findText(ComboBox1->currentText().trimmed(), Qt::MatchExactly);
    return item < 0 ? openedItem_ : item;
}

void TFormModem::OKClick()
{
    RunReportingErrors(this, [this] {
        modemPort_.ClosePort();
        const int rate = BaudRateTable[RateItem()];
        modemPort_.BaudRate = rate;
        WriteModemRate(rate);
        const int port = Ports.Chosen();
        modemPort_.PortNumber = port;
        const bool open = port != 0 && OpenChosenPort(modemPort_, rate, 2);
        WriteModemPort(open ? port : -1);
    });
}
