#include "platform/qt/Ticks.h"

#include <QTimer>

namespace platform {

void ConnectTicks(QTimer* timer, QObject* context, std::function<void()> handler)
{
    QObject::connect(
        timer, &QTimer::timeout, context,
        [timer, handler = std::move(handler)] {
            if (timer->isActive())
                handler();
        },
        Qt::QueuedConnection);
}

} // namespace platform
