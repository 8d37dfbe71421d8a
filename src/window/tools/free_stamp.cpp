#include "window/tools/free_stamp.h"

#include "config/settings.h"
#include "picture/outline.h"
#include "picture/path.h"
#include "picture/raster.h"
#include "platform/desktop.h"

namespace kv {
namespace {

/// How much wider or higher than its picture a stamp may be.
constexpr int kLargestExcess = 4096;

/// A line that touches more than this many times 1024 pixels shows the wait pointer.
constexpr int kMostWorkWithoutWaiting = 1000;

Rect areaOfStamp(const Rect& lassoBox, const BitmapDesc& picture) {
    const int excess = std::max(lassoBox.width() - picture.width, lassoBox.height() - picture.height);
    return excess <= kLargestExcess ? lassoBox : lassoBox.intersected(picture.bounds());
}

/// A black stamp in the shape of the lasso's part inside the area. Empty when memory runs out.
Stamp blankStamp(const Lasso& lasso, const Rect& area) {
    const Rect box = lasso.boundingBox();
    std::optional<PointList> path = lasso.relativePath();
    if (!path) return {};
    path->transform([shift = box.corner() - area.corner()](Point point) { return point + shift; });

    Bitmap shape = Bitmap::filled(area.size(), 0);
    if (!shape || !fillPath(*path, shape, kWhite)) return {};
    drawPath(*path, shape, kWhite);
    if (area != box) path = traceOutlines(shape);
    if (!path) return {};

    Bitmap image = Bitmap::create(shape.width, shape.height, 24);
    if (!image) return {};
    return {std::move(shape), std::move(image), std::move(*path)};
}

}  // namespace

void FreeStamp::createFromLasso(const PictureContent& content, Layer layer) {
    const Rect area = areaOfStamp(content.lasso.boundingBox(), content.picture);
    if (area.empty()) return;
    stamp_ = {};  // makes room for the new one
    stamp_ = blankStamp(content.lasso, area);
    if (content.layer(layer))
        blitMasked(content.layer(layer), {}, area, stamp_.image, {});
    else
        fillBytes(stamp_.image, kUnprotected);
}

void FreeStamp::createFromBitmap(Bitmap image) {
    if (!image) return;
    stamp_ = {};
    Bitmap shape = Bitmap::filled(image.size(), 255);
    if (!shape) return;
    PointList outline;
    const Point last{image.width - 1, image.height - 1};
    for (const Point corner : {Point{}, {0, last.y}, last, {last.x, 0}, Point{}}) {
        if (!outline.append(corner)) return;
    }
    stamp_ = {std::move(shape), std::move(image), std::move(outline)};
}

Dab FreeStamp::dab() const {
    return {.shape = stamp_.shape, .ink = stamp_.image, .opacity = settings().stampIntensity};
}

void FreeStamp::stampLine(PictureWindow& window, Point from, Point to) const {
    const auto [width, height] = size();
    const int spacing = dabSpacing(std::max(width, height));
    std::optional<WaitPointer> waiting;
    if (std::int64_t{width} * height / 1024 * (distanceBetween(from, to) / spacing) > kMostWorkWithoutWaiting)
        waiting.emplace();
    DabTrail(window, dab(), spacing).follow(from, to);
}

}  // namespace kv
