#include "platform/qt/Ticks.h"

#include <QPointer>
#include <QProperty>
#include <QTimer>

#include <cstdint>

namespace platform {

namespace {

// Counts how often a timer has been started or stopped, so that a queued tick
// can tell whether its timer still runs in the period the tick fired in. It
// lives as long as the timer it watches.
class TimerPeriods : public QObject {
public:
    explicit TimerPeriods(QTimer* timer)
        : QObject(timer), changes_(timer->bindableActive().addNotifier([this] { ++count_; }))
    {
    }

    std::uint64_t Current() const { return count_; }

private:
    std::uint64_t count_ = 0;
    QPropertyNotifier changes_;
};

} // namespace

void ConnectTicks(QTimer* timer, QObject* context, std::function<void()> handler)
{
    QPointer<TimerPeriods> periods = new TimerPeriods(timer);
    QObject::connect(timer, &QTimer::timeout, context, [context, periods, handler = std::move(handler)] {
        const std::uint64_t firedIn = periods->Current();
        QMetaObject::invokeMethod(
            context,
            [periods, firedIn, handler] {
                if (periods && periods->Current() == firedIn)
                    handler();
            },
            Qt::QueuedConnection);
    });
}

} // namespace platform
