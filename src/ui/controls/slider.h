#pragma once

#include "ui/controls/bitmap_control.h"
#include "ui/dialog.h"

namespace kv {

/// The ids of a slider's parts in its dialog. A slider works without arrows or value text.
struct SliderControls {
    int placeholder = 0;
    /// Of the slider itself.
    int id = 0;
    int decrease = 0;
    int increase = 0;
    int valueText = 0;
};

/// How an arrow that is held down repeats: ever sooner, and by ever larger steps.
class ArrowRepeat {
public:
    /// Milliseconds until the next repeat.
    int delay() const { return interval_ == kStartInterval ? kFirstDelay : interval_; }
    /// The size of the step that is due now.
    int nextStep();

private:
    static constexpr int kFirstDelay = 500;
    static constexpr int kStartInterval = 100;

    int interval_ = kStartInterval;
    int step_ = 1;
};

/// A horizontal slider. The user drags its thumb, clicks on its track, or holds one of two arrow buttons.
class Slider : public BitmapControl {
public:
    Slider(const DialogWindow& dialog, const SliderControls& controls, Range range, int value);
    ~Slider() override;

    int getValue() const { return value_; }
    /// Limits the value to the range, and calls `onValueChanged` if that is a change.
    void setValue(int value);
    /// The same without the call.
    void showValue(int value);
    /// Limits the value too, without a call.
    void setRange(Range range);

    /// While the user drags or holds an arrow, `onValueChanged` waits, and is then called once.
    void setNotifyOnRelease(bool onRelease) { notifyOnRelease_ = onRelease; }
    bool isTracking() const { return tracking_; }
    void updateValueText() const { valueText_.setText(valueText()); }

    std::function<void(int value)> onValueChanged;

protected:
    int thumbPosition() const;
    /// Draws the track with the thumb into the bottom rows.
    void draw(const BitmapDesc& bitmap) override;

    virtual int thumbHeight() const;
    virtual std::string valueText() const;
    /// What one step of an arrow adds to the value.
    virtual int arrowStep() const { return 1; }

    static constexpr int kLowestThumb = 6;

private:
    void wmButton1Down(const ButtonDown& press) override;
    void dragThumb(int startX);
    void setPosition(int position);

    void attachArrow(const Button& arrow, int direction);
    void pressArrow(const Button& arrow, int direction);
    void repeatArrow(const Button& arrow, int direction);
    void releaseArrow(const Button& arrow);

    void endTracking();
    void notifyClient() const;

    Button decreaseButton_;
    Button increaseButton_;
    Window valueText_;
    Range range_{};
    int value_;
    ArrowRepeat repeat_;
    bool notifyOnRelease_ = false;
    bool tracking_ = false;
};

}  // namespace kv
