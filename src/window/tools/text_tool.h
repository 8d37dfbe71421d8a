#pragma once

#include "picture/text_shape.h"
#include "platform/text_drawing.h"
#include "window/tools/dab.h"

namespace kv {

/// The line of text that the two text tools put into a picture. The first one is rendered when it is first
/// needed, so that starting the program costs no font work.
///
/// Painting and stamping save undo into the window's current action, mark the layer as modified and repaint
/// it; see `applyDab`.
class TextTool {
public:
    TextTool();

    /// Renders a new text, whose stamp is black. When memory runs out, the old one stays.
    void rebuildText(const TextLine& line, Antialias antialias);
    const TextLine& line() const { return line_; }
    Antialias antialias() const { return antialias_; }
    void setOpacity(int percent) { opacity_ = kOpacityRange.clamp(percent); }
    int opacity() const { return opacity_; }

    /// Takes the pixels that `stampAt` stamps.
    void fillFrom(const PictureWindow& window, Point point) { takePixels(window, point, stamp().image); }
    void stampAt(PictureWindow& window, Point point);
    void paintAt(PictureWindow& window, Point point, Color color);

    Size size() { return stamp().shape.size(); }
    const PointList& outline() { return stamp().outline; }

private:
    const Stamp& stamp();

    TextLine line_;
    Antialias antialias_ = Antialias::On;
    int opacity_ = kOpacityRange.high;
    std::optional<Stamp> stamp_;
};

}  // namespace kv
