#include "platform/qt/StartProbe.h"

#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace platform {
namespace {

void Note(const QString& probe, const char* what)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    QFile file(probe);
    if (file.open(QIODevice::Append))
        file.write(QByteArray(what) + ' '
                   + QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + '\n');
}

// The window paints itself first and its children after it, all in one
// pass that ends with the frame on screen: what is queued at its first paint
// runs once that frame is complete.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, QString probe, int holdMs)
        : QObject(window)
        , probe_(std::move(probe))
        , holdMs_(holdMs)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Framed(); });
        }
        return false;
    }

private:
    void Framed()
    {
        Note(probe_, "frame");
        QPointer<QWidget> window = static_cast<QWidget*>(parent());
        QTimer::singleShot(holdMs_, this, [this, window] {
            Note(probe_, "close");
            if (window)
                window->close();
        });
    }

    QString probe_;
    int holdMs_;
};

} // namespace

void WatchStart(QWidget* window)
{
    const QString probe = qEnvironmentVariable("VELOR_START_PROBE");
    if (!probe.isEmpty())
        new FirstFrame(window, probe, qEnvironmentVariableIntValue("VELOR_START_PROBE_HOLD_MS"));
}

} // namespace platform
