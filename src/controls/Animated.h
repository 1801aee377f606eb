#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>

class QTimer;

// An animation played from one picture that holds all its frames side by
// side (a frame strip): frame k is the columns k * Width .. (k + 1) * Width - 1,
// as high as the control. A timer of its own steps the frame every Interval
// milliseconds while it plays, forwards or backwards, once or in a loop; one
// colour of the strip can show as the control's background colour.
class TAnimated : public QWidget {
    Q_OBJECT
public:
    explicit TAnimated(QWidget* parent = nullptr);

    // milliseconds between two frames; 0 or less: nothing moves
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    // at least 1; frames are chosen modulo the count
    int FrameCount() const { return frameCount_; }
    void SetFrameCount(int count) { frameCount_ = std::max(1, count); }

    // 0-based; a negative frame shows the last one, a frame beyond the count
    // its remainder; a change repaints and fires OnChangeFrame
    int Frame() const { return frame_; }
    void SetFrame(int frame);

    // A copy of the strip; the control takes its height (30 for an empty one).
    const QImage& BitMap() const { return strip_; }
    void SetBitMap(const QImage& strip);

    // Playing needs Play and an Interval above 0.
    bool Play() const { return play_; }
    void SetPlay(bool play);
    bool Playing() const { return timer_ != nullptr; }

    bool Reverse() const { return reverse_; }
    void SetReverse(bool reverse) { reverse_ = reverse; }
    // Without Loop the animation stops at the last frame (forwards) or at
    // frame 0 (backwards), and Play reads false.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // the strip's colour that shows as the background; invalid: none
    QColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(const QColor& color);

signals:
    void OnChangeFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StartTimer();
    void StopTimer();
    void AdvanceFrame();
    void StopAtEnd();

    QImage strip_;
    int frameCount_ = 1;
    int frame_ = 0;
    QTimer* timer_ = nullptr; // only while playing
    int interval_ = 0;
    bool loop_ = true;
    bool reverse_ = false;
    bool play_ = false;
    QColor transparentColor_;
};
