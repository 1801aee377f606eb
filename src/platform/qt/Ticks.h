#pragma once

#include <functional>

class QObject;
class QTimer;

namespace platform {

// Runs handler at every tick of timer, as a queued call from the event loop
// rather than inside the timer's own event. Qt fires a timer again only once
// its event has returned, so a message box raised inside a tick would hold
// the timer, and the link it drives, until the box closes; this way the timer
// is free at once and ticks on in the box's own loop, as it does under any
// other box.
//
// A tick counts only for the period it fired in: one still queued when its
// timer is stopped, or stopped and started again, is dropped. A link that
// restarts its time-out timer (another handler's step in the same pass of
// the loop, say) means the next tick to come a full period later, and a tick
// that fired just before must not count in the new period.
void ConnectTicks(QTimer* timer, QObject* context, std::function<void()> handler);

} // namespace platform
