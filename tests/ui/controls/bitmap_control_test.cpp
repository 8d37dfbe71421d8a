/*
 * Checks the control that shows a bitmap inside a border: drawing, resizing, running out of
 * memory, mouse reports and display on 256 colors. Each test puts the control on the fixture's
 * placeholder, sets its callbacks and then shows the dialog at a chosen size. The control asks
 * onDraw for its pixels, and the tests compare these with what appears on the screen. Mouse points
 * reach the callbacks in bitmap coordinates, without the border.
 */
#include "config/text.h"
#include "picture/dither.h"
#include "picture/raster.h"
#include "ui/controls/control_fixture.h"

namespace kv {
namespace {

using test::colorAt;
using test::samePixels;

using BitmapControlTest = test::ControlFixture;

constexpr Color kOrange = Color::rgb(240, 120, 20);

void fillOrange(const BitmapDesc& bitmap) {
    fillColor(kOrange, {}, bitmap, bitmap.bounds());
}

TEST_F(BitmapControlTest, DrawsInsideItsBorderAndFollowsItsPlaceholder) {
    BitmapControl control(placeholder(), kParts.id, 2);
    control.onDraw = fillOrange;
    show({3, 1}, 2);
    // A 3 by 1 bitmap with a border of 2 makes a window of 7 by 5: white at the left and top, gray
    // at the right and bottom.
    EXPECT_TRUE(samePixels(editor.shown(control.window()),
                           test::bitmapOfText({"wwwwwww", "wwwwwww", "wwooogg", "ggggggg", "ggggggg"},
                                              {{'w', kWhite}, {'g', kShadowGray}, {'o', kOrange}})));
    show({0, 0}, 2);
    show({90, 40}, 2);
    // The last bitmap pixel sits at 2 + 90 - 1 = 91 and 2 + 40 - 1 = 41, so this one shows that
    // the control grew back fully from an empty size.
    EXPECT_EQ(colorAt(editor.shown(control.window()), 91, 41), kOrange);
}

TEST_F(BitmapControlTest, MayBeMadeOnADialogThatShowsAndOutliveIt) {
    show({20, 10});
    BitmapControl control(placeholder(), kParts.id);
    control.onDraw = fillOrange;
    EXPECT_TRUE(
        samePixels(inside(control), test::paintedBitmap({20, 10}, 24, [](int, int) { return kOrange; })));
    // The control is still alive when its window goes, so both this invalidate() and its own
    // destructor must cope without one.
    dialog.destroy();
    control.invalidate();
}

TEST_F(BitmapControlTest, SaysOnceThatMemoryRanOutAndDrawsTheNextTime) {
    BitmapControl control(placeholder(), kParts.id);
    control.onDraw = fillOrange;
    show({20, 10});
    memoryManager().failAllocation(1);
    show({30, 10});
    // Answers the message about memory; the check after it makes sure that no second one follows.
    editor.answer(test::Editor::kOk);
    EXPECT_FALSE(editor.modal());
    control.invalidate();
    EXPECT_EQ(colorAt(inside(control), 29, 9), kOrange);
}

TEST_F(BitmapControlTest, TellsOneListenerOfEachClickAndNoticesThePointerLeave) {
    BitmapControl control(placeholder(), kParts.id);
    std::vector<std::string> heard;
    // The returned callback outlives this call, so it copies the pointer `what` and refers only to
    // `heard`, which lives as long as the test.
    const auto note = [&](const char* what) {
        return [&heard, what](Point at) { heard.push_back(format("%s %d %d", what, at.x, at.y)); };
    };
    control.onButton1Down = note("left");
    control.onCtrlButton1Down = note("ctrl");
    control.onButton2Down = note("right");
    show({20, 10});
    editor.drag(control.window(), {{1, 2}});
    editor.drag(control.window(), {{3, 4}}, {.keys = Qt::ControlModifier});
    editor.drag(control.window(), {{5, 6}}, {.button = Qt::RightButton});
    editor.drag(control.window(), {{7, 8}}, {Qt::RightButton, Qt::ControlModifier});
    // The border of one pixel is taken off, so a click at (1, 2) is heard as "0 1". The right
    // click with Ctrl at (7, 8) reaches no listener.
    EXPECT_THAT(heard, testing::ElementsAre("left 0 1", "ctrl 2 3", "right 4 5"));

    heard.clear();
    control.onMouseMove = [&](const MouseMove& move) { note("move")(move.point); };
    control.onMouseLeave = [&] { heard.emplace_back("leave"); };
    // (0, 5) lies on the border and counts as outside, so it brings "leave". (0, 6) is outside as
    // well and adds nothing, since leaving is told once for each visit.
    for (const Point point : {Point{5, 5}, {0, 5}, {0, 6}, {6, 6}, {6, 20}})
        editor.move(control.window(), point);
    EXPECT_THAT(heard, testing::ElementsAre("move 4 4", "leave", "move 5 5", "leave"));
}

struct BitmapControlOn256Colors : test::ControlFixture {
    BitmapControlOn256Colors() : ControlFixture({.screenColors = 256}) {}
};

TEST_F(BitmapControlOn256Colors, IsDitheredToTheColorCube) {
    BitmapControl control(placeholder(), kParts.id);
    const Bitmap pixels = test::randomBitmap(33, 17, 24);
    control.onDraw = [&](const BitmapDesc& bitmap) { blitMasked(pixels, {}, pixels.bounds(), bitmap, {}); };
    show(pixels.size());

    // The expected picture is built separately: the whole source is dithered to palette indices,
    // and each index is then looked up in the color cube.
    const Bitmap indices = Bitmap::create(pixels.width, pixels.height, 8);
    ditherRows(pixels, indices);
    const Palette cube = Palette::cube();
    const auto dithered = [&](int x, int y) { return cube.entries[*indices.pixel(x, y)]; };
    EXPECT_TRUE(samePixels(inside(control), test::paintedBitmap(pixels.size(), 24, dithered)));
}

}  // namespace
}  // namespace kv
