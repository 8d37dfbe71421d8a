/*
 * Checks the arithmetic that places a picture on a printed page and the mouse drags that change it
 * in the preview. A layout is restored from a position and two zoom factors, changed, and compared
 * through target(), in printer pixels; PreviewGeometry converts between these and preview pixels.
 */
#include "io/print/print_layout.h"

#include "io/print/preview_drag.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

/// 100 x 200 mm at ten pixels to the millimetre.
const PrinterPage kPage{.size = {1000, 2000}, .resolution = {10000, 10000}};
constexpr Size kPicture{100, 50};

TEST(PrintLayout, AStoredPlacementKeepsTenPixelsOnThePage) {
    EXPECT_EQ(PrintLayout::restore({{30, 40}, 2, 3}, kPicture, kPage).target(),
              Rect::at({30, 40}, {200, 150}));
    // The picture is 200 by 100 here, so it is pulled back to 1000 - 10 = 990 across and 10 - 100
    // = -90 upwards.
    EXPECT_EQ(PrintLayout::restore({{5000, -5000}, 2, 2}, kPicture, kPage).target(),
              Rect::at({990, -90}, {200, 100}));
}

TEST(PrintLayout, FillsAndCentresWithAndWithoutProportions) {
    PrintLayout layout = PrintLayout::restore({{30, 40}, 0.29, 0.29}, kPicture, kPage);
    // In floating point 0.29 * 100 falls just short of 29, so cutting off the fraction would show
    // 28.
    EXPECT_EQ(layout.x.zoomPercent(), 29);
    layout.fillPage();
    EXPECT_EQ(layout.target(), Rect::at({0, 0}, {1000, 500}));
    layout.centre();
    // (2000 - 500) / 2 is 750 pixels, or 75 mm.
    EXPECT_EQ(layout.y.inUnits(layout.y.position, PrintUnit::Millimetres), 75);
    layout.proportional = false;
    layout.fillPage();
    EXPECT_EQ(layout.target(), Rect::at({0, 0}, {1000, 2000}));
}

TEST(PrintPreview, DraggingMovesResizesAndFlips) {
    struct Case {
        const char* name;
        bool proportional;
        Point from, to;
        Rect target;
    };
    // The page lies at 50, 0 in the preview, a tenth of its size; the picture at 60, 20 with 60 x 30 pixels.
    const Case cases[] = {
        {"inside", true, {90, 35}, {95, 45}, Rect::at({150, 300}, {600, 300})},
        {"right edge", true, {120, 35}, {140, 35}, Rect::at({100, 200}, {800, 400})},
        {"right edge, freely", false, {120, 35}, {140, 45}, Rect::at({100, 200}, {800, 300})},
        {"lower left corner", true, {60, 20}, {80, 22}, Rect::at({300, 300}, {400, 200})},
        {"top past the bottom", false, {90, 50}, {90, 10}, Rect::at({100, 100}, {600, 100})},
    };
    for (const Case& each : cases) {
        PrintLayout layout = PrintLayout::restore({{100, 200}, 6, 6}, kPicture, kPage);
        layout.proportional = each.proportional;
        const PreviewGeometry geometry(layout, Rect::at({0, 0}, {200, 200}));
        const Rect rect = geometry.pictureRect(layout);
        EXPECT_FALSE(previewHitTest({130, 35}, rect));
        const std::optional<Handle> handle = previewHitTest(each.from, rect);
        ASSERT_TRUE(handle) << each.name;
        PreviewDrag(geometry, rect, *handle, each.from).moveTo(each.to, layout);
        EXPECT_EQ(layout.target(), each.target) << each.name;
    }
}

}  // namespace
}  // namespace kv
