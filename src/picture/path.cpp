#include "picture/path.h"

#include <cstdlib>
#include <span>

#include "picture/pixel_runs.h"

namespace kv {
namespace {

/// Blends one colour into pieces of a bitmap's rows.
class SpanPainter {
public:
    SpanPainter(const BitmapDesc& bitmap, Color color, const BitmapDesc& mask, int intensity)
        : bitmap_(bitmap),
          mask_(mask.isMaskFor(bitmap) ? mask : BitmapDesc{}),
          // Truncated, where the other fills round.
          weight_(intensity == 0 ? kFullWeight : int(std::clamp(intensity * 2.55, 1.0, 255.0))) {
        fillPixels(colors_.data(), kRunLength, bitmap.channels(), color);
    }

    /// Paints the columns `first` to `last` of a row that is inside the bitmap, as far as they are too.
    void paint(int y, int first, int last) const {
        first = std::max(first, 0);
        forEachRun(std::min(last, bitmap_.width - 1) - first + 1, [&](int offset, int count) {
            const int x = first + offset;
            WeightRun weights;
            weighRun(weight_, {.destination = mask_ ? mask_.pixel(x, y) : nullptr}, weights.data(), count);
            blendRun(bitmap_.pixel(x, y), colors_.data(), weights.data(), count, bitmap_.channels());
        });
    }

private:
    BitmapDesc bitmap_;
    BitmapDesc mask_;
    int weight_;
    PixelRun colors_;
};

/// The pixels of a Bresenham line, numbered from the lower end of its major axis. Each can be had without
/// walking there.
class Line {
public:
    Line(Point from, Point to) : steep_(std::abs(to.x - from.x) < std::abs(to.y - from.y)) {
        const Point first = majorFirst(from);
        const Point last = majorFirst(to);
        reversed_ = first.x > last.x;
        start_ = reversed_ ? last : first;
        const Point span = reversed_ ? first - last : last - first;
        major_ = span.x;
        minor_ = std::abs(span.y);
        minorStep_ = span.y < 0 ? -1 : 1;
    }

    int pixelCount() const { return int(major_) + 1; }
    /// True when pixel 0 is the end that was given last.
    bool isReversed() const { return reversed_; }

    Point pixel(int index) const {
        const int across = minor_ == 0 ? 0 : int((2 * minor_ * index + major_ - 1) / (2 * major_));
        return majorFirst(start_ + Point{index, across * minorStep_});
    }

    /// The first pixel inside a bitmap of this size, and the one behind the last.
    std::pair<int, int> visibleIn(Size size) const {
        const Point limit = majorFirst({size.width, size.height});
        const int entering = minorStep_ > 0 ? -start_.y : start_.y - (limit.y - 1);
        return {std::max(-start_.x, firstAcross(entering)),
                std::min(limit.x - start_.x, firstAcross(entering + limit.y))};
    }

private:
    Point majorFirst(Point point) const { return steep_ ? Point{point.y, point.x} : point; }

    /// The first pixel that is this far along the minor axis; `pixelCount` when none is.
    int firstAcross(int distance) const {
        if (distance <= 0) return 0;
        if (distance > minor_) return pixelCount();
        return int(major_ * (2 * distance - 1) / (2 * minor_)) + 1;
    }

    bool steep_;
    bool reversed_;
    Point start_;
    std::int64_t major_;
    std::int64_t minor_;
    int minorStep_;
};

/// A segment that crosses the rows above its lower end, up to and including its upper end.
struct Edge {
    Point lower;
    Point upper;

    int crossing(int y) const {
        if (lower.x == upper.x || y == upper.y) return upper.x;
        const double slope = double(upper.y - lower.y) / (upper.x - lower.x);
        return int(0.5 + (lower.x * slope + (y + 0.5) - lower.y) / slope);
    }
};

template <typename Body>
void forEachEdgeIn(const Rect& area, const PointList& path, Body&& body) {
    path.forEachSegment([&](Point from, Point to) {
        const Edge edge = from.y < to.y ? Edge{from, to} : Edge{to, from};
        if (from.y != to.y && edge.upper.y >= area.bottom && edge.lower.y + 1 < area.top) body(edge);
    });
}

/// Moves up the rows and keeps the edges that cross the current one.
class ActiveEdges {
public:
    explicit ActiveEdges(std::span<Edge> edges) : edges_(edges) {
        std::ranges::sort(edges_, {}, [](const Edge& edge) { return edge.lower.y; });
    }

    std::span<const Edge> advanceTo(int y) {
        while (waiting_ < edges_.size() && edges_[waiting_].lower.y < y) ++waiting_;
        for (std::size_t i = finished_; i < waiting_; ++i) {
            if (edges_[i].upper.y < y) std::swap(edges_[i], edges_[finished_++]);
        }
        return edges_.subspan(finished_, waiting_ - finished_);
    }

private:
    /// The finished edges, then the active ones, then from `waiting_` on those yet to begin.
    std::span<Edge> edges_;
    std::size_t finished_ = 0;
    std::size_t waiting_ = 0;
};

}  // namespace

void walkLine(Point from, Point to, const std::function<bool(Point)>& visit) {
    const Line line(from, to);
    const int count = line.pixelCount();
    for (int i = 0; i < count; ++i) {
        if (!visit(line.pixel(line.isReversed() ? count - 1 - i : i))) return;
    }
}

void drawPathWeighted(const PointList& path, const BitmapDesc& bitmap, Color color, const BitmapDesc& mask,
                      int intensity) {
    if (!bitmap.hasBytePixels()) return;
    const SpanPainter painter(bitmap, color, mask, intensity);
    path.forEachSegment([&](Point from, Point to) {
        const Line line(from, to);
        for (auto [i, end] = line.visibleIn(bitmap.size()); i < end; ++i) {
            const Point pixel = line.pixel(i);
            painter.paint(pixel.y, pixel.x, pixel.x);
        }
    });
}

bool fillPathWeighted(const PointList& path, const BitmapDesc& bitmap, Color color, const BitmapDesc& mask,
                      int intensity) {
    const Rect bounds = pathBounds(path);
    const Rect visible = bounds.intersected(bitmap.bounds());
    if (!bitmap.hasBytePixels() || visible.empty()) return true;

    int edgeCount = 0;
    forEachEdgeIn(visible, path, [&](const Edge&) { ++edgeCount; });
    if (edgeCount == 0) return true;
    const Block<Edge> edges(edgeCount, Init::Undefined);
    if (!edges) return false;
    const Block<int> crossings(edgeCount, Init::Undefined);
    if (!crossings) return false;
    forEachEdgeIn(visible, path, [next = edges.begin()](const Edge& edge) mutable { *next++ = edge; });

    ActiveEdges active({edges.begin(), edges.end()});
    const SpanPainter painter(bitmap, color, mask, intensity);
    for (int y = visible.bottom; y < visible.top; ++y) {
        int count = 0;
        for (const Edge& edge : active.advanceTo(y))
            crossings[count++] = std::clamp(edge.crossing(y), bounds.left, bounds.right - 1);
        std::sort(crossings.begin(), crossings.begin() + count);
        // An open path can leave a crossing over, which then pairs with itself.
        for (int i = 0; i < count; i += 2)
            painter.paint(y, crossings[i], crossings[std::min(i + 1, count - 1)]);
    }
    return true;
}

}  // namespace kv
