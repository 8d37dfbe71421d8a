/*
 * Runs the picture operations directly on windows holding a picture, a mask and a lasso, and
 * checks what becomes of each layer. Snapshot copies the layers so that later states can be
 * compared with it, and kCases lets the general tests put the operations through the same steps,
 * in place and into a new window. The remaining tests fix single rules: how coordinates move, what
 * new areas contain, how windows are numbered and what undo restores.
 */
#include "ops/border.h"
#include "ops/brightness_contrast.h"
#include "ops/color_replacement.h"
#include "ops/conversion.h"
#include "ops/mirroring.h"
#include "ops/rotation.h"
#include "ops/scaling.h"
#include "picture/convert.h"
#include "support/editor/editor.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace kv::test {
namespace {

using enum Destination;

std::vector<Point> pointsOf(const Lasso& lasso) {
    return {lasso.path().begin(), lasso.path().end()};
}

/// A window's layers as they were at one time.
struct Snapshot {
    // Clones the bitmaps, since a plain copy could share its bits with the window and change along
    // with it.
    explicit Snapshot(const PictureWindow& window)
        : picture(window.picture.clone()),
          mask(window.mask.clone()),
          kind(window.kind),
          lasso(pointsOf(window.lasso)) {}

    // Gives the bits of the layers that differ, 0 if none do. A changed kind counts as a changed
    // picture, two absent masks count as equal, and the palette is not compared.
    int differencesFrom(const PictureWindow& window) const {
        const bool sameMask =
            mask && window.mask ? bool(samePixels(window.mask, mask)) : !mask && !window.mask;
        return (kind == window.kind && samePixels(window.picture, picture) ? 0 : kPictureLayer) |
               (sameMask ? 0 : kMaskLayer) | (pointsOf(window.lasso) == lasso ? 0 : kLassoLayer);
    }

    Bitmap picture;
    Bitmap mask;
    PicKind kind;
    std::vector<Point> lasso;
};

int modifiedLayers(const PictureWindow& window) {
    int layers = 0;
    for (const LayerBit layer : {kPictureLayer, kMaskLayer, kLassoLayer})
        layers |= window.isModified(layer) ? layer : 0;
    return layers;
}

// The picture has 40 by 30 pixels and the lasso begins at (4, 6); the tests below calculate with
// these numbers.
PictureWindow& openWithAllLayers(Editor& editor) {
    PictureWindow& window = editor.open(randomBitmap(40, 30, 24));
    window.mask = randomBitmap(40, 30, 8, 2);
    window.lasso.setRectangle({4, 6}, {20, 10}, window.picture.size());
    return window;
}

/// When a result window's number is taken, and so used up even if the operation then fails.
enum class Numbered { WithTheWindow, BeforeThePixels, EvenInPlace };

struct Case {
    const char* name;
    bool (*run)(PictureWindow&, Destination);
    // The layers that must be marked as modified afterwards; the numbering field matters only to
    // the test with failing allocations.
    int modifies;
    Numbered numbered = Numbered::WithTheWindow;
};

// A new operation gets the undo and failure tests by adding a row. The values change width and
// height differently, such as 40 by 30 scaled to 13 by 50, so mixed-up sides would show.
const Case kCases[] = {
    {"to gray",
     [](PictureWindow& w, Destination to) { return convertPictureDithered(w, to, PicKind::Gray8); },
     kPictureLayer, Numbered::EvenInPlace},
    {"to black/white",
     [](PictureWindow& w, Destination to) { return convertPictureDithered(w, to, PicKind::BlackWhite); },
     kPictureLayer, Numbered::EvenInPlace},
    {"rotate", [](PictureWindow& w, Destination to) { return rotatePicture(w, to, 30); }, kAllLayers},
    {"mirror", [](PictureWindow& w, Destination to) { return mirrorPicture(w, to, Mirror::Vertical); },
     kAllLayers},
    {"border",
     [](PictureWindow& w, Destination to) {
         return addBorder(w, to, {1, 2, -3, 4});
     },
     kAllLayers, Numbered::BeforeThePixels},
    {"scale",
     [](PictureWindow& w, Destination to) {
         return scalePicture(w, to, {13, 50});
     },
     kAllLayers, Numbered::BeforeThePixels},
    {"brighten",
     [](PictureWindow& w, Destination to) {
         return applyBrightnessContrast(w, to, {Layer::Picture, true}, {20, 30});
     },
     kPictureLayer},
    {"brighten the mask",
     [](PictureWindow& w, Destination to) {
         return applyBrightnessContrast(w, to, {Layer::Mask}, {20, 30});
     },
     kMaskLayer},
    {"replace a colour",
     [](PictureWindow& w, Destination to) {
         return applyColorReplace(w, to, {Layer::Picture, true}, {kBlack, kWhite, 128});
     },
     kPictureLayer},
};

TEST(Operation, GivesTheSameResultInANewWindowAsInPlaceWhereOneUndoTakesItBack) {
    Editor editor;
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        PictureWindow& source = openWithAllLayers(editor);
        const Snapshot before(source);

        ASSERT_TRUE(each.run(source, NewWindow));
        editor.settle();
        const PictureWindow& result = *app().activePicture;
        ASSERT_NE(&result, &source);
        EXPECT_EQ(modifiedLayers(result), each.modifies);
        EXPECT_FALSE(result.menuContext().canUndo);
        // Shared bits would let a later change in one window show up in the other.
        EXPECT_NE(result.picture.bits, source.picture.bits);
        EXPECT_NE(result.mask.bits, source.mask.bits);
        EXPECT_EQ(before.differencesFrom(source), 0);
        EXPECT_EQ(modifiedLayers(source), 0);

        const Snapshot after(result);
        ASSERT_TRUE(each.run(source, InPlace));
        EXPECT_EQ(after.differencesFrom(source), 0);
        // A layer that the window no longer has after the operation differs from before without
        // being marked as modified, so only present layers are compared.
        EXPECT_EQ(before.differencesFrom(source) & source.presentLayers(), each.modifies);
        EXPECT_EQ(modifiedLayers(source), each.modifies);
        // One step must bring back the picture, mask, lasso and kind together.
        source.undo();
        EXPECT_EQ(before.differencesFrom(source), 0);
        source.redo();
        EXPECT_EQ(after.differencesFrom(source), 0);
    }
}

/// False when the operation needs fewer allocations than that, and so went through.
bool expectHarmlessFailure(Editor& editor, PictureWindow& window, const std::function<bool()>& operation,
                           int allocation, bool usesUpANumber) {
    // Taken before the blocks are counted, so that the snapshot's own clones are part of the
    // count.
    const Snapshot before(window);
    const int windows = app().windowList.count();
    const int number = app().newWindowCounter;
    const int blocks = memoryManager().blockCount();
    bool done = false;
    bool failed = false;
    editor.run([&] {
        // Armed right before the operation, so that allocation 1 is the operation's first.
        memoryManager().failAllocation(allocation);
        done = operation();
        // The failure is no longer pending if it struck. This must be read before the next line
        // disarms it, which in turn keeps the message and the checks from failing.
        failed = !memoryManager().failurePending();
        memoryManager().failAllocation(0);
    });
    const bool told = editor.message() == textOf(kOutOfMemoryTextKey);
    if (told) editor.answer(Editor::kOk);
    EXPECT_EQ(editor.message(), "") << "told twice";
    EXPECT_EQ(told, failed);
    // The operation must return true exactly when no allocation failed.
    EXPECT_NE(done, failed);
    if (!failed) return false;

    EXPECT_EQ(before.differencesFrom(window), 0);
    EXPECT_EQ(modifiedLayers(window), 0);
    EXPECT_FALSE(window.menuContext().canUndo);
    EXPECT_EQ(app().windowList.count(), windows);
    // An equal count means that the half-finished result was released.
    EXPECT_EQ(memoryManager().blockCount(), blocks);
    EXPECT_EQ(app().newWindowCounter, number + (usesUpANumber ? 1 : 0));
    return true;
}

TEST(Operation, ChangesNothingWhicheverAllocationFails) {
    Editor editor;
    for (const Case& each : kCases) {
        for (const Destination destination : {InPlace, NewWindow}) {
            SCOPED_TRACE(std::string(each.name) +
                         (destination == InPlace ? " in place" : " into a new window"));
            PictureWindow& window = openWithAllLayers(editor);
            // Conversions take a number even in place; border and scale do so only for a new
            // window, but before allocating its pixels.
            const bool usesUpANumber =
                each.numbered == Numbered::EvenInPlace ||
                (each.numbered == Numbered::BeforeThePixels && destination == NewWindow);
            int allocation = 1;
            // Failed runs must leave the window as it was, so the next one can reuse it. The run
            // that succeeds may change it, which is why the next destination opens a fresh window.
            while (expectHarmlessFailure(
                editor, window, [&] { return each.run(window, destination); }, allocation, usesUpANumber))
                ++allocation;
            // At least two allocations must have failed, or the loop would have tested next to
            // nothing.
            EXPECT_GT(allocation, 2);
        }
    }
}

TEST(Operation, MaskAndLassoFollowThePicture) {
    Editor editor;
    PictureWindow& window = openWithAllLayers(editor);
    const Snapshot before(window);
    // Looks for the pixel and the lasso corner that were at (4, 6), then undoes the operation so
    // that the next one starts from the same state.
    const auto expectAt = [&](Point pixel, Point lassoCorner) {
        EXPECT_EQ(colorAt(window.picture, pixel.x, pixel.y), colorAt(before.picture, 4, 6));
        EXPECT_EQ(colorAt(window.mask, pixel.x, pixel.y), colorAt(before.mask, 4, 6));
        EXPECT_EQ(window.lasso.path().front(), lassoCorner);
        window.undo();
    };
    rotatePicture(window, InPlace, 90);
    // Pixel row 6 of 30 becomes column 29 - 6 = 23.
    expectAt({23, 4}, {24, 5});  // a turned point is truncated toward the centre
    mirrorPicture(window, InPlace, Mirror::Horizontal);
    // Pixels mirror to 39 - 4 = 35 but lasso points to 40 - 4 = 36, because the points lie on
    // pixel edges.
    expectAt({35, 6}, {36, 6});
    addBorder(window, InPlace, {.north = 5, .west = 2, .south = -5});
    // West adds 2 columns before x and south removes 5 rows before y, so (4, 6) becomes (6, 1);
    // north does not shift anything.
    expectAt({6, 1}, {6, 1});
    scalePicture(window, InPlace, {80, 90});
    // The width doubles and the height triples: (4 * 2, 6 * 3).
    expectAt({8, 18}, {8, 18});
}

TEST(Operation, OnlyABorderTakesAlongALassoThatIsStillOpen) {
    Editor editor;
    PictureWindow& window = openWithAllLayers(editor);
    window.lasso.open();
    mirrorPicture(window, InPlace, Mirror::Horizontal);
    addBorder(window, InPlace, {.south = 1});
    // The mirroring left the corner at (4, 6), and the border's extra south row moved it to (4,
    // 7).
    EXPECT_EQ(window.lasso.path().front(), (Point{4, 7}));
    EXPECT_FALSE(window.lasso.isClosed());

    mirrorPicture(window, NewWindow, Mirror::Horizontal);
    // Index 0 is the newest window; it gets no lasso at all, not an unmirrored one.
    EXPECT_TRUE(app().windowList.getAt(0)->lasso.path().empty());
    window.lasso.open();
    addBorder(window, NewWindow, {.west = 1});
    EXPECT_EQ(app().windowList.getAt(0)->lasso.path().front(), (Point{5, 7}));
}

TEST(Operation, NewAreasGetTheBackgroundAsTheKindStoresItAndStayUnprotected) {
    Editor editor;
    settings().background = Color::rgb(255, 0, 0);
    // Red stays red in 24 bits and becomes its brightness 54 in Gray8, while under the Color8
    // palette the pixel holds another value.
    const std::pair<PicKind, Color> stored[] = {{PicKind::Color24, settings().background},
                                                {PicKind::Gray8, Color::gray(54)},
                                                {PicKind::Color8, Color::gray(180)}};
    for (const auto& [kind, expected] : stored) {
        PictureWindow& window = editor.open(randomBitmap(20, 20, bitsPerPixelOf(kind)), kind);
        window.palette = Palette::defaultFor(kind);
        // Filled with 0, so that the unprotected new area can be told from the old mask.
        if (window.editable()) window.mask = Bitmap::filled({20, 20}, 0);
        rotatePicture(window, NewWindow, 45);
        addBorder(window, NewWindow, {.west = 1});
        for (const PictureWindow* result : {app().windowList.getAt(0), app().windowList.getAt(1)}) {
            // After a turn by 45 degrees the corner lies outside the old picture, and after the
            // border column 0 is new, so pixel (0, 0) is a new area in both results.
            EXPECT_EQ(colorAt(result->picture, 0, 0), expected);
            EXPECT_TRUE(!window.mask || colorAt(result->mask, 0, 0) == Color::gray(kUnprotected));
        }
    }
}

TEST(Operation, NewWindowsAreNumberedAndKeepTheFileTypeOfAScaledPicture) {
    Editor editor;
    PictureWindow& source = editor.open(randomBitmap(8, 1, 24));
    source.pictureFileType = 3;
    editor.choose(Cmd::Double);
    EXPECT_EQ(app().activePicture->fileName, "new_1");
    EXPECT_EQ(app().activePicture->pictureFileType, 3);
    // The doubled picture has become active, so the source must be selected again before it is
    // halved.
    source.frame().select();
    editor.choose(Cmd::Halve);
    // Halving a height of 1 gives 0. The refused scaling still uses up number 2, hence "new_3"
    // below.
    EXPECT_EQ(editor.message(), textOf(kOutOfMemoryTextKey));
    editor.answer(Editor::kOk);
    editor.choose(Cmd::Rotate90);
    EXPECT_EQ(app().activePicture->fileName, "new_3");
    EXPECT_EQ(app().activePicture->pictureFileType, -1);
}

TEST(Operation, ARetouchMakesTheMaskItWorksOnShowsItAndLeavesTheLassoOutOfItsUndo) {
    Editor editor;
    PictureWindow& window = editor.open(randomBitmap(8, 8, 8));
    window.lasso.setRectangle({1, 1}, {3, 3}, {8, 8});
    editor.choose(Cmd::ShowPicture);
    applyBrightnessContrast(window, InPlace, {Layer::Mask, true}, {.brightness = -55});
    // The mask made for the operation starts at 255, and 255 - 55 = 200.
    EXPECT_TRUE(samePixels(window.mask, Bitmap::filled({8, 8}, 200)));
    EXPECT_EQ(window.displayBits, kPictureLayer | kMaskLayer);

    // Moved after the operation: undo must take the mask away but leave the lasso at its new
    // place.
    window.lasso.move({2, 2});
    editor.choose(Cmd::Undo);
    EXPECT_FALSE(window.mask);
    EXPECT_EQ(window.lasso.path().front(), (Point{3, 3}));
}

TEST(Operation, ALayerThatItLeftAloneComesBackFromALaterChangeInPlace) {
    Editor editor;
    PictureWindow& window = openWithAllLayers(editor);
    const Snapshot before(window);
    ASSERT_TRUE(convertPictureDithered(window, InPlace, PicKind::Gray8));
    // The conversion left the mask alone. If its undo state shared bits with the window's mask,
    // this inversion would spoil it.
    editor.choose(Cmd::InvertMask);
    const Snapshot after(window);

    window.undo();
    window.undo();
    EXPECT_EQ(before.differencesFrom(window), 0);
    window.redo();
    window.redo();
    EXPECT_EQ(after.differencesFrom(window), 0);
}

TEST(Operation, PalettePicturesKeepTheirColours) {
    Editor editor;
    const Bitmap original = randomBitmap(16, 16, 1);
    PictureWindow& window = editor.open(original);
    convertPictureDithered(window, InPlace, PicKind::Color8);
    EXPECT_EQ(window.palette, Palette::grayRamp());
    scalePicture(window, InPlace, {8, 8});
    // Each result pixel is one source pixel, not an average: palette indexes cannot be blended
    // into a colour between them.
    EXPECT_TRUE(samePixels(window.picture, paintedBitmap({8, 8}, 8, [&](int x, int y) {
                               return colorAt(original, 2 * x, 2 * y);
                           })));
}

TEST(Operation, ASizeThatNoPictureCanHaveIsReportedOnce) {
    Editor editor;
    PictureWindow& window = editor.open(randomBitmap(1, 9, 8));
    Size huge{kMaxPictureSide, 1};
    // Forty plain doublings would overflow an int, so doubledSize has to keep the sides in range
    // and the result still too large.
    for (int times = 0; times < 40; ++times) huge = doubledSize(huge);
    // One size has a side of 0, the others are too large; the last would need 2^56 pixels, more
    // than 32-bit arithmetic can count.
    for (const Size size : {halvedSize({1, 9}), huge, Size{1 << 28, 1 << 28}}) {
        editor.run([&] { scalePicture(window, InPlace, size); });
        EXPECT_EQ(editor.message(), textOf(kOutOfMemoryTextKey));
        editor.answer(Editor::kOk);
        // No second message may wait behind the first.
        EXPECT_FALSE(editor.modal());
        EXPECT_EQ(window.picture.size(), (Size{1, 9}));
    }
}

}  // namespace
}  // namespace kv::test
