/*
 * Formats positions, sizes and pixel values into one text control. The pixel and line forms build
 * their position text first and pass it to showWithPixel, which appends colour and mask; the other
 * forms write the control directly.
 */
#include "window/panels/status_panel.h"

#include "config/text.h"
#include "picture/raster.h"
#include "window/picture_window.h"

namespace kv {
namespace {

enum Control { kPanel = 500, kText = 502 };
constexpr ControlKeyEntry kControls[] = {{kPanel, ""}};

}  // namespace

StatusPanel::StatusPanel() : Dialog(kControls) {
    loadWindow(DialogWindow::Kind::Embedded, kPlain);
}

void StatusPanel::showPixelStatus(const PictureWindow& picture, Point point) const {
    showWithPixel(format("X:%04d Y:%04d", point.x, point.y), picture, point);
}

// Colour and mask are those of the end point, not of the start.
void StatusPanel::showLineStatus(const PictureWindow& picture, Point start, Point point) const {
    showWithPixel(format("X1:%04d Y1:%04d X2:%04d Y2:%04d", start.x, start.y, point.x, point.y), picture,
                  point);
}

void StatusPanel::showCornersStatus(Point lowerLeft, Point upperRight) const {
    // The difference leaves out one column and one row, hence the + 1 below: corners (10, 20) and
    // (14, 22) give W:0005 H:0003.
    const Point span = upperRight - lowerLeft;
    setItemText(kText,
                format("X:%04d Y:%04d W:%04d H:%04d", lowerLeft.x, lowerLeft.y, span.x + 1, span.y + 1));
}

void StatusPanel::showCircleStatus(Point centre, int radius) const {
    setItemText(kText, format("X:%04d Y:%04d R:%04d", centre.x, centre.y, radius));
}

void StatusPanel::clear() const {
    setItemText(kText, "");
}

void StatusPanel::showWithPixel(const std::string& position, const PictureWindow& picture,
                                Point point) const {
    const std::optional<Color> color = readPixel(picture.picture, point);
    // Must come before the mask is read, because the mask is addressed with the same coordinates
    // and relies on this check.
    if (!color) return clear();
    // A picture without a mask reports the value of an unprotected pixel.
    const int mask = picture.mask ? *picture.mask.pixel(point.x, point.y) : kUnprotected;
    setItemText(kText, position + format(" R:%03d G:%03d B:%03d   M:%03d", color->red, color->green,
                                         color->blue, mask));
}

}  // namespace kv
