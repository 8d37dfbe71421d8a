/*
 * Compares floodRegion with a simple four-way flood that grows pixel by pixel from the seed.
 * plainFlood takes the rule for open pixels as a function, and boundsOf works out the rectangle
 * that floodRegion must return. Random pictures with masks test the region's shape, a colour
 * picture tests the instruction sets, and two-pixel pictures test whether one colour spreads to
 * another. The region bitmap passed in starts at 0 each time.
 */
#include "picture/flood_region.h"

#include "picture/color_model.h"
#include "support/bitmaps.h"
#include "support/instruction_sets.h"

namespace kv::test {
namespace {

// The seed is painted without asking isInside, so it belongs to the region even where the mask
// would bar it. It must lie inside size.
Bitmap plainFlood(Size size, Point seed, const std::function<bool(Point)>& isInside) {
    Bitmap region = Bitmap::filled(size, 0);
    *region.pixel(seed.x, seed.y) = 255;
    for (std::vector<Point> waiting{seed}; !waiting.empty();) {
        const Point point = waiting.back();
        waiting.pop_back();
        for (const Point step : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Point next = point + step;
            // The bounds check comes first because the reads after it need a valid position.
            // Painted pixels are skipped and painting comes before the push, so a pixel enters the
            // list once and the loop ends.
            if (!region.bounds().contains(next) || *region.pixel(next.x, next.y) || !isInside(next)) continue;
            *region.pixel(next.x, next.y) = 255;
            waiting.push_back(next);
        }
    }
    return region;
}

Rect boundsOf(const BitmapDesc& region) {
    // A region without painted pixels returns this default rectangle unchanged.
    Rect bounds;
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            if (*region.pixel(x, y)) bounds = bounds.united(Rect::at({x, y}, {1, 1}));
        }
    }
    return bounds;
}

TEST(FloodRegion, FindsWhatAPlainFloodFindsInAMazeOfNoise) {
    for (const Size size : {Size{1, 1}, {1, 40}, {64, 30}, {65, 30}, {333, 90}}) {
        for (unsigned round = 0; round < 12; ++round) {
            const Bitmap source = randomBitmap(size.width, size.height, 8, round);
            const Bitmap mask = randomBitmap(size.width, size.height, 8, round + 100);
            const Point seed{int(round * 63 % size.width), int(round * 7 % size.height)};
            *source.pixel(seed.x, seed.y) = 0;
            // Around three fifths of the pixels are open, which gives the most ragged regions.
            const FloodLimits limits{.tolerance = 60 + int(round) * 3, .mask = mask, .maskThreshold = 30};
            // The seed pixel was set to 0, so a pixel's value is also its distance from the seed.
            const Bitmap expected = plainFlood(size, seed, [&](Point point) {
                return *source.pixel(point.x, point.y) <= int(limits.tolerance * 2.55) &&
                       *mask.pixel(point.x, point.y) >= limits.maskThreshold;
            });

            const Bitmap region = Bitmap::filled(size, 0);
            EXPECT_EQ(floodRegion(source, seed, limits, region), boundsOf(expected));
            EXPECT_TRUE(samePixels(region, expected)) << "width " << size.width << ", round " << round;
        }
    }
}

TEST(FloodRegion, EveryInstructionSetFindsTheSameColours) {
    constexpr Point kSeed{70, 20};
    const Bitmap source = randomBitmap(64 + 64 + 53, 40, 24);
    // The bytes are blue 130, green 110 and red 150, the order in which a 24-bit pixel is stored.
    std::ranges::copy(std::array{130, 110, 150}, source.pixel(kSeed.x, kSeed.y));
    const Bitmap expected = plainFlood(source.size(), kSeed, [&](Point point) {
        const Color color = colorAt(source, point.x, point.y);
        // The channel furthest from the seed decides. The limit comes from the tolerance used
        // below: 47 * 2.55 = 119.85, cut to 119.
        return std::max({std::abs(color.blue - 130), std::abs(color.green - 110),
                         std::abs(color.red - 150)}) <= 119;
    });
    // Checks the test's own picture: the region must touch all four edges, or the comparison below
    // would leave part of the width untried.
    ASSERT_EQ(boundsOf(expected), source.bounds());
    onEveryTarget([&] {
        const Bitmap region = Bitmap::filled(source.size(), 0);
        floodRegion(source, kSeed, {.tolerance = 47}, region);
        EXPECT_TRUE(samePixels(region, expected));
    });
}

Color withHue(double hue) {
    // Value 255 instead of 1 brings the channels out on the byte scale. Cutting them to whole
    // bytes can shift the hue slightly.
    const Rgb color = hsvToRgb({hue, 1, 255});
    return Color::rgb(int(color.red), int(color.green), int(color.blue));
}

TEST(FloodRegion, ComparesTheChosenChannelsWithTheSeed) {
    constexpr Color kBrown = Color::rgb(100, 50, 50);
    const auto hsv = [](int tolerance, int channels) {
        return FloodLimits{.tolerance = tolerance, .mode = ColorMode::Hsv, .channels = channels};
    };
    // Tolerance is a percentage: 100 reaches a difference of 254 but not 255, and 50 reaches 127.
    // For hue, 10 means 36 degrees the short way round, so 10 and 335 match at 35 apart while 10
    // and 333 do not at 37. Two grays match in hue, but a gray and a colour stay apart until
    // tolerance 50. From brown's saturation of 0.5, tolerance 10 accepts 0.59 and refuses 0.61.
    const std::tuple<FloodLimits, Color, Color, bool> cases[] = {
        {{.tolerance = 100}, kBlack, Color::gray(254), true},
        {{.tolerance = 100}, kBlack, kWhite, false},
        {{.tolerance = 50}, kWhite, Color::gray(128), true},
        {{.tolerance = 50}, kWhite, Color::rgb(255, 127, 255), false},
        {{.channels = kGreenChannel | kBlueChannel}, kBrown, Color::rgb(0, 50, 50), true},
        {{.channels = kRedChannel | kGreenChannel}, kBrown, Color::rgb(100, 50, 0), true},
        {{.channels = kRedChannel}, kBrown, Color::rgb(101, 50, 50), false},
        {hsv(10, kHsvChannels), withHue(10), withHue(335), true},
        {hsv(10, kHsvChannels), withHue(10), withHue(333), false},
        {hsv(10, kHsvChannels), withHue(10), withHue(47), false},
        {hsv(10, kHsvChannels), withHue(350), withHue(25), true},
        {hsv(10, kHsvChannels), withHue(350), withHue(27), false},
        {hsv(49, kHueChannel), kWhite, kBlack, true},
        {hsv(49, kHueChannel), kWhite, Color::rgb(255, 254, 254), false},
        {hsv(49, kHueChannel), withHue(0), kWhite, false},
        {hsv(50, kHueChannel), withHue(0), kWhite, true},
        {hsv(10, kSaturationChannel), kBrown, Color::rgb(82, 200, 150), true},
        {hsv(10, kSaturationChannel), kBrown, Color::rgb(100, 39, 50), false},
        {hsv(10, kValueChannel), kBrown, Color::rgb(0, 0, 125), true},
        {hsv(10, kValueChannel), kBrown, Color::rgb(126, 63, 63), false},
    };
    for (const auto& each : cases) {
        const auto& [limits, seed, neighbour, spreads] = each;
        const Color colors[] = {seed, neighbour};
        const Bitmap source = paintedBitmap({2, 1}, 24, [&](int x, int) { return colors[x]; });
        // The returned width tells the outcome: 2 when the flood reached the neighbour, 1 for the
        // seed alone.
        EXPECT_EQ(floodRegion(source, {}, limits, Bitmap::filled({2, 1}, 0)).width(), spreads ? 2 : 1)
            << "case " << &each - cases;
    }
}

}  // namespace
}  // namespace kv::test
