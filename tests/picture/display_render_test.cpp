/*
 * Compares renderDisplay with plainPixel, which works out one display pixel at a time from
 * picture, mask, zoom and gamma. expectPlainPixels renders an area of the zoomed picture into a
 * bitmap of the same size and checks each pixel at its zoomed position. One test runs this over
 * picture kinds, layer combinations and zooms; the other tries areas and displays that must be
 * refused.
 */
#include "picture/display_render.h"

#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::randomBitmap;

constexpr Color kTint = Color::rgb(250, 40, 10);

Color plainPixel(const DisplayView& view, Point zoomed) {
    // Integer division maps a zoomed pixel back to its source: at 3:1 column 7 shows source column
    // 2, at 1:3 it shows column 21.
    const int x = zoomed.x * view.zoom.down / view.zoom.up;
    const int y = zoomed.y * view.zoom.down / view.zoom.up;
    const ShownLayers& layers = view.layers;
    const Color color = layers.picture ? colorAt(layers.picture, x, y) : kWhite;
    // BlackWhite and Color8 return before the mask and gamma, so neither may affect them. For
    // BlackWhite, black is shown as index 1.
    if (view.kind == PicKind::BlackWhite) return Color::gray(color == kBlack ? 1 : 0);
    if (view.kind == PicKind::Color8) return color;

    // The tint is strongest where the mask is 0 and absent where it is 255. Over a picture the
    // intensity is held between 20 and 100 percent: mask 51 gives 204, and an intensity of 10
    // counts as 20, leaving 40. Without a picture the intensity is ignored.
    int weight = layers.mask ? 255 - *layers.mask.pixel(x, y) : 0;
    if (layers.picture) weight = int(std::clamp(layers.maskIntensity, 20, 100) * 0.01 * weight);
    const auto shown = [&](int channel, int tint) {
        const int mixed = (channel * (255 - weight) + tint * weight) / 255;
        // Gamma acts on the mixed channel, so the tint is corrected along with the picture.
        return view.gamma ? (*view.gamma)[mixed] : mixed;
    };
    return Color::rgb(shown(color.red, kTint.red), shown(color.green, kTint.green),
                      shown(color.blue, kTint.blue));
}

void expectPlainPixels(const DisplayView& view, const Rect& area) {
    const Bitmap display = Bitmap::create(area.width(), area.height(), displayBitsPerPixel(view.kind));
    ASSERT_TRUE(renderDisplay(view, area, display));
    for (int y = 0; y < display.height; ++y) {
        for (int x = 0; x < display.width; ++x)
            ASSERT_EQ(colorAt(display, x, y), plainPixel(view, area.corner() + Point{x, y})) << x << " " << y;
    }
}

TEST(DisplayRender, EveryRectangleShowsThePixelsOfItsPlace) {
    // At 1:3 the zoomed picture measures kRunLength + 13 by 5. The first area below ends at
    // kRunLength + 7 and row 5, so it still fits while being wider than one run; a smaller size
    // would break that.
    constexpr Size kSize{3 * kRunLength + 40, 16};
    const LookupTable gamma = buildGammaTable(1.7);
    const Bitmap mask = randomBitmap(kSize.width, kSize.height, 8, 2);
    for (const PicKind kind : {PicKind::BlackWhite, PicKind::Gray8, PicKind::Color8, PicKind::Color24}) {
        const Bitmap picture = randomBitmap(kSize.width, kSize.height, bitsPerPixelOf(kind));
        std::vector<ShownLayers> choices{{picture}, {picture, mask, kTint, 10}};
        if (isEditable(kind))
            choices.insert(choices.end(), {{picture, mask, kTint, 150}, {{}, mask, kTint, 50}, {}});
        for (const ShownLayers& layers : choices) {
            for (const ZoomFactor zoom : {ZoomFactor{}, {.up = 3}, {.up = 64}, {.down = 3}}) {
                SCOPED_TRACE(testing::Message() << int(kind) << " at " << zoom.up << ":" << zoom.down);
                const DisplayView view{layers, kind, zoom, zoom.up == 1 ? &gamma : nullptr};
                const Point end{kSize.width * zoom.up / zoom.down, kSize.height * zoom.up / zoom.down};
                expectPlainPixels(view, {2, 1, kRunLength + 7, 5});
                expectPlainPixels(view, {end.x - 70, end.y - 4, end.x, end.y});
            }
        }
    }
}

TEST(DisplayRender, RefusesAnAreaOutsideThePictureAndADisplayThatDoesNotFit) {
    const Bitmap picture = randomBitmap(4, 4, 24);
    // A 4 by 4 picture at 2:1 measures 8 by 8, so the full area fits exactly and a shift by one
    // pixel leaves it.
    const DisplayView view{.layers = {picture}, .kind = PicKind::Color24, .zoom = {.up = 2}};
    const Bitmap display = Bitmap::create(8, 8, 24);
    EXPECT_TRUE(renderDisplay(view, {0, 0, 8, 8}, display));
    EXPECT_FALSE(renderDisplay(view, {1, 0, 9, 8}, display));
    EXPECT_FALSE(renderDisplay(view, {0, -1, 8, 7}, display));
    EXPECT_FALSE(renderDisplay(view, {0, 0, 8, 7}, display));
    EXPECT_FALSE(renderDisplay(view, {0, 0, 8, 8}, Bitmap::create(8, 8, 8)));
}

}  // namespace
}  // namespace kv
