#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/desktop.h"
#include "platform/qt/glyph_outlines.h"
#include "platform/text_drawing.h"

namespace kv::bench {
namespace {

/// The first text with antialiasing, which draws it at twice its size.
const TextLine kLine{.text = "Kestrovane", .font = {"DejaVu Sans", 48}};

void startDesktop() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static Desktop desktop;
}

/// One of the two calls that a text's shape takes.
void textOutline(benchmark::State& state) {
    startDesktop();
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(roomForText(kLine));
}
BENCHMARK(textOutline)->Name("text_outline")->Unit(benchmark::kMillisecond);

/// The same call with the outlines from the face that Qt shares with everything that it draws, as a
/// measure of what the editor's own faces cost.
void textOutlineSharedFace(benchmark::State& state) {
    startDesktop();
    for ([[maybe_unused]] auto run : state) {
        const qt::LaidOutLine laid = qt::layOut(kLine);
        QPainterPath outline;
        for (const QGlyphRun& glyphs : laid.runs) {
            const QRawFont shared = glyphs.rawFont();
            const QList<quint32> indexes = glyphs.glyphIndexes();
            const QList<QPointF> positions = glyphs.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                outline.addPath(
                    shared.pathForGlyph(indexes[i]).translated(positions[i] - QPointF(0, laid.ascent)));
        }
        benchmark::DoNotOptimize(QTransform().rotate(kLine.degrees).scale(1, -1).map(outline).boundingRect());
    }
}
BENCHMARK(textOutlineSharedFace)->Name("text_outline_shared_face")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
