/*
 * Builds the local link dialog with port buttons, five speed buttons and OK/Cancel, and fills it
 * from the port's current number and rate. On OK it reopens the port with the chosen values,
 * retunes the engine's timer and stores the choice.
 */
#include "link/qt/FormLocal.h"

#include "config/LinkSpeeds.h"
#include "link/qt/Comm32.h"
#include "link/qt/ConnectionSettings.h"
#include "platform/qt/Utf8Text.h"
#include "text/LinkTexts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

TFormLocal::TFormLocal(TComm32& localPort, QTimer& timer1, QWidget* parent)
    : QDialog(parent), Ports(this), Buttons(this, [this] { OKClick(); }), localPort_(localPort), timer1_(timer1)
{
    const auto& t = txt::linkTexts();
    setObjectName("FormLocal");
    setWindowTitle(Q(t.FormLocal));

    ComSpeed = new QGroupBox(Q(t.ComSpeed), this);
    ComSpeed->setObjectName("ComSpeed");
    speedItems_ = new QButtonGroup(ComSpeed);
    auto* speeds = new QVBoxLayout(ComSpeed);
    // Button ids 0..4 are indices into LocalSpeeds; the last one stays checked until FormCreate
    // shows the current rate.
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(QString("%1 bps").arg(LocalSpeeds[i].baudRate), ComSpeed);
        speedItems_->addButton(item, i);
        speeds->addWidget(item);
    }
    speedItems_->button(4)->setChecked(true);

    auto* choices = new QHBoxLayout;
    choices->addWidget(Ports.GroupBox1);
    choices->addWidget(ComSpeed, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(Buttons.Row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
    Buttons.btCancel->setFocus();
}

void TFormLocal::FormCreate()
{
    Ports.ShowCurrent(localPort_.PortNumber);
    speedItems_->button(LocalSpeedItem(localPort_.BaudRate))->setChecked(true);
}

int TFormLocal::SpeedItem() const
{
    const int item = speedItems_->checkedId();
    // checkedId gives -1 when no button is checked; the last speed is used then.
    return item < 0 ? 4 : item;
}

// The engine stops ticking while its port is reopened, and goes on in
// whatever process it was in; when the port fails it ticks as for no port.
void TFormLocal::OKClick()
{
    timer1_.stop();
    // Set before the step, so a port that fails to open, or a thrown error, leaves the timer at
    // the idle interval.
    timer1_.setInterval(IdleTimer1Interval);
    RunReportingErrors(this, [this] {
        localPort_.ClosePort();
        const LocalSpeed speed = LocalSpeeds[SpeedItem()];
        const int port = Ports.Chosen();
        localPort_.PortNumber = port;
        const bool open = port != 0 && OpenChosenPort(localPort_, speed.baudRate, 0);
        if (open)
            timer1_.setInterval(speed.timer1Interval);
        timer1_.start();
        // Port -1 is stored when none was chosen or the opening failed; the speed is stored either
        // way.
        WriteLocalSettings(open ? port : -1, int(speed.baudRate));
    });
    // An exception thrown inside the step before its start call leaves the timer stopped; it is
    // started here at the idle interval.
    if (!timer1_.isActive())
        timer1_.start();
}
