/*
 * Paints the picture windows: the zoomed picture with its surroundings, the thumbnail, and the
 * overlays for lasso, tool outline and rubber band. Pixels are rendered into one buffer shared
 * through the workspace and then copied to the canvas. Overlays are handed to the canvas as
 * polylines in window coordinates, separately from the pixels. In these rectangles bottom is the
 * smaller y value.
 */
#include "platform/desktop.h"
#include "ui/display.h"
#include "window/workspace.h"

namespace kv {
namespace {

/// A repaint goes band by band, so its buffer stays small enough for the processor's cache.
constexpr int kBandHeight = 64;

/// A view of the shared buffer; false when that cannot grow.
BitmapDesc displayBuffer(Size size, int bitsPerPixel) {
    // The buffer is shared, so a returned view holds good only until the next call. It grows when
    // too small and is not shrunk here.
    Block<>& buffer = workspace().displayBuffer;
    const std::int64_t stride = calcStride(size.width, bitsPerPixel);
    if (buffer.size() < stride * size.height && !buffer.resize(stride * size.height)) return {};
    return {buffer.data(), size.width, size.height, stride, bitsPerPixel};
}

// Fills four strips that do not overlap; the hole must lie within the area. For area (0, 0, 100,
// 80) and hole (20, 10, 60, 50), given as left, bottom, right, top, they are (0, 0, 100, 10), (0,
// 50, 100, 80), (0, 10, 20, 50) and (60, 10, 100, 50).
void fillAround(const Canvas& canvas, const Rect& area, const Rect& hole, Color color) {
    if (hole.empty()) return canvas.fill(area, color);
    canvas.fill({area.left, area.bottom, area.right, hole.bottom}, color);
    canvas.fill({area.left, hole.top, area.right, area.top}, color);
    canvas.fill({area.left, hole.bottom, hole.left, hole.top}, color);
    canvas.fill({hole.right, hole.bottom, area.right, hole.top}, color);
}

template <typename ToWindow>
std::vector<Polyline> polylines(const PointList& path, ToWindow toWindow) {
    std::vector<Polyline> lines(1);
    for (const Point point : path) {
        if (point == kSeparator) {
            lines.emplace_back();
        } else {
            lines.back().push_back(toWindow(point));
        }
    }
    // Neighbouring separators leave empty lines and a lone point makes no stroke, so both are
    // dropped.
    std::erase_if(lines, [](const Polyline& line) { return line.size() < 2; });
    return lines;
}

}  // namespace

void PictureWindow::paintPicture(const Rect& damaged) {
    // The part of the damage covered by the zoomed picture, in window coordinates.
    const Rect area = damaged.intersected(Rect::at(-scroll_, zoomedSize()));
    fillAround(canvas_, damaged, area, dialogBackground());

    const bool pictureShown = (displayBits & kPictureLayer) != 0 || !editable();
    // Cut to tenths: 1.04 gives 10 and is shown without the table, 1.2 gives 12 and uses it.
    const bool gammaShown = int(gamma_ * 10) != 10;
    const DisplayView view{
        .layers = {pictureShown ? BitmapDesc(picture) : BitmapDesc(),
                   displayBits & kMaskLayer ? BitmapDesc(mask) : BitmapDesc(), maskColor_, maskIntensity_},
        .kind = kind,
        .zoom = zoom,
        .gamma = gammaShown ? &gammaTable_ : nullptr};
    for (int bottom = area.bottom; bottom < area.top; bottom += kBandHeight) {
        // The last band may be lower: a height of 200 gives 64, 64, 64 and 8. The first is the
        // highest, so the buffer grows at most once per repaint.
        const Rect band{area.left, bottom, area.right, std::min(bottom + kBandHeight, area.top)};
        // Adding the scroll offset turns window coordinates into those of the zoomed picture.
        const Rect zoomed = band.moved(scroll_);
        const BitmapDesc buffer = displayBuffer(band.size(), displayBitsPerPixel(kind));
        if (!buffer || !renderDisplay(view, zoomed, buffer)) return;
        drawBitmap(canvas_, buffer, palette, band.corner(), zoomed.corner());
    }
}

void PictureWindow::paintThumbnail() const {
    const Canvas thumbnail = frame_.thumbnail();
    const Rect whole = Rect::at({}, thumbnail.size());
    const Rect inside = whole.grown(-1);
    thumbnail.drawBorder(whole, kBlack);
    // Only a 24-bit picture on a display that needs dithering takes the longer way: scaled into
    // the buffer, then drawn from there.
    if (kind != PicKind::Color24 || !displayNeedsDithering())
        return thumbnail.drawStretched(viewOf(picture, palette), inside, inside);

    const BitmapDesc buffer = displayBuffer(inside.size(), 24);
    if (buffer && scaleRect(picture, picture.bounds(), buffer, buffer.bounds()))
        drawBitmap(thumbnail, buffer, palette, inside.corner());
}

void PictureWindow::drawLasso() const {
    canvas_.setOverlay(Overlay::Lasso,
                       polylines(lasso.path(), [this](Point point) { return pixelCentreInWindow(point); }));
}

void PictureWindow::drawOutline(Point centre, const PointList& outline, Size shape) const {
    const double scale = double(zoom.up) / zoom.down;
    const auto start = [&](int at, int extent) {
        const double enlarged = zoom.up > 1 ? scale : 0;
        // At zoom 4:1 with the centre at 100, an extent of 5 starts at 104 - 10 = 94 and one of 4
        // at 102 - 8 = 94. At 1:1 or smaller nothing is added for the pixel's own size.
        return int(at + (extent % 2 != 0 ? enlarged : enlarged * 0.5)) - int(extent * scale * 0.5);
    };
    const Point at = pictureToWindow(centre);
    const Point corner{start(at.x, shape.width), start(at.y, shape.height)};
    // This also removes rubber bands, so a band that is to stay visible must be drawn after the
    // outline.
    eraseOutline();
    canvas_.setOverlay(Overlay::ToolOutline, polylines(outline, [&](Point point) {
                           return corner + Point{int(point.x * scale + 0.5), int(point.y * scale + 0.5)};
                       }));
}

void PictureWindow::drawRubberBand(Point from, Point to) {
    canvas_.setOverlay(Overlay::RubberBand, {{pixelCentreInWindow(from), pixelCentreInWindow(to)}});
    showsRubberBand_ = true;
}

// Goes through all windows, as the last outline may be in another one than the active. The lasso
// overlay stays.
void eraseOutline() {
    for (PictureWindow* window : workspace().windowList.all()) {
        window->canvas().setOverlay(Overlay::ToolOutline, {});
        window->canvas().setOverlay(Overlay::RubberBand, {});
        window->showsRubberBand_ = false;
    }
}

}  // namespace kv
