#pragma once

#include <functional>

#include "io/print/preview_drag.h"

namespace kv {

/// A small page with the picture's rectangle on it, which the user moves and resizes with the mouse.
class PrintPreview {
public:
    /// Picture and layout must outlive the preview. `dragged` is called whenever it has changed the layout.
    PrintPreview(const Window& placeholder, int id, const PictureContent& content, PrintLayout& layout,
                 std::function<void()> dragged);
    ~PrintPreview();
    PrintPreview(const PrintPreview&) = delete;
    PrintPreview& operator=(const PrintPreview&) = delete;

    struct Appearance {
        /// Else a blue box stands for it.
        bool showPicture = false;
        double gamma = 1;
    };
    /// Also shows the layout as it is now.
    void show(const Appearance& appearance);

private:
    PreviewGeometry geometry() const;
    void onButtonDown(const ButtonDown& press);
    void onMouseMove(const MouseMove& move);
    void endDrag();
    void paint() const;
    void drawPreviewPicture(const Rect& rect, const Rect& clip) const;

    Canvas canvas_;
    const PictureContent& content_;
    PrintLayout& layout_;
    std::function<void()> dragged_;
    Appearance appearance_;
    std::optional<PreviewDrag> drag_;
};

}  // namespace kv
