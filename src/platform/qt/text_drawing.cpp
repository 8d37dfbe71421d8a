#include "platform/text_drawing.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include "platform/qt/convert.h"

namespace kv {
namespace {

/// The tables that make the outlines of glyphs, in the order of their tags.
constexpr const char* kOutlineTables[] = {"CFF ", "CFF2", "avar", "cvar", "cvt ", "fpgm", "fvar", "glyf",
                                          "gvar", "head", "hhea", "hmtx", "loca", "maxp", "prep"};

template <typename Number>
void appendBigEndian(QByteArray& bytes, Number number) {
    const Number big = qToBigEndian(number);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

/// A font file with those tables of `font` that make its outlines. Empty for a font that is not made of
/// tables.
QByteArray outlineFontOf(const QRawFont& font) {
    QList<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : kOutlineTables) {
        if (QByteArray table = font.fontTable(tag); !table.isEmpty()) tables.append({tag, std::move(table)});
    }
    if (tables.isEmpty()) return {};

    constexpr quint32 kTrueTypeOutlines = 0x00010000;
    constexpr quint32 kCompactOutlines = 0x4F54544F;
    constexpr quint32 kRecordBytes = 16;
    const auto count = quint16(tables.size());
    quint16 searched = 1;
    quint16 halvings = 0;
    for (; searched * 2 <= count; searched *= 2) ++halvings;

    QByteArray file;
    // The compact tables are the only ones whose tags begin with a capital.
    appendBigEndian(file, tables.front().first[0] == 'C' ? kCompactOutlines : kTrueTypeOutlines);
    appendBigEndian(file, count);
    appendBigEndian(file, quint16(searched * kRecordBytes));
    appendBigEndian(file, halvings);
    appendBigEndian(file, quint16((count - searched) * kRecordBytes));
    quint32 offset = 12 + count * kRecordBytes;
    for (const auto& [tag, table] : tables) {
        file.append(tag, 4);
        appendBigEndian(file, quint32{0});
        appendBigEndian(file, offset);
        appendBigEndian(file, quint32(table.size()));
        offset += (table.size() + 3) & ~3;
    }
    for (const auto& [tag, table] : tables) file.append(table).append((4 - table.size() % 4) % 4, '\0');
    return file;
}

/// With y upward, so that it is drawn into bottom-up rows as it is.
QPainterPath outlineOf(const TextLine& line) {
    QFont font = qt::toQt(line.font);
    font.setPixelSize(font.pointSize());
    // Else the desktop's hinting would round the advances.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(qt::toQt(line.text), font);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();

    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    // The outlines are hinted, and a face that Qt shares keeps what the hinting of earlier glyphs left
    // behind, which moves the points of the next ones. A face of the line's own starts alike every time.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont shared = run.rawFont();
        const QByteArray file = outlineFontOf(shared);
        const QRawFont own = file.isEmpty() ? shared : QRawFont(file, shared.pixelSize());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(own.pathForGlyph(glyphs[i]).translated(positions[i] - QPointF(0, laid.ascent())));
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
