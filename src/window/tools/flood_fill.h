#pragma once

#include "picture/flood_region.h"
#include "ui/dialog.h"

namespace kv {

class PictureWindow;

/// The flood-fill tool and its settings, which it reads from the configuration and stores at its end.
class FloodFill {
public:
    static constexpr Range kPercentRange{0, 100};
    static constexpr Range kThresholdRange{0, 255};

    FloodFill();
    ~FloodFill();
    FloodFill(const FloodFill&) = delete;
    FloodFill& operator=(const FloodFill&) = delete;

    /// Finds the region around the seed in the edited layer, and leaves it as 255 in the window's `tempMask`.
    /// Returns the rectangle around it, which is empty for a seed outside and when memory runs out.
    Rect fill(PictureWindow& window, Point seed) const;
    /// Paints that region as an undo action of its own, marks the layer as modified and repaints it.
    void paintAt(PictureWindow& window, Point seed, Color color) const;

    void setTolerance(int percent) { tolerance_ = kPercentRange.clamp(percent); }
    int getTolerance() const { return tolerance_; }
    void setIntensity(int percent) { intensity_ = kPercentRange.clamp(percent); }
    int getIntensity() const { return intensity_; }
    void setColorMode(ColorMode mode) { colorMode_ = mode; }
    ColorMode getColorMode() const { return colorMode_; }
    /// The last channel of a colour mode stays on.
    void toggleChannel(ChannelBit channel);
    bool comparesChannel(ChannelBit channel) const { return (channels_ & channel) != 0; }
    void setMaskThreshold(int level) { maskThreshold_ = kThresholdRange.clamp(level); }
    int getMaskThreshold() const { return maskThreshold_; }
    void setUseMaskThreshold(bool use) { useMaskThreshold_ = use; }
    bool getUseMaskThreshold() const { return useMaskThreshold_; }

private:
    int tolerance_ = 50;
    int intensity_ = 100;
    ColorMode colorMode_ = ColorMode::Hsv;
    int channels_ = kRgbChannels | kHsvChannels;
    int maskThreshold_ = 0;
    bool useMaskThreshold_ = true;
};

}  // namespace kv
