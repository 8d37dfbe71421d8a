/*
 * Checks the preview that shows a section of a picture, zooms it in steps and lets the user drag
 * it. The section is kept in picture coordinates and has to stay inside the picture, whatever the
 * zoom or the drag. The visible part is handed to onProcess as a copy, so the picture itself stays
 * as it was.
 */
#include "ui/controls/section_preview.h"

#include "picture/raster.h"
#include "ui/controls/control_fixture.h"

namespace kv {
namespace {

using test::colorAt;

using SectionPreviewTest = test::ControlFixture;

TEST_F(SectionPreviewTest, FitsThePictureAndProcessesOnlyItsOwnCopy) {
    const Bitmap picture = Bitmap::filled({1000, 500}, 100);
    SectionPreview preview(placeholder(), kParts.id, picture);
    preview.onProcess = [](const BitmapDesc& copy) {
        // The color comes from the copy's first byte, 100 + 1 = 101. Processing an already
        // processed copy would show another value, so the extra invalidate() below proves that
        // each pass starts afresh.
        fillColor(Color::rgb(*copy.bits + 1, 0, 0), {}, copy, copy.bounds());
    };
    show({200, 200});
    preview.invalidate();
    const auto expected = [](int x, int y) {
        // A picture twice as wide as high fills the width of the square box, which leaves black
        // bands below and above.
        return Rect{0, 50, 199, 148}.contains({x, y}) ? Color::rgb(101, 0, 0) : kBlack;
    };
    EXPECT_TRUE(test::samePixels(inside(preview), test::paintedBitmap({200, 200}, 24, expected)));
    EXPECT_EQ(*picture.bits, 100);
    EXPECT_EQ(preview.toPictureCoords({100, 60}), (Point{499, 49}));

    preview.setPicture(Bitmap::filled(picture.size(), 7));
    EXPECT_EQ(colorAt(inside(preview), 100, 100), Color::rgb(8, 0, 0));
}

TEST_F(SectionPreviewTest, ZoomsInStepsAroundTheCentre) {
    SectionPreview preview(placeholder(), kParts.id, Bitmap::filled({1000, 500}, 100));
    show({200, 100});
    // The box is 200 wide, so a section of 200 is actual size, 100 is double, and 200 / 3 gives 66
    // for threefold.
    for (const int width : {800, 600, 400, 200, 100, 66}) {
        preview.zoomIn();
        EXPECT_EQ(preview.section().size(), (Size{width, width / 2}));
    }
    EXPECT_EQ(preview.section().corner(), (Point{466, 233}));
    // The second 1000 shows that zooming out stops at the whole picture.
    for (const int width : {100, 200, 400, 600, 800, 1000, 1000}) {
        preview.zoomOut();
        EXPECT_EQ(preview.section().size(), (Size{width, width / 2}));
    }
    preview.zoomToActualSize();
    // The section is centred: (1000 - 200) / 2 = 400 and (500 - 100) / 2 = 200.
    EXPECT_EQ(preview.section(), (Rect{400, 200, 600, 300}));
}

TEST_F(SectionPreviewTest, FindsItsWayBackFromTheDeepestZoomInPicturesOfAnyShape) {
    for (const Size size : {Size{1000, 500}, {1, 1}, {1, 3000}, {3000, 1}, {2, 2}}) {
        SectionPreview preview(placeholder(), kParts.id, Bitmap::filled(size, 100));
        preview.zoomIn();
        show({200, 100});
        // Far more steps than needed, so that the zoom runs into its end, where one picture pixel
        // fills the view.
        for (int step = 0; step < 80; ++step) preview.zoomIn();
        EXPECT_EQ(preview.section().size(), (Size{1, 1}));
        EXPECT_EQ(colorAt(inside(preview), 100, 50), Color::gray(100));
        for (int step = 0; step < 80; ++step) preview.zoomOut();
        // With the whole picture in view there is nowhere to go, so the drag must leave the
        // section alone.
        editor.drag(preview.window(), {{50, 50}, {90, 10}});
        EXPECT_EQ(preview.section(), Rect::at({}, size));
    }
}

TEST_F(SectionPreviewTest, ADragMovesTheSectionInsideThePictureAndIsProcessedAtItsEnd) {
    const Bitmap picture = test::randomBitmap(1000, 500, 24);
    SectionPreview preview(placeholder(), kParts.id, picture);
    int processed = 0;
    preview.onProcess = [&](const BitmapDesc&) { ++processed; };
    show({200, 100});
    preview.zoomToActualSize();
    editor.drag(preview.window(), {{50, 50}, {60, 60}}, {.keys = Qt::ShiftModifier});
    // With Shift held, ten pixels of dragging move the section by just one, from (400, 200) to
    // (399, 199).
    EXPECT_EQ(preview.section().corner(), (Point{399, 199}));

    processed = 0;
    editor.press(preview.window(), {50, 50});
    editor.move(preview.window(), {60, 45});
    // The picture follows the pointer, so the section goes the opposite way: 399 - 10 = 389 and
    // 199 + 5 = 204.
    EXPECT_EQ(colorAt(inside(preview), 0, 0), colorAt(picture, 389, 204));
    editor.move(preview.window(), {500, -300});
    // The drag would lead far outside, so the section stops at the left edge and at 500 - 100 =
    // 400, the highest start that still fits.
    EXPECT_EQ(preview.section(), (Rect{0, 400, 200, 500}));
    EXPECT_EQ(processed, 0);
    editor.release(preview.window(), {500, -300});
    EXPECT_EQ(processed, 1);
}

TEST_F(SectionPreviewTest, StaysBlackWithoutAPicture) {
    SectionPreview preview(placeholder(), kParts.id, {});
    show({20, 10});
    // Zooming and dragging have to cope with a picture of no size.
    preview.zoomOut();
    editor.drag(preview.window(), {{5, 5}, {9, 9}});
    EXPECT_TRUE(test::samePixels(inside(preview), Bitmap::create(20, 10, 24)));
}

}  // namespace
}  // namespace kv
