#pragma once

#include <array>

#include "picture/brush_shape.h"
#include "window/tools/dab.h"

namespace kv {

/// Whether a brush paints a colour, or stamps the pixels of `BrushSet::grabImage`.
enum class BrushMode { Paint, Stamp };

/// The user's brushes, and painting with the current one.
///
/// Painting saves undo into the window's current action, marks the layer as modified and repaints it; see
/// `applyDab`. A stroke begins with `PictureWindow::clearTempMask`.
class BrushSet {
public:
    static constexpr int kCount = 4;
    static constexpr int kShapeSide = 150;
    static constexpr Range kSizeRange{1, kShapeSide};
    static constexpr Range kGradientRange{0, 100};

    /// With the stored values.
    BrushSet();
    ~BrushSet();

    /// Limits the values to their ranges, and stores them in the configuration at once.
    void setParams(int index, const BrushParams& params);
    const BrushParams& getParams(int index) const { return brushes_[index].params; }
    void setCurrentParams(const BrushParams& params) { setParams(current_, params); }
    const BrushParams& getCurrentParams() const { return getParams(current_); }
    void select(int index) { current_ = std::clamp(index, 0, kCount - 1); }
    int getCurrent() const { return current_; }

    int getSize() const { return getCurrentParams().size; }
    /// The distance between the dabs of a stroke.
    int spacing() const { return dabSpacing(getSize()); }
    static constexpr Size shapeSize() { return {kShapeSide, kShapeSide}; }
    const PointList& getOutline() const { return brushes_[current_].outline; }

    /// Takes the pixels that the brush stamps.
    void grabImage(const PictureWindow& window, Point point) { takePixels(window, point, workImage_); }
    void stampImageAt(PictureWindow& window, Point point) const;
    void paintAt(PictureWindow& window, Point point, Color color) const;
    /// The first dab that misses the picture ends the line, so one that starts outside paints nothing.
    void paintLine(BrushMode mode, PictureWindow& window, Point from, Point to, Color color) const;
    /// Paints every segment like a line, at an even spacing throughout.
    void strokePath(BrushMode mode, PictureWindow& window, const PointList& path, Color color) const;

private:
    struct Brush {
        BrushParams params;
        Bitmap shape = Bitmap::create(kShapeSide, kShapeSide, 8);
        PointList outline;
    };

    Dab dab(BrushMode mode, Color color) const;

    std::array<Brush, kCount> brushes_;
    int current_ = 0;
    Bitmap workImage_ = Bitmap::create(kShapeSide, kShapeSide, 24);
};

}  // namespace kv
