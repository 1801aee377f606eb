/*
 * Plays a frame strip on a widget. The interval and play setters create or destroy a child QTimer
 * through StartTimer and StopTimer. The timer's timeout drives AdvanceFrame, which moves one frame
 * through SetFrame and, when not looping, halts at the end through StopAtEnd. paintEvent copies
 * the current frame's columns from the strip and replaces the key colour with the background
 * colour when a key is set. A non-null timer_ is what marks the control as playing.
 */
#include "controls/Animated.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int DefaultSize = 30;
}

TAnimated::TAnimated(QWidget* parent) : QWidget(parent)
{
    resize(DefaultSize, DefaultSize);
    // it paints every pixel of itself
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TAnimated::SetInterval(int interval)
{
    if (interval == interval_)
        return;
    StopTimer();
    interval_ = interval;
    if (play_ && interval_ > 0)
        StartTimer();
}

void TAnimated::SetPlay(bool play)
{
    if (play == play_)
        return;
    play_ = play;
    if (play_ && interval_ > 0)
        StartTimer();
    else
        StopTimer();
}

void TAnimated::SetFrame(int frame)
{
    // Any negative frame maps to the last one; otherwise the remainder is shown, so 7 of 5 frames
    // shows frame 2. frameCount_ is kept at 1 or more, so the modulo never divides by zero.
    const int shown = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
    if (shown == frame_)
        return;
    frame_ = shown;
    emit OnChangeFrame();
    update();
}

void TAnimated::SetBitMap(const QImage& strip)
{
    strip_ = strip;
    resize(width(), strip_.height() > 0 ? strip_.height() : DefaultSize);
    update();
}

void TAnimated::SetTransparentColor(const QColor& color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    update();
}

void TAnimated::StartTimer()
{
    // Dropping any old timer first keeps at most one timer firing.
    StopTimer();
    timer_ = new QTimer(this);
    timer_->setInterval(interval_);
    connect(timer_, &QTimer::timeout, this, &TAnimated::AdvanceFrame);
    timer_->start();
}

void TAnimated::StopTimer()
{
    delete timer_;
    timer_ = nullptr;
}

void TAnimated::AdvanceFrame()
{
    if (reverse_) {
        SetFrame(frame_ - 1);
        if (frame_ == 0)
            StopAtEnd();
    } else {
        SetFrame(frame_ + 1);
        if (frame_ == frameCount_ - 1)
            StopAtEnd();
    }
}

void TAnimated::StopAtEnd()
{
    if (loop_)
        return;
    play_ = false;
    StopTimer();
}

void TAnimated::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = rect();
    if (strip_.height() <= 0) {
        painter.fillRect(target, Qt::white);
        return;
    }
    const QRect source(width() * frame_, 0, width(), height());
    if (!transparentColor_.isValid()) {
        painter.drawImage(target, strip_, source);
        return;
    }
    QImage frame = strip_.copy(source).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparentColor_.rgb();
    const QRgb background = palette().color(backgroundRole()).rgb();
    // The key from rgb() carries full alpha. Forcing each pixel's alpha to full lets a pixel of
    // the key's colour match whatever its own alpha.
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            if ((line[x] | 0xFF000000) == key)
                line[x] = background;
    }
    painter.drawImage(target, frame);
}
