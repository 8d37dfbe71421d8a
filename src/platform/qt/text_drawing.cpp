#include "platform/text_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/qt/convert.h"

namespace kv {
namespace {

/// With y upward, so that it is drawn into bottom-up rows as it is.
QPainterPath outlineOf(const TextLine& line) {
    QFont font = qt::toQt(line.font);
    font.setPixelSize(font.pointSize());
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, qt::toQt(line.text));
    return QTransform().rotate(line.degrees).scale(1, -1).map(outline);
}

QRect roomAround(const QPainterPath& outline) {
    return outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

Size roomForText(const TextLine& line) {
    const QRect room = roomAround(outlineOf(line));
    return {room.width(), room.height()};
}

void drawTextInto(const TextLine& line, std::uint8_t* bits, std::int64_t bytesPerRow) {
    // Drawn as text, large letters would get gray edges whatever the font asks for.
    const QPainterPath outline = outlineOf(line);
    const QRect room = roomAround(outline);
    QImage image(bits, room.width(), room.height(), bytesPerRow, QImage::Format_Grayscale8);
    QPainter painter(&image);
    painter.translate(-room.topLeft());
    painter.fillPath(outline, Qt::white);
}

}  // namespace kv
