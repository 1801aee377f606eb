#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class TComm32;

// Keeps a port in service across a line fault. When the reader or the writer
// of the port meets a fault it cannot go on from (the line hung up, a USB
// adapter pulled out, the device gone), the port is closed at once, the owner
// is told once, and the device the port had open is tried again every
// RetryInterval with the settings it had, until it opens: whoever talks over
// the port goes on by itself when the device is back. Only that device is
// tried, by the link or device path it was opened by, never another one that
// the COM port's number would lead to while the link is away: requests meant
// for the panel go nowhere else. Retrying stops as soon as somebody else has
// opened the port or given it another number (a connection dialog).
//
// Lives on the GUI thread with its port, which it must not outlive: it takes
// the port's OnLinkError for itself.
class TPortWatch : public QObject {
public:
    static constexpr int RetryInterval = 1000; // ms

    explicit TPortWatch(TComm32& port);
    ~TPortWatch() override;

    // Told once per fault, after the port is closed, with the port's number;
    // not told of a fault that comes while it is still being told of the one
    // before (its message box is still up when the device, back for a moment,
    // fails again).
    std::function<void(int portNumber)> OnLineLost;

private:
    void LineFault();
    void TryReopen();

    TComm32& Port;
    QTimer Retry;
    int Watched = 0;
    bool Telling = false;
};
