#pragma once

#include <optional>
#include <variant>

#include "picture/bitmap.h"
#include "picture/point_list.h"
#include "ui/dialog.h"

// What brushes, texts and the free stamp have in common. Points are in picture pixels.

namespace kv {

class PictureWindow;

/// Of the distance between the dabs of a line, in percent of their size.
constexpr Range kStepRange{1, 200};
/// Of the strength of a dab, in percent.
constexpr Range kOpacityRange{1, 100};

/// A shape with the pixels that are stamped through it. An empty one changes nothing.
struct Stamp {
    Bitmap shape;
    /// Of the shape's size.
    Bitmap image;
    /// From the shape's lower left corner.
    PointList outline;
};

/// One touch of a tool. The centre of its shape lands on the point.
struct Dab {
    /// 8 bits; 255 is full strength.
    BitmapDesc shape;
    /// The part of the shape that counts.
    Rect part = shape.bounds();
    /// A colour, or an image of the shape's size.
    std::variant<Color, BitmapDesc> ink;
    int opacity = kOpacityRange.high;
    /// Counts towards the stroke's maximum, if the window asks for one.
    bool partOfStroke = false;
};

enum class DabResult {
    Painted,
    /// Wholly outside the picture, or without a shape.
    Missed,
    /// The user has been told. Where it was only undo that had no room, the dab is painted all the same.
    OutOfMemory,
};

/// Puts the dab into the edited layer, within the current undo action, and reports the change to the window.
/// On the picture it heeds the mask and the kept channels.
DabResult applyDab(PictureWindow& window, const Dab& dab, Point point);

/// The same without undo, for an edit that has saved `dab.part` itself. The shape's pixel (0, 0) lands on
/// `origin`.
void paintThroughShape(PictureWindow& window, const Dab& dab, Point origin);

/// Fills an image with the part of the edited layer around the point. Beyond the layer it stays as it is.
void takePixels(const PictureWindow& window, Point point, const BitmapDesc& image);

/// Truncated.
int distanceBetween(Point a, Point b);
/// The distance between dabs of this size, at the user's step width.
int dabSpacing(int size);

/// Sets dabs along lines. The spacing runs on from one line to the next.
class DabTrail {
public:
    DabTrail(PictureWindow& window, const Dab& dab, int spacing)
        : window_(window), dab_(dab), spacing_(spacing) {}

    /// A dab that misses the picture ends its line; one that runs out of memory ends the trail.
    void follow(Point from, Point to);

private:
    PictureWindow& window_;
    Dab dab_;
    int spacing_;
    std::optional<Point> lastDab_;
    bool outOfMemory_ = false;
};

}  // namespace kv
