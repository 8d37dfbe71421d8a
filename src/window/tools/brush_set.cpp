/*
 * Keeps a fixed set of brushes in step with the configuration and paints with the current one.
 * Every change of parameters passes through setParams, which limits and stores them and rebuilds
 * the shape and outline. Painting wraps the current brush in a dab, which is applied once for a
 * point or repeated along a trail for lines and paths.
 */
#include "window/tools/brush_set.h"

#include "config/settings.h"
#include "config/text.h"
#include "picture/outline.h"
#include "platform/desktop.h"

namespace kv {
namespace {

constexpr BrushParams kDefaultBrushes[BrushSet::kCount] = {
    {.form = BrushForm::Circle, .size = 25, .opacity = 100, .gradient = 0},
    {.form = BrushForm::Circle, .size = 15, .opacity = 100, .gradient = 100},
    {.form = BrushForm::Circle, .size = 51, .opacity = 50, .gradient = 20},
    {.form = BrushForm::Square, .size = 99, .opacity = 100, .gradient = 0},
};

/// Part of the configuration file's format; nothing reads it.
constexpr const char* kMarkerKey = "DEBUG970601";
constexpr int kMarker = 99;

/// A line that touches more than this many times 1024 pixels shows the wait pointer.
constexpr int kMostWorkWithoutWaiting = 500;

std::string keyOfBrush(int index) {
    return format("BRUSHVALUES %d", index);
}

BrushParams storedParams(int index) {
    std::array<int, 4> values;
    // An entry that is missing or has fewer than four numbers is dropped as a whole, not filled
    // up. Ranges are left to setParams.
    if (leadingInts(config().getString(keyOfBrush(index)), values) != values.size())
        return kDefaultBrushes[index];
    return {values[0] == 0 ? BrushForm::Square : BrushForm::Circle, values[1], values[2], values[3]};
}

}  // namespace

BrushSet::BrushSet() {
    // Going through setParams also writes the limited values, or the defaults, back to the
    // configuration.
    for (int i = 0; i < kCount; ++i) setParams(i, storedParams(i));
}

BrushSet::~BrushSet() {
    config().setInt(kMarkerKey, kMarker);
}

void BrushSet::setParams(int index, const BrushParams& params) {
    Brush& brush = brushes_[index];
    brush.params = {params.form, kSizeRange.clamp(params.size), kOpacityRange.clamp(params.opacity),
                    kGradientRange.clamp(params.gradient)};
    const auto [form, size, opacity, gradient] = brush.params;
    config().setString(keyOfBrush(index), format("%d %d %d %d", int(form), size, opacity, gradient));
    renderShape(brush.shape, brush.params);
    // If tracing fails, the brush still paints but has an empty outline.
    brush.outline = traceOutlines(brush.shape).value_or(PointList());
}

Dab BrushSet::dab(BrushMode mode, Color color) const {
    const Brush& brush = brushes_[current_];
    // Size 50 gives margin 50 and side 51: columns 50 to 100, with 25 on either side of the centre
    // at 75.
    const int margin = (kShapeSide - brush.params.size) / 2;
    // A brush of even size has a centre pixel too, which makes it one wider.
    const int side = brush.params.size + 1;
    Dab dab{.shape = brush.shape,
            .part = Rect::at({margin, margin}, {side, side}),
            .ink = color,
            .opacity = brush.params.opacity,
            .partOfStroke = true};
    // A stamp takes its pixels from the grabbed image, and the colour passed in is ignored.
    if (mode == BrushMode::Stamp) dab.ink = workImage_;
    return dab;
}

void BrushSet::stampImageAt(PictureWindow& window, Point point) const {
    applyDab(window, dab(BrushMode::Stamp, {}), point);
}

void BrushSet::paintAt(PictureWindow& window, Point point, Color color) const {
    applyDab(window, dab(BrushMode::Paint, color), point);
}

void BrushSet::paintLine(BrushMode mode, PictureWindow& window, Point from, Point to, Color color) const {
    const std::int64_t dabCount = distanceBetween(from, to) / spacing();
    std::optional<WaitPointer> waiting;
    // At size 99, 52 dabs come to 497 and 53 to 507, so the wait pointer appears from 53 on. It
    // lasts until the function returns.
    if (dabCount * getSize() * getSize() / 1024 > kMostWorkWithoutWaiting) waiting.emplace();
    DabTrail(window, dab(mode, color), spacing()).follow(from, to);
}

void BrushSet::strokePath(BrushMode mode, PictureWindow& window, const PointList& path, Color color) const {
    const WaitPointer waiting;
    // One trail serves all segments; a new one for each would start the spacing afresh at every
    // corner.
    DabTrail trail(window, dab(mode, color), spacing());
    path.forEachSegment([&trail](Point from, Point to) { trail.follow(from, to); });
}

}  // namespace kv
