/*
 * Puts single dabs and spaced rows of dabs into whichever layer a window is editing. applyDab
 * makes sure that the bitmaps it needs exist, saves the undo tiles and hands over to
 * paintThroughShape, which gathers opacity, protection, kept channels and stroke coverage into one
 * Weighting. DabTrail walks a line and calls applyDab at the points that are far enough apart.
 * None of this begins an undo action, so the caller has to do that first.
 */
#include "window/tools/dab.h"

#include <cmath>

#include "config/settings.h"
#include "picture/path.h"
#include "picture/raster.h"
#include "window/picture_window.h"

namespace kv {
namespace {

/// Where a bitmap's lower left corner lies when its centre is on the point.
Point cornerAround(Point point, const BitmapDesc& bitmap) {
    // The halves are rounded down: around x = 10 a shape 5 wide covers 8 to 12, and one 4 wide
    // covers 8 to 11.
    return point - Point{bitmap.width / 2, bitmap.height / 2};
}

bool needsCoverage(const PictureWindow& window, const Dab& dab) {
    return dab.partOfStroke && window.useTempMask;
}

}  // namespace

DabResult applyDab(PictureWindow& window, const Dab& dab, Point point) {
    const Point origin = cornerAround(point, dab.shape);
    const Rect area = dab.part.intersected(dab.shape.bounds()).moved(origin);
    // Tested before anything is allocated, so a dab beside the picture creates neither a mask nor
    // a coverage bitmap.
    if (area.intersected(window.picture.bounds()).empty()) return DabResult::Missed;
    if (window.editTarget == Layer::Mask && !window.createMask()) return DabResult::OutOfMemory;
    // An existing tempMask is kept, because it carries the coverage of the stroke's earlier dabs.
    if (needsCoverage(window, dab) && !window.tempMask && !window.clearTempMask())
        return DabResult::OutOfMemory;

    const bool saved = window.saveRegionTiles(window.editTarget, area);
    paintThroughShape(window, dab, origin);
    return saved ? DabResult::Painted : DabResult::OutOfMemory;
}

void paintThroughShape(PictureWindow& window, const Dab& dab, Point origin) {
    Weighting weighting{.intensity = dab.opacity};
    if (needsCoverage(window, dab)) weighting.coverage = window.tempMask;
    if (window.editTarget == Layer::Picture) {
        weighting.mask = window.protection();
        weighting.keepHsv = settings().keepHsvMask;
    }
    const Bitmap& layer = window.layer(window.editTarget);
    // With a part that begins at (3, 2) and an origin of (10, 10), painting begins at (13, 12) and
    // reads the shape from (3, 2).
    const Rect area = dab.part.moved(origin);
    if (const Color* color = std::get_if<Color>(&dab.ink))
        fillMasked(*color, {dab.shape, dab.part.corner()}, layer, area, weighting);
    else
        blitMasked(std::get<BitmapDesc>(dab.ink), dab.shape, dab.part, layer, area.corner(), weighting);
    window.layerChanged(window.editTarget, area.intersected(layer.bounds()));
}

void takePixels(const PictureWindow& window, Point point, const BitmapDesc& image) {
    blitMasked(window.layer(window.editTarget), {}, Rect::at(cornerAround(point, image), image.size()), image,
               {});
}

int distanceBetween(Point a, Point b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    // The differences are taken as doubles, so the squares of long distances cannot overflow an
    // int.
    return int(std::sqrt(dx * dx + dy * dy));
}

int dabSpacing(int size) {
    // A size of 30 at 25 percent gives 7. A size of 3 at 10 percent would give 0, which is raised
    // to 1 because callers divide by the spacing.
    return std::max(size * settings().brushStep / 100, 1);
}

void DabTrail::follow(Point from, Point to) {
    if (outOfMemory_) return;
    walkLine(from, to, [this](Point point) {
        // True lets the walk go on. A point that is too near is passed over without becoming the
        // last dab, so distances are measured from the last one tried.
        if (lastDab_ && distanceBetween(*lastDab_, point) < spacing_) return true;
        lastDab_ = point;
        const DabResult result = applyDab(window_, dab_, point);
        outOfMemory_ = result == DabResult::OutOfMemory;
        return result == DabResult::Painted;
    });
}

}  // namespace kv
