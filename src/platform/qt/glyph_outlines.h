#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainterPath>

#include "platform/text_drawing.h"

namespace kv::qt {

/// The outline of each glyph of the run, at the origin as `QRawFont::pathForGlyph` gives it.
///
/// They come from a face of the editor's own, made once from the font's outline tables and set to the
/// instance of a variable font that Qt chose. The glyphs of each run are hinted on a new size of that face,
/// so that the same run always gives the same outlines, whatever was drawn before. A face that Qt shares
/// keeps what the hinting of earlier glyphs left behind. Fonts that are not made of tables, such as Type 1
/// or bitmap fonts, give their outlines from the shared face.
QList<QPainterPath> glyphOutlines(const QGlyphRun& run);

/// A line laid out as the text tool sets it: its glyph runs, and how far its baseline lies below its top.
struct LaidOutLine {
    QList<QGlyphRun> runs;
    qreal ascent = 0;
};
LaidOutLine layOut(const TextLine& line);

}  // namespace kv::qt
