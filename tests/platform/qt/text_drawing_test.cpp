/*
 * Compares the text that drawTextInto makes from outlines with the same text drawn by QPainter.
 * Both go into 8-bit gray images, and inkOf reduces each to the extent and number of its bright
 * pixels. Positions are not compared, so the two may place the text differently.
 */
#include "platform/text_drawing.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

struct Ink {
    Size extent;
    int pixels = 0;
};

/// Of the pixels of at least half the level.
Ink inkOf(const QImage& image) {
    Rect bounds;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 128) continue;
            // Right and top edges are exclusive, so a single pixel has an extent of 1 by 1.
            bounds = bounds.united({x, y, x + 1, y + 1});
            ++pixels;
        }
    }
    return {{bounds.width(), bounds.height()}, pixels};
}

Ink inkOfOutlines(const TextLine& line) {
    const Size room = roomForText(line);
    QImage image(room.width, room.height, QImage::Format_Grayscale8);
    // A new QImage has undefined pixels, and leftovers would count as ink.
    image.fill(0);
    // The stride is passed along because QImage pads its rows to multiples of four bytes.
    drawTextInto(line, image.bits(), image.bytesPerLine());
    return inkOf(image);
}

Ink inkAsQtDrawsIt(const TextLine& line, const QString& family, const QString& style) {
    QFont font = QFontDatabase::font(family, style, line.font.size);
    font.setPixelSize(line.font.size);
    // Hinting would fit the glyphs to the pixel grid and change their extent and weight.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Leaves one font size of width for each byte of text and two of height: 1000 by 200 for ten
    // letters at 100, with the baseline at 150.
    QImage image(line.font.size * int(line.text.size()), 2 * line.font.size, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(line.font.size / 2, 1.5 * line.font.size), QString::fromStdString(line.text));
    return inkOf(image);
}

// The italic instances of that font are upright in their outlines, and Qt slants them itself, which the
// text's outlines leave out.
TEST(TextOutlines, HaveTheWeightOfAVariableFontThatQtDraws) {
    Editor editor;
    ASSERT_TRUE(QFontDatabase::styles("Inter").contains("Bold")) << "the test needs the variable Inter";
    std::vector<int> pixels;
    for (const char* style : {"Regular", "Bold", "Black"}) {
        const TextLine line{.text = "Kestrovane", .font = {std::string("Inter ") + style, 100}};
        const Ink ours = inkOfOutlines(line);
        const Ink qts = inkAsQtDrawsIt(line, "Inter", style);
        EXPECT_NEAR(ours.extent.width, qts.extent.width, 2) << style;
        EXPECT_NEAR(ours.extent.height, qts.extent.height, 2) << style;
        EXPECT_NEAR(ours.pixels, qts.pixels, qts.pixels / 50) << style;
        pixels.push_back(ours.pixels);
    }
    // Agreement with Qt would also hold if both drew every style in one weight, so the weights
    // must differ clearly: over 8000 regular pixels bold needs more than 10000, and over 10000
    // bold ones black needs more than 11250.
    EXPECT_GT(pixels[1], pixels[0] * 5 / 4) << "bold is no bolder";
    EXPECT_GT(pixels[2], pixels[1] * 9 / 8) << "black is no blacker";
}

}  // namespace
}  // namespace kv
