#include "platform/text_drawing.h"

#include <QPainter>
#include <QTextLayout>

#include "platform/qt/convert.h"
#include "platform/qt/glyph_outlines.h"

namespace kv {

qt::LaidOutLine qt::layOut(const TextLine& line) {
    QFont font = toQt(line.font);
    font.setPixelSize(font.pointSize());
    // Else the desktop's hinting would round the advances.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(toQt(line.text), font);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    return {layout.glyphRuns(), laid.ascent()};
}

namespace {

/// With y upward, so that it is drawn into bottom-up rows as it is.
QPainterPath outlineOf(const TextLine& line) {
    const qt::LaidOutLine laid = qt::layOut(line);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : laid.runs) {
        const QList<QPainterPath> glyphs = qt::glyphOutlines(run);
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(glyphs[i].translated(positions[i] - QPointF(0, laid.ascent)));
    }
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
