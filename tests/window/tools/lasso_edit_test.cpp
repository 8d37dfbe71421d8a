/*
 * Runs the lasso commands through the editor's menu and checks picture, mask, path and screen.
 * Most tests open a random photo with a ready path by openWithLasso, choose a command, compare
 * single pixels or whole bitmaps with expected ones, and then undo. Two shapes in the same box
 * tell the inside of a lasso from its bounding box. The last tests push the same commands to
 * extreme coordinates and through failing allocations, where the window has to keep its old state.
 */
#include "window/tools/lasso_edit.h"

#include "picture/path.h"
#include "picture/raster.h"
#include "support/editor/editor.h"
#include "support/points.h"
#include "window/tools/free_stamp.h"

namespace kv {
namespace {

using test::colorAt;
using test::Editor;
using test::listOf;
using test::paintedBitmap;
using test::Points;
using test::pointsOf;
using test::randomBitmap;
using test::samePixels;

constexpr Size kSize{200, 150};
constexpr Color kOrange = Color::rgb(250, 120, 10);
constexpr int kFar = kMaxPathCoordinate;

const Points kRectangle = {{20, 30}, {20, 140}, {160, 140}, {160, 30}, {20, 30}};
const Points kTriangle = {{20, 30}, {160, 30}, {20, 140}, {20, 30}};
// Right and bottom are exclusive: the outline's last column 160 and last row 140 give 161 and 141.
constexpr Rect kBox{20, 30, 161, 141};
/// In both shapes, and in the rectangle only.
constexpr Point kInside{40, 50};
// At column 150 the triangle's slanted edge runs near row 38, so row 130 is far outside it.
constexpr Point kCorner{150, 130};

// Tests call this again to get the untouched original, so it has to give the same pixels at each
// call.
Bitmap photo() {
    return randomBitmap(kSize.width, kSize.height, 24);
}

Color pixel(const BitmapDesc& bitmap, Point point) {
    return colorAt(bitmap, point.x, point.y);
}

/// At 100 percent a polygon is filled with the weight 254 of 255.
bool isAlmost(Color a, Color b) {
    // The largest difference of the three channels counts. Black with weight 254 over white leaves
    // 1, which still passes.
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <= 1;
}

// Sets the path without any mouse input, then draws it and refreshes, so that tests can also
// compare the screen. The commands chosen afterwards act on the active picture, so a test must not
// open another window in between unless it means to change the target.
PictureWindow& openWithLasso(Editor& editor, const Points& path) {
    PictureWindow& window = editor.open(photo());
    window.lasso.setPath(listOf(path));
    window.drawLasso();
    window.refresh();
    return window;
}

TEST(LassoFill, PaintsAreaAndOutlineWhereTheMaskAllowsAndIsOneUndoAction) {
    Editor editor;
    settings().foreground = kOrange;
    for (const Points& path : {kRectangle, kTriangle}) {
        PictureWindow& window = openWithLasso(editor, path);
        // Black in the mask protects the picture, so row 60 must keep its old pixels right across
        // the shape.
        window.mask = paintedBitmap(kSize, 8, [](int, int y) { return y == 60 ? kBlack : kWhite; });
        // Each byte becomes 250, the red of the fill colour, so only green and blue differ between
        // filled and unfilled pixels.
        fillBytes(window.picture, kOrange.red);
        const Bitmap before = window.picture.clone();
        // The expected area is built from the filled path plus its drawn outline, since the
        // command has to cover both.
        const Bitmap shape = Bitmap::filled(kSize, 0);
        ASSERT_TRUE(fillPath(window.lasso.path(), shape, kWhite));
        drawPath(window.lasso.path(), shape, kWhite);

        editor.choose(Cmd::LassoFillPicture);
        EXPECT_TRUE(samePixels(window.picture, paintedBitmap(kSize, 24, [&](int x, int y) {
                                   return *shape.pixel(x, y) && y != 60 ? kOrange : colorAt(before, x, y);
                               })));
        EXPECT_TRUE(window.isModified(kPictureLayer));
        // The test assigned the mask directly, and filling the picture must not mark it as
        // changed.
        EXPECT_FALSE(window.isModified(kMaskLayer));
        editor.choose(Cmd::Undo);
        EXPECT_TRUE(samePixels(window.picture, before));
        // One undo has used up the window's history, so area and outline were a single action.
        EXPECT_FALSE(editor.isEnabled(Cmd::Undo));
    }
}

TEST(LassoFill, KeepsTheChosenChannelsAndFillsAnyOutlineAsStronglyAsARectangle) {
    Editor editor;
    settings().foreground = kOrange;
    settings().keepHsvMask = kKeepValue;
    // White lets the whole change through, 170 two thirds of it (170 / 255). The border at column
    // 100 puts kInside in the first part and the point below in the second.
    const Bitmap mask = paintedBitmap(kSize, 8, [](int x, int) { return Color::gray(x < 100 ? 255 : 170); });
    // In both shapes, where the mask lets a change through in part.
    constexpr Point kInsidePartlyProtected{110, 40};
    for (const int intensity : {100, 50}) {
        settings().lassoFillIntensity = intensity;
        const Bitmap expected = photo();
        // The reference fills the whole picture through the same mask, without any lasso. Inside a
        // lasso the command must match it exactly, whatever the shape of the outline; isAlmost
        // would hide a slightly weaker fill of the triangle.
        fillMasked(kOrange, {}, expected, expected.bounds(),
                   {.mask = mask, .intensity = intensity, .keepHsv = kKeepValue});
        for (const Points& path : {kRectangle, kTriangle}) {
            SCOPED_TRACE(testing::Message() << intensity << " percent, " << path.size() << " points");
            PictureWindow& window = openWithLasso(editor, path);
            window.mask = mask.clone();
            editor.choose(Cmd::LassoFillPicture);
            for (const Point inside : {kInside, kInsidePartlyProtected})
                EXPECT_EQ(pixel(window.picture, inside), pixel(expected, inside));
            // The corner lies in the rectangle only, so with the triangle it has to keep the
            // photo's pixel.
            EXPECT_EQ(pixel(window.picture, kCorner),
                      pixel(path == kRectangle ? expected : photo(), kCorner));
        }
    }
}

TEST(LassoFill, ResetsTheMaskFirstOnlyIfTheSettingSaysSo) {
    Editor editor;
    PictureWindow& window = openWithLasso(editor, kTriangle);
    const Bitmap gray = Bitmap::filled(kSize, 100);
    window.mask = gray.clone();
    // The gray 100 outside the triangle shows whether the mask was reset: it stays without the
    // setting and turns white with it.
    for (const bool deleteMask : {false, true}) {
        settings().deleteMask = deleteMask;
        editor.choose(Cmd::LassoFillMask);
        EXPECT_TRUE(isAlmost(pixel(window.mask, kInside), kBlack));
        EXPECT_EQ(pixel(window.mask, kCorner), deleteMask ? kWhite : Color::gray(100));
        editor.choose(Cmd::Undo);
        // Reset and fill come back together with one undo, or the gray would not be complete
        // again.
        EXPECT_TRUE(samePixels(window.mask, gray));
    }
    // Undo restores the pixels but leaves the mask marked as modified.
    EXPECT_TRUE(window.isModified(kMaskLayer));
    EXPECT_FALSE(window.isModified(kPictureLayer));
}

TEST(LassoEdit, AnotherWindowsActivationClosesTheLassoAndFillsTheAutomaticMask) {
    Editor editor({.config = {{"CONFIG_AUTOMASK", "1"}}});
    // Leaves out the last point, which repeats the first. Together with open() below this gives a
    // lasso still being drawn.
    PictureWindow& window = openWithLasso(editor, {kTriangle.begin(), kTriangle.end() - 1});
    window.lasso.open();
    // Activating the new window is what closes the lasso of the first: the starting point is
    // appended and the path equals kTriangle again.
    editor.open(photo());
    EXPECT_TRUE(window.lasso.isValid());
    EXPECT_EQ(pointsOf(window.lasso.path()), kTriangle);
    EXPECT_TRUE(window.isModified(kLassoLayer));
    // The window had no mask before. The check has to stop the test, as the next line reads a
    // pixel from it.
    ASSERT_TRUE(window.mask);
    EXPECT_TRUE(isAlmost(pixel(window.mask, kInside), kBlack));
}

TEST(LassoEdit, RemovingLeavesNoTraceAndCanBeUndone) {
    Editor editor;
    const PictureWindow& window = openWithLasso(editor, kTriangle);
    // Keeps the screen with the outline on it, to compare after the undo.
    const Bitmap withLasso = editor.shown(window.canvas());
    editor.choose(Cmd::LassoRemove);
    // The picture itself never held the outline, so only the screen can show whether some of its
    // pixels were left behind.
    EXPECT_TRUE(samePixels(editor.shown(window.canvas()), photo()));
    EXPECT_FALSE(editor.isEnabled(Cmd::LassoFillPicture));
    editor.choose(Cmd::Undo);
    EXPECT_TRUE(samePixels(editor.shown(window.canvas()), withLasso));
    EXPECT_TRUE(editor.isEnabled(Cmd::LassoFillPicture));
}

TEST(LassoEdit, PaintingAlongThePathReachesTheNamedLayerWhicheverIsEdited) {
    const struct {
        int command;
        Layer layer;
        Color paint;
    } cases[] = {
        {Cmd::LassoDrawInPicture, Layer::Picture, Color::gray(30)},
        {Cmd::LassoDrawInMask, Layer::Mask, Color::gray(30)},
        {Cmd::LassoStampInPicture, Layer::Picture, Color::gray(90)},
        {Cmd::LassoStampInMask, Layer::Mask, Color::gray(90)},
    };
    Editor editor;
    settings().foreground = Color::gray(30);
    // The brush takes its image from a sheet of gray 90, while the foreground is gray 30. The
    // colour found at a corner thus tells a stamped path from a drawn one.
    workspace().brushSet->grabImage(editor.open(Bitmap::filled(kSize, 90), PicKind::Gray8), {100, 75});
    for (const auto& [command, layer, paint] : cases) {
        SCOPED_TRACE(command);
        const Layer other = layer == Layer::Mask ? Layer::Picture : Layer::Mask;
        PictureWindow& window = openWithLasso(editor, kRectangle);
        ASSERT_TRUE(window.createMask());
        // Shows and edits the other layer only, so a command that went by the edited layer would
        // paint in the wrong place.
        window.setEditMode({.displayBits = bitOf(other)});
        const Bitmap before = window.layer(layer).clone();

        editor.choose(command);
        for (const Point corner : kRectangle) EXPECT_EQ(pixel(window.layer(layer), corner), paint);
        // The path is painted as a line, so the middle of the rectangle stays as it was.
        EXPECT_EQ(pixel(window.layer(layer), kInside), pixel(before, kInside));
        EXPECT_TRUE(window.isModified(bitOf(layer)));
        EXPECT_FALSE(window.isModified(bitOf(other)));
        // The command makes the layer it painted visible next to the other, but must not switch
        // editing over to it.
        EXPECT_EQ(window.editTarget, other);
        EXPECT_EQ(window.displayBits, kPictureLayer | kMaskLayer);
        editor.choose(Cmd::Undo);
        EXPECT_TRUE(samePixels(window.layer(layer), before));
    }
}

TEST(LassoEdit, AStampIsCutFromTheNamedLayer) {
    Editor editor;
    PictureWindow& window = openWithLasso(editor, kTriangle);
    fillBytes(window.picture, 90);
    // The picture gives its gray 90. The window was given no mask, and a stamp taken from it is
    // white.
    for (const auto& [command, color] : {std::pair(Cmd::LassoStampFromPicture, Color::gray(90)),
                                         std::pair(Cmd::LassoStampFromMask, kWhite)}) {
        editor.choose(command);
        PictureWindow target({photo(), PicKind::Color24}, "target");
        // The stamp measures 141 by 111, so the centre {90, 85} puts its corner at {90 - 70, 85 -
        // 55} = {20, 30}, where it was cut. That is why kInside can be used unchanged in the
        // target.
        workspace().freeStamp->stampAt(target, {90, 85});
        EXPECT_EQ(pixel(target.picture, kInside), color);
    }
}

TEST(LassoCrop, TakesPictureMaskAndLassoAlongAndFillsTheRestWithBackground) {
    Editor editor;
    settings().background = kOrange;
    const Bitmap mask = randomBitmap(kSize.width, kSize.height, 8);
    for (const int command : {Cmd::LassoCropNewWindow, Cmd::LassoCrop}) {
        PictureWindow& source = openWithLasso(editor, kTriangle);
        source.mask = mask.clone();
        source.pictureFileType = 2;
        editor.choose(command);

        const PictureWindow& cropped = *workspace().activePicture;
        // LassoCrop changes the window in place; the other command leaves the source alone and
        // activates a new window.
        EXPECT_EQ(&cropped == &source, command == Cmd::LassoCrop);
        EXPECT_EQ(cropped.picture.size(), kBox.size());
        // Cropping moves the origin to the corner of the box, so {40, 50} is found at {20, 20}.
        EXPECT_EQ(pixel(cropped.picture, kInside - kBox.corner()), pixel(photo(), kInside));
        // Inside the box but outside the triangle there is only background, and the mask is white
        // there.
        EXPECT_EQ(pixel(cropped.picture, kCorner - kBox.corner()), kOrange);
        EXPECT_EQ(pixel(cropped.mask, kInside - kBox.corner()), pixel(mask, kInside));
        EXPECT_EQ(pixel(cropped.mask, kCorner - kBox.corner()), kWhite);
        EXPECT_EQ(cropped.lasso.boundingBox(), cropped.picture.bounds());
        EXPECT_EQ(cropped.pictureFileType, 2);
        EXPECT_THAT(cropped.frame().text(), testing::StartsWith("***"));

        // Only the crop in place needs an undo. Afterwards the same checks hold for both commands:
        // the source has its old picture, mask and path.
        if (command == Cmd::LassoCrop) editor.choose(Cmd::Undo);
        EXPECT_TRUE(samePixels(source.picture, photo()));
        EXPECT_TRUE(samePixels(source.mask, mask));
        EXPECT_EQ(pointsOf(source.lasso.path()), kTriangle);
    }
}

TEST(LassoCrop, ASoftEdgeBlendsTheOutlineHalfWay) {
    Editor editor;
    settings().lassoAntialias = true;
    PictureWindow& window = openWithLasso(editor, kRectangle);
    fillBytes(window.picture, 0);
    editor.choose(Cmd::LassoCrop);
    // Column 0 of the result is the lasso's left edge. It takes half of the black picture, and 127
    // is half of 255 rounded down; one column further in the picture is unmixed.
    EXPECT_EQ(pixel(window.picture, {0, 5}), Color::gray(127));
    EXPECT_EQ(pixel(window.picture, {1, 5}), kBlack);
}

TEST(LassoEdit, ALassoBeyondThePictureIsHarmless) {
    // Far ends are cut at the picture: from -kFar to 50 leaves columns 0 to 50, so 51. A small box
    // keeps its size even where it sticks out or lies outside: -20 to 9 by -20 to 19 gives 30 by
    // 40. A huge path that passes above the picture leaves the size alone.
    const struct {
        Points path;
        Size cropped;
    } cases[] = {
        {{{-kFar, -kFar}, {-kFar, kFar}, {kFar, kFar}, {kFar, -kFar}, {-kFar, -kFar}}, kSize},
        {{{-kFar, -kFar}, {kFar, kFar}, kSeparator, {kFar, -kFar}, {-kFar, kFar}}, kSize},
        {{{-kFar, 10}, {50, 10}, {50, 19}, {-kFar, 10}}, {51, 10}},
        {{{-kFar, -kFar}, {kFar, -5}}, kSize},
        {{{-20, -20}, {-20, 19}, {9, 19}, {-20, -20}}, {30, 40}},
        {{{300, 300}, {300, 309}, {309, 309}, {300, 300}}, {10, 10}},
        {{{7, 7}, {7, 7}}, {1, 1}},
    };
    Editor editor;
    for (const auto& [path, cropped] : cases) {
        PictureWindow& window = openWithLasso(editor, path);
        // At 64:1 a picture coordinate becomes 64 times as large in window points, which makes the
        // far ends hardest to draw.
        window.setZoom({.up = 64});
        // The crop has to come last, because it changes the size that is checked after the loop.
        for (const int command : {Cmd::LassoFillPicture, Cmd::LassoFillMask, Cmd::LassoStampFromPicture,
                                  Cmd::LassoDrawInPicture, Cmd::LassoStampInMask, Cmd::LassoCrop}) {
            editor.choose(command);
            EXPECT_EQ(editor.message(), "") << command;
        }
        EXPECT_EQ(window.picture.size(), cropped);
    }
}

TEST(LassoEdit, NothingChangesWhenAnyAllocationFails) {
    Editor editor;
    settings().keepHsvMask = kKeepValue;
    const Bitmap mask = randomBitmap(kSize.width, kSize.height, 8);
    for (const int command : {Cmd::LassoRemove, Cmd::LassoFillPicture, Cmd::LassoFillMask, Cmd::LassoCrop,
                              Cmd::LassoCropNewWindow}) {
        PictureWindow& window = openWithLasso(editor, kTriangle);
        window.mask = mask.clone();
        // Finishes pending work first, so that it can't use up the allocation that is meant to
        // fail inside the command.
        editor.settle();
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(testing::Message() << "command " << command << ", allocation " << failing);
            memoryManager().failAllocation(failing);
            editor.choose(command);
            // The command got through without reaching the armed allocation, so each of its
            // allocations has failed once.
            if (memoryManager().failurePending()) break;
            EXPECT_NE(editor.message(), "");
            editor.cancelAll();
            // For the crop into a new window this also shows that no half-made window was left
            // active.
            ASSERT_EQ(workspace().activePicture, &window);
            ASSERT_TRUE(samePixels(window.picture, photo()));
            ASSERT_TRUE(samePixels(window.mask, mask));
            ASSERT_EQ(pointsOf(window.lasso.path()), kTriangle);
            // A successful crop makes the title start with "***", so the old beginning shows that
            // the window doesn't count as changed.
            ASSERT_THAT(window.frame().text(), testing::StartsWith("..."));
        }
        // Disarms the failure still pending, or it would strike while the next window is opened.
        memoryManager().failAllocation(0);
    }
}

}  // namespace
}  // namespace kv
