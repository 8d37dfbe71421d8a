/*
 * Keeps size and zoom of a picture in step along each axis, and turns layouts into whole printer
 * pixels and stored placements and back. Lengths are milli-pels, so a millimetre entry keeps its
 * fraction of a pixel until target() cuts it off.
 */
#include "io/print/print_layout.h"

#include <limits>

namespace kv {
namespace {

constexpr MilliPels kLeastOnPage = 10 * kPel;
/// Kilometres of paper, and still safe to add up in printer pixels.
constexpr double kLargestResult = 1e11;

/// Truncates a product that is not negative. One that is whole in exact arithmetic, such as 0.29 × 100, may
/// come out a hair below; it must not lose a unit by that.
std::int64_t truncated(double product) {
    constexpr double kHair = 1e-14;
    // 0.29 × 100 gives 28.999999999999996, which the hair lifts just above 29. The upper limit
    // keeps the conversion to an integer within range.
    return std::int64_t(std::min(product * (1 + kHair), kLargestResult));
}

void restoreAxis(AxisLayout& axis, int pictureSize, double zoom, int position) {
    axis.pictureSize = pictureSize;
    // Needs pictureSize, and gives the outputSize that the limits below use. On a page 5000 pixels
    // wide, an output of 200 may start from -190 to 4990.
    axis.setZoom(zoom);
    axis.position =
        std::max(kLeastOnPage - axis.outputSize, std::min(position * kPel, axis.pageSize - kLeastOnPage));
}

}  // namespace

void AxisLayout::setOutputSize(MilliPels size) {
    outputSize = size;
    // pictureSize must not be 0.
    zoom = double(size) / double(pictureSize * kPel);
}

void AxisLayout::setZoom(double factor) {
    zoom = factor;
    outputSize = truncated(double(pictureSize * kPel) * factor);
}

int AxisLayout::zoomPercent() const {
    return int(std::min<std::int64_t>(truncated(zoom * 100), std::numeric_limits<int>::max()));
}

PrintLayout PrintLayout::restore(const PrintPlacement& placement, Size pictureSize, const PrinterPage& page) {
    PrintLayout layout;
    layout.setPage(page);
    // An exact comparison works, because keepProportions() copies the zoom from one axis to the
    // other.
    layout.proportional = placement.zoomX == placement.zoomY;
    restoreAxis(layout.x, pictureSize.width, placement.zoomX, placement.position.x);
    restoreAxis(layout.y, pictureSize.height, placement.zoomY, placement.position.y);
    return layout;
}

PrintPlacement PrintLayout::placement() const {
    return {target().corner(), x.zoom, y.zoom};
}

Rect PrintLayout::target() const {
    return Rect::at({int(x.position / kPel), int(y.position / kPel)},
                    {int(x.outputSize / kPel), int(y.outputSize / kPel)});
}

// Position and output size keep their printer pixels. An output of 6000 pixels is 254 millimetres
// at 23622 pixels per metre, but 127 at 47244.
void PrintLayout::setPage(const PrinterPage& page) {
    x.pageSize = page.size.width * kPel;
    y.pageSize = page.size.height * kPel;
    x.resolution = page.resolution.width;
    y.resolution = page.resolution.height;
}

void PrintLayout::setZoom(double factor) {
    x.setZoom(factor);
    y.setZoom(factor);
}

void PrintLayout::centre() {
    for (AxisLayout* axis : {&x, &y}) axis->position = axis->pageSize / 2 - axis->outputSize / 2;
}

void PrintLayout::keepProportions() {
    if (proportional) along(otherAxis(lastAxis)).setZoom(along(lastAxis).zoom);
}

void PrintLayout::fillPage() {
    for (AxisLayout* axis : {&x, &y}) {
        axis->alignToStart();
        axis->setOutputSize(axis->pageSize);
    }
    // A picture of 3000 by 2000 on a page of 4500 by 6000 gets zooms of 1.5 and 3; the smaller
    // gives 4500 by 3000.
    if (proportional) setZoom(std::min(x.zoom, y.zoom));
}

}  // namespace kv
