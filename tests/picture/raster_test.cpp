/*
 * Compares masked blits and fills with reference functions that compute one weight and blend one
 * pixel at a time. A scene number selects depths and optional layers, and each scene holds a
 * second copy of the layers that an operation changes: the tested call works on one, the reference
 * on the other, and both must end up equal. Further tests pin down clipping, layers of the wrong
 * size, refused depths and the simple fill, with results worked out by hand.
 */
#include "picture/raster.h"

#include <climits>

#include "picture/color_model.h"
#include "picture/pixel_runs.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::randomBitmap;
using test::samePixels;

// Rows are longer than one run, so work that is split into runs must also handle the remainder.
constexpr Size kSize{kRunLength + 43, 3};
constexpr Color kOrange = Color::rgb(240, 130, 20);

Bitmap noise(int depth, unsigned seed) {
    return randomBitmap(kSize.width, kSize.height, depth, seed);
}

template <typename Body>
void forEachPoint(const Rect& rect, Body body) {
    for (int y = rect.bottom; y < rect.top; ++y) {
        for (int x = rect.left; x < rect.right; ++x) body(Point{x, y});
    }
}

/// The stroke rule with each kind of mask spelled out; -1 stands for a mask that is not there.
int plainStrokeWeight(int d, int s, std::uint8_t& a, double x) {
    // The test d > 0 passes over both a missing mask and a mask of 0; the latter would make x
    // zero, and x is a divisor below.
    if (d > 0) x = x * d / 255;
    const double b = int(a * 100 * x * 0.01 + 0.5) / 255.0;
    if (a == 255) return 0;
    // With one mask missing, its -1 loses to the other value, so the maximum picks the mask that
    // is there.
    double f = d >= 0 && s >= 0 ? s * d / 65025.0 : std::max(d, s) / 255.0;
    // The weight is cut so that old and new paint together just reach x: with b = 0.2 and x = 0.6,
    // f becomes 0.4 / 0.8 = 0.5.
    if ((1 - f) * b + f > x) f = b == 1 ? 0 : (x - b) / (1 - b);
    a = std::uint8_t(std::min(255.0, ((1 - f) * b + f) * 255.2 / x + 0.5));
    return int(f * 255);
}

int plainWeight(const BitmapDesc& shape, Point from, const Weighting& weighting, Point to) {
    const int d = weighting.mask ? *weighting.mask.pixel(to.x, to.y) : -1;
    const int s = shape ? *shape.pixel(from.x, from.y) : -1;
    const int weight = int(weighting.intensity * 2.55 + 0.5);
    // Without a shape and a mask the intensity applies directly, and the coverage is neither read
    // nor changed.
    if (d < 0 && s < 0) return weight;
    // In a stroke the intensity is the ceiling that coverage builds up to, not a factor on each
    // dab.
    if (weighting.coverage)
        return plainStrokeWeight(d, s, *weighting.coverage.pixel(to.x, to.y), weighting.intensity / 100.0);
    return d >= 0 && s >= 0 ? weight * d * s / 65025 : weight * std::max(d, s) / 255;
}

void plainBlend(const BitmapDesc& destination, Point to, Color color, int weight, int keepHsv) {
    std::uint8_t* pixel = destination.pixel(to.x, to.y);
    if (destination.channels() == 1) {
        // An 8-bit destination gets the mean of the three channels, divided together with the
        // blend so that the value is cut to an integer just once.
        const double sum = color.blue + color.green + color.red;
        *pixel = std::uint8_t((sum * weight / 3 + *pixel * (255 - weight)) / 255);
        return;
    }
    if (keepHsv != 0) {
        // The kept components come from the pixel before blending. The mixed colour is then
        // blended with the ordinary weight, so a partial weight still moves the pixel gradually.
        const HsvInt old = rgbToHsvInt(colorAt(destination, to.x, to.y));
        HsvInt mix = rgbToHsvInt(color);
        if (keepHsv & kKeepHue) mix.hue = old.hue;
        if (keepHsv & kKeepSaturation) mix.saturation = old.saturation;
        if (keepHsv & kKeepValue) mix.value = old.value;
        color = hsvToRgbInt(mix);
    }
    for (const int given : {color.blue, color.green, color.red}) {
        *pixel = (given * weight + *pixel * (255 - weight)) / 255;
        ++pixel;
    }
}

/// One combination of depths and optional layers, with a second copy of all that an operation changes.
struct Scene {
    // Seven bits of n switch the options, which makes 2^7 combinations.
    static constexpr int kCount = 128;

    explicit Scene(int n)
        : source(noise(n & 1 ? 24 : 8, 1)),
          destination(noise(n & 2 ? 24 : 8, 2)),
          shape(n & 4 ? noise(8, 3) : Bitmap()),
          mask(n & 8 ? noise(8, 4) : Bitmap()),
          coverage(n & 16 ? noise(8, 5) : Bitmap()),
          weighting{mask, coverage, n & 32 ? 100 : 1 + n % 99, n & 64 ? 1 + n % 7 : 0} {
        // The copied weighting still refers to the coverage that the tested call changes, so the
        // reference has to be pointed at its own copy.
        plain.coverage = expectedCoverage;
    }

    void expectSameResult() const {
        EXPECT_TRUE(samePixels(destination, expected));
        EXPECT_TRUE(samePixels(coverage, expectedCoverage));
    }

    // Members are initialised in this order: the weighting refers to layers that must already
    // exist, and the expected bitmaps clone them before any operation runs.
    Bitmap source, destination, shape, mask, coverage;
    Weighting weighting;
    Bitmap expected = destination.clone();
    Bitmap expectedCoverage = coverage.clone();
    Weighting plain = weighting;
};

// The area is still 35 pixels wider than a run. It starts at another column and row than the
// source origin, so mixing up the two positions changes the result.
constexpr Rect kArea{3, 1, kSize.width - 5, 3};
constexpr Point kOrigin{6, 0};

TEST(Raster, BlittingFollowsThePlainRulesWithEveryCombinationOfLayers) {
    for (int n = 0; n < Scene::kCount; ++n) {
        SCOPED_TRACE(n);
        const Scene scene(n);
        ASSERT_TRUE(blitMasked(scene.source, scene.shape, Rect::at(kOrigin, kArea.size()), scene.destination,
                               kArea.corner(), scene.weighting));
        forEachPoint(kArea, [&](Point to) {
            const Point from = to - kArea.corner() + kOrigin;
            const int weight =
                scene.shape || scene.mask ? plainWeight(scene.shape, from, scene.plain, to) : 255;
            plainBlend(scene.expected, to, colorAt(scene.source, from.x, from.y), weight,
                       scene.source.channels() == 3 ? scene.plain.keepHsv : 0);
        });
        scene.expectSameResult();
    }
}

TEST(Raster, FillingFollowsThePlainRulesWithEveryCombinationOfLayers) {
    // Bit 0 selects the source depth, which a fill does not use, so odd scenes are left out.
    for (int n = 0; n < Scene::kCount; n += 2) {
        SCOPED_TRACE(n);
        const Scene scene(n);
        ASSERT_TRUE(fillMasked(kOrange, {scene.shape, kOrigin}, scene.destination, kArea, scene.weighting));
        // For an 8-bit destination the colour is turned into its gray value first; the mean that
        // the reference takes of three equal channels then changes nothing.
        const Color color = scene.destination.channels() == 1 ? Color::gray(grayValue(kOrange)) : kOrange;
        forEachPoint(kArea, [&](Point to) {
            const int weight = plainWeight(scene.shape, to - kArea.corner() + kOrigin, scene.plain, to);
            plainBlend(scene.expected, to, color, weight, scene.plain.keepHsv);
        });
        scene.expectSameResult();
    }
}

TEST(Raster, BothRectanglesAreClippedToTheirLayers) {
    struct Case {
        Rect from;
        Point to;
        Rect reached;
    };
    // In the second case, clipping the source corner from {-2, -1} to {0, 0} moves the target from
    // {1, 1} to {3, 2}, and the destination's edge then cuts it at {8, 7}. The cases with extreme
    // integers need offsets that do not overflow, and inverted rectangles count as empty.
    const Case cases[] = {
        {{0, 0, 6, 5}, {-3, -1}, {0, 0, 3, 4}},
        {{-2, -1, 99, 99}, {1, 1}, {3, 2, 8, 7}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {0, 0, 6, 5}},
        {{0, 0, 6, 5}, {8, 0}, {}},
        {{0, 0, 6, 5}, {INT_MAX, INT_MIN}, {}},
        {{4, 4, 2, 2}, {0, 0}, {}},
        {{INT_MAX, 0, INT_MIN, 5}, {0, 0}, {}},
    };
    const Bitmap source = Bitmap::filled({6, 5}, 255);
    for (const Case& c : cases) {
        const Bitmap destination = Bitmap::filled({8, 7}, 0);
        // The return value tells whether any pixel was reached.
        EXPECT_EQ(blitMasked(source, source, c.from, destination, c.to), !c.reached.empty());
        forEachPoint(destination.bounds(), [&](Point p) {
            EXPECT_EQ(*destination.pixel(p.x, p.y), c.reached.contains(p) ? 255 : 0);
        });
    }

    const Bitmap destination = Bitmap::filled({8, 7}, 0);
    // Shape pixel {-4, 1} lies on {-1, -2}, so destination {x, y} reads shape {x - 3, y + 3}. The
    // 6 by 5 shape therefore covers columns 3 to 7 and rows 0 and 1.
    EXPECT_TRUE(fillMasked(kWhite, {source, {-4, 1}}, destination, {-1, -2, 50, 50}));
    forEachPoint(destination.bounds(), [&](Point p) {
        EXPECT_EQ(*destination.pixel(p.x, p.y), (Rect{3, 0, 8, 2}.contains(p) ? 255 : 0));
    });
    EXPECT_FALSE(fillMasked(kWhite, {source, {6, 0}}, destination, destination.bounds()));
}

TEST(Raster, LayersThatDoNotFitAreIgnoredAndOtherDepthsRefused) {
    const Bitmap source = noise(24, 1);
    const Bitmap destination = noise(24, 2);
    const Bitmap small = Bitmap::filled({2, 2}, 0);
    // Both small layers drop out because their sizes do not match, which leaves a plain copy, and
    // so the intensity of 10 has no effect either.
    EXPECT_TRUE(
        blitMasked(source, small, source.bounds(), destination, {}, {.mask = small, .intensity = 10}));
    EXPECT_TRUE(samePixels(destination, source));

    const Bitmap open = Bitmap::filled(kSize, kUnprotected);
    EXPECT_TRUE(fillMasked(kOrange, {source}, destination, kArea, {.mask = open, .coverage = small}));
    EXPECT_EQ(readPixel(destination, kArea.corner()), kOrange);

    const Bitmap bits = noise(1, 3);
    EXPECT_FALSE(blitMasked(bits, {}, bits.bounds(), destination, {}));
    EXPECT_FALSE(fillMasked(kOrange, {}, bits, bits.bounds()));
    EXPECT_FALSE(fillColor(kOrange, {}, {}, kArea));
    EXPECT_EQ(readPixel(bits, {}), std::nullopt);
    // Rows count from 0, so the height itself is the first row outside.
    EXPECT_EQ(readPixel(destination, {0, kSize.height}), std::nullopt);
}

TEST(Raster, ANearlyGrayColourBringsItsSaturationAndLeavesTheHue) {
    const Bitmap pixel = Bitmap::create(1, 1, 24);
    fillColor(Color::rgb(0, 0, 100), {}, pixel, pixel.bounds());
    fillMasked(Color::rgb(255, 254, 254), {}, pixel, pixel.bounds(), {.keepHsv = kKeepSaturation});
    // The result has the old pixel's blue hue but the new colour's slight saturation and its value
    // of 255, even though the flag asks to keep the old saturation.
    EXPECT_EQ(readPixel(pixel, {}), Color::rgb(254, 254, 255));
}

TEST(Raster, TheSimpleFillKnowsShapesAndCoverage) {
    const Bitmap half = Bitmap::filled({1, 1}, 128);
    const auto filled = [](int depth, const Shape& shape, const FillOptions& options) {
        const Bitmap pixel = Bitmap::create(1, 1, depth);
        EXPECT_TRUE(fillColorWeighted(kOrange, shape, pixel, {0, 0, 9, 9}, options));
        return colorAt(pixel, 0, 0);
    };
    EXPECT_EQ(filled(8, {}, {}), Color::gray(145));
    // Through a shape, the 8-bit fill uses the channel mean: 130 * 128 / 255 = 65. Without one,
    // the gray value 145 is stored.
    EXPECT_EQ(filled(8, {half}, {}), Color::gray(65));
    EXPECT_EQ(filled(24, {half}, {}), Color::rgb(120, 65, 10));

    for (const auto& [depth, quarter] : {std::pair{8, Color::gray(36)}, {24, Color::rgb(60, 32, 5)}}) {
        const Bitmap coverage = Bitmap::filled({1, 1}, 0);
        // These three calls share one coverage and depend on their order. Intensity 0 paints
        // nothing and leaves the coverage open. Intensity 25 caps the half shape at a quarter, so
        // 240 becomes 60. The last call finds the coverage used up and adds nothing to its fresh
        // black pixel.
        EXPECT_EQ(filled(depth, {half}, {.coverage = coverage, .intensity = 0}), kBlack);
        EXPECT_EQ(filled(depth, {half}, {.coverage = coverage, .intensity = 25}), quarter);
        EXPECT_EQ(filled(depth, {half}, {.coverage = coverage, .intensity = 25}), kBlack);
    }
}

}  // namespace
}  // namespace kv
