/*
 * Renders a line of text into a stamp of shape, image and outline, and dabs that stamp onto a
 * picture with its own image or with one colour. Drawing, shaping and tracing follow one another,
 * and a failure in one of them reaches `rebuildText` as nothing, which leaves the earlier stamp in
 * place. The stamp is built at its first use and kept until the next `rebuildText`.
 */
#include "window/tools/text_tool.h"

#include "picture/outline.h"
#include "ui/message_box.h"

namespace kv {
namespace {

constexpr const char* kFirstText = "Kestrovane";
constexpr int kFirstSize = 24;

/// Empty, and the user has been told, when there is no room for the text.
Bitmap drawnText(const TextLine& line) {
    const Size room = roomForText(line);
    if (std::max(room.width, room.height) > kMaxPictureSide) {
        showOutOfMemory();
        return {};
    }
    Bitmap drawn = Bitmap::filled(room, 0);
    if (drawn) drawTextInto(line, drawn.bits, drawn.bytesPerRow);
    return drawn;
}

std::optional<Bitmap> shapeOfLine(TextLine line, Antialias antialias) {
    // A font size of 24 is drawn at 48 here. `line` is a copy, so the caller's size stays 24.
    if (antialias == Antialias::On) line.font.size *= 2;
    const Bitmap drawn = drawnText(line);
    return drawn ? shapeOfText(drawn, antialias) : std::nullopt;
}

/// Nothing when memory runs out.
std::optional<Stamp> renderText(const TextLine& line, Antialias antialias) {
    std::optional<Bitmap> shape = shapeOfLine(line, antialias);
    if (!shape) return std::nullopt;
    // An empty shape is not a failure: the empty stamp made here replaces the old one, whereas
    // nothing would keep it.
    if (!*shape) return Stamp();
    Bitmap image = Bitmap::create(shape->width, shape->height, 24);
    if (!image) return std::nullopt;
    std::optional<PointList> outline = traceOutlines(*shape);
    if (!outline) return std::nullopt;
    return Stamp{std::move(*shape), std::move(image), std::move(*outline)};
}

}  // namespace

TextTool::TextTool() : line_{.text = kFirstText, .font = {desktopFontFace(), kFirstSize}} {}

void TextTool::rebuildText(const TextLine& line, Antialias antialias) {
    line_ = line;
    antialias_ = antialias;
    // A first text that fails is not tried again at every move of the mouse.
    if (!stamp_) stamp_.emplace();
    if (std::optional<Stamp> rendered = renderText(line_, antialias_)) stamp_ = std::move(rendered);
}

const Stamp& TextTool::stamp() {
    if (!stamp_) rebuildText(line_, antialias_);
    return *stamp_;
}

void TextTool::stampAt(PictureWindow& window, Point point) {
    applyDab(window, {.shape = stamp().shape, .ink = stamp().image, .opacity = opacity_}, point);
}

void TextTool::paintAt(PictureWindow& window, Point point, Color color) {
    applyDab(window, {.shape = stamp().shape, .ink = color, .opacity = opacity_}, point);
}

}  // namespace kv
