#pragma once

#include "window/tools/stroke.h"

namespace kv {

/// Paints between two picture points.
using LinePainter = std::function<void(Point from, Point to)>;

/// Shows a rubber band while a button is held, and paints along it at the release. While Alt is held, every
/// further press in the window begins another line. Each line is an undo action, but all share one stroke's
/// maximum. A line that is cut short is not painted.
void dragLines(Stroke& stroke, const LinePainter& paint);

}  // namespace kv
