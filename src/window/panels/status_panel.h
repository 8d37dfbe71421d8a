#pragma once

#include "ui/dialog.h"

namespace kv {

class PictureWindow;

/// The line along the bottom of the main window. All positions are in picture pixels.
class StatusPanel : public Dialog {
public:
    StatusPanel();

    /// The point with its colour and mask value. Both leave the line empty for a point outside the picture.
    void showPixelStatus(const PictureWindow& picture, Point point) const;
    void showLineStatus(const PictureWindow& picture, Point start, Point point) const;
    /// Both corners belong to the rectangle.
    void showCornersStatus(Point lowerLeft, Point upperRight) const;
    void showCircleStatus(Point centre, int radius) const;
    void clear() const;

private:
    void showWithPixel(const std::string& position, const PictureWindow& picture, Point point) const;
};

}  // namespace kv
