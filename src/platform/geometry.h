#pragma once

#include <algorithm>
#include <cstdint>

namespace kv {

/// A position in a picture or a window. The origin is the lower left corner; y grows upward.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// Left and bottom are inside, right and top outside.
struct Rect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return top - bottom; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point corner() const { return {left, bottom}; }
    constexpr bool empty() const { return right <= left || top <= bottom; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= bottom && p.y < top;
    }

    constexpr Rect moved(Point by) const { return {left + by.x, bottom + by.y, right + by.x, top + by.y}; }
    constexpr Rect grown(int by) const { return {left - by, bottom - by, right + by, top + by}; }

    /// All zero when the two do not overlap.
    constexpr Rect intersected(const Rect& other) const {
        const Rect both{std::max(left, other.left), std::max(bottom, other.bottom),
                        std::min(right, other.right), std::min(top, other.top)};
        return both.empty() ? Rect{} : both;
    }

    /// The smallest rectangle around both; an empty one does not count.
    constexpr Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The pixels of a picture that show inside `clip` when the picture is stretched to `target`.
constexpr Rect visibleSource(Size picture, const Rect& target, const Rect& clip) {
    const Rect shown = target.intersected(clip).moved(-target.corner());
    if (shown.empty()) return {};
    const auto down = [](std::int64_t at, int source, int stretched) { return int(at * source / stretched); };
    const auto up = [](std::int64_t at, int source, int stretched) {
        return int((at * source + stretched - 1) / stretched);
    };
    return {down(shown.left, picture.width, target.width()),
            down(shown.bottom, picture.height, target.height()),
            up(shown.right, picture.width, target.width()), up(shown.top, picture.height, target.height())};
}

/// A colour. In memory it reads blue, green, red, 0: the order of a 24-bit pixel and of a palette entry.
struct Color {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t unused = 0;

    static constexpr Color rgb(int red, int green, int blue) {
        return {std::uint8_t(blue), std::uint8_t(green), std::uint8_t(red)};
    }
    static constexpr Color gray(int level) { return rgb(level, level, level); }

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kBlack = Color::gray(0);
constexpr Color kWhite = Color::gray(255);

}  // namespace kv
