#include "link/qt/PortWatch.h"

#include "link/qt/Comm32.h"

#include <QScopedValueRollback>

TPortWatch::TPortWatch(TComm32& port) : Port(port)
{
    Retry.setInterval(RetryInterval);
    connect(&Retry, &QTimer::timeout, this, &TPortWatch::TryReopen);
    Port.OnLinkError = [this](TComm32&) { LineFault(); };
}

TPortWatch::~TPortWatch() { Port.OnLinkError = nullptr; }

// Both workers may report the same fault; the first report closes the port,
// and the port drops reports of an opening that is closed. A device that
// fails again while it is being reopened is not reported again, nor one that
// fails again while the owner's report of the last fault is still open.
void TPortWatch::LineFault()
{
    if (!Port.IsOpen())
        return;
    const bool firstReport = Watched == 0;
    Watched = Port.PortNumber;
    Port.ClosePort();
    Retry.start();
    if (firstReport && !Telling && OnLineLost) {
        const QScopedValueRollback telling(Telling, true);
        OnLineLost(Watched);
    }
}

// The timer rests while an attempt runs the events, so that attempts never
// nest; a device that is still away fails to open quietly.
void TPortWatch::TryReopen()
{
    Retry.stop();
    if (Port.IsOpen() || Port.PortNumber != Watched) {
        Watched = 0;
        return;
    }
    try {
        Port.ReopenPort();
    } catch (const ECommsError&) {
        // not back yet
    }
    if (Port.IsOpen())
        Watched = 0;
    else
        Retry.start();
}
