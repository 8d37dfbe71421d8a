/*
 * Paints with the brush set on a white 300*200 picture and reads single rows back to find where
 * the dabs fell and how strong they are. The tests cover the limits of stored brushes, masks,
 * opacity, the brush stamp, the spacing of dots along lines and paths, and running out of memory
 * in a stroke.
 */
#include "window/tools/brush_set.h"

#include "support/editor/editor.h"
#include "support/points.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

// The order of the members matters: the editor must exist before brushes and window are taken from
// it, and white before it is opened.
class Brushes : public testing::Test {
protected:
    /// The columns of a row that are no longer white.
    std::vector<int> paintedIn(int y) const {
        std::vector<int> columns;
        for (int x = 0; x < white.width; ++x) {
            if (*window.picture.pixel(x, y) != 255) columns.push_back(x);
        }
        return columns;
    }

    void useDotsEvery(int pixels) {
        brushes.setCurrentParams({.size = 1});
        // The step is a percentage of the brush size: with size 1, a step of 400 puts dots 4
        // pixels apart.
        settings().brushStep = 100 * pixels;
    }

    Editor editor;
    BrushSet& brushes = *workspace().brushSet;
    const Bitmap white = Bitmap::filled({300, 200}, 255);
    PictureWindow& window = editor.open(white);
};

TEST(StoredBrushes, AreLimitedToTheirRangesAndMalformedOnesGiveTheDefault) {
    Editor editor({.config = {{"BRUSHVALUES 0", "7 99999999999 -5 101"},
                              {"BRUSHVALUES 1", "0 -3 400 -1"},
                              {"BRUSHVALUES 2", "0 10 20"},
                              {"BRUSHVALUES 3", "round"}}});
    // The numbers are form, size, opacity and gradient; the last three are limited to 1 to 150, 1
    // to 100 and 0 to 100. A size too large for a 32-bit int still ends at 150.
    EXPECT_STREQ(config().getString("BRUSHVALUES 0"), "1 150 1 100");
    EXPECT_STREQ(config().getString("BRUSHVALUES 1"), "0 1 100 0");
    // One number is missing, so the brush's default replaces the whole entry, not just the gap.
    EXPECT_STREQ(config().getString("BRUSHVALUES 2"), "1 51 50 20");
    EXPECT_STREQ(config().getString("BRUSHVALUES 3"), "0 99 100 0");
}

TEST_F(Brushes, ADabIsCentredOnItsPointAtEverySizeAndCanBeUndone) {
    for (const auto& [size, first, last] :
         {std::tuple{1, 140, 140}, {2, 140, 141}, {5, 138, 142}, {6, 137, 143}, {150, 65, 214}}) {
        brushes.setCurrentParams({.form = BrushForm::Square, .size = size});
        brushes.paintAt(window, {140, 100}, kBlack);
        ASSERT_EQ(paintedIn(100).size(), last - first + 1) << "size " << size;
        EXPECT_EQ(paintedIn(100).front(), first);
        EXPECT_TRUE(window.isModified(kPictureLayer));
        window.undo();
        EXPECT_TRUE(samePixels(window.picture, white));
        // Otherwise the opacity used up by this dab could hold back the next one at the same
        // place.
        ASSERT_TRUE(window.clearTempMask());
    }
}

TEST_F(Brushes, TheMaskProtectsThePictureButNotItself) {
    window.setEditMode({.editTarget = Layer::Mask});
    brushes.paintAt(window, {50, 50}, kBlack);
    EXPECT_EQ(*window.mask.pixel(50, 50), 0);
    EXPECT_TRUE(window.isModified(kMaskLayer) && !window.isModified(kPictureLayer));

    window.setEditMode({.editTarget = Layer::Picture, .useTempMask = false});
    brushes.paintAt(window, {52, 50}, kBlack);
    // With the default size of 25 the mask is black from 38 to 62 and this dab reaches from 40 to
    // 64, so two columns are unprotected.
    EXPECT_THAT(paintedIn(50), ElementsAre(63, 64));

    window.setEditMode({.editTarget = Layer::Mask});
    brushes.paintAt(window, {50, 50}, kWhite);
    EXPECT_EQ(*window.mask.pixel(50, 50), 255);
}

TEST_F(Brushes, AStrokeStaysWithinItsOpacityOnlyWithTheTemporaryMask) {
    brushes.setCurrentParams({.size = 40, .opacity = 50});
    brushes.paintLine(BrushMode::Paint, window, {20, 50}, {200, 50}, kBlack);
    EXPECT_NEAR(*window.picture.pixel(100, 50), 128, 3);
    window.setEditMode({.useTempMask = false});
    brushes.paintLine(BrushMode::Paint, window, {20, 150}, {200, 150}, kBlack);
    // Overlapping dabs now add up: each halves what is left, so 255 falls to about 16 after four.
    EXPECT_LT(*window.picture.pixel(100, 150), 30);
}

TEST_F(Brushes, TheBrushStampCopiesWhatWasGrabbed) {
    const Bitmap photo = randomBitmap(300, 200, 24);
    PictureWindow& colored = editor.open(photo);
    brushes.select(3);
    brushes.grabImage(colored, {60, 70});
    brushes.stampImageAt(colored, {200, 100});
    EXPECT_TRUE(samePixels(colored.picture, paintedBitmap(photo.size(), 24, [&](int x, int y) {
                               // The chosen brush is 99 wide, 49 to each side of its centre. From
                               // 60, 70 to 200, 100 the offset is 140, 30.
                               const bool stamped = std::abs(x - 200) <= 49 && std::abs(y - 100) <= 49;
                               return stamped ? colorAt(photo, x - 140, y - 30) : colorAt(photo, x, y);
                           })));
}

TEST_F(Brushes, ALineKeepsItsSpacingFromItsStartAndPaintsNothingFromOutside) {
    useDotsEvery(4);
    // A line that starts outside paints nothing, even where it crosses the picture, and leaves no
    // undo step.
    brushes.paintLine(BrushMode::Paint, window, {-20, 5}, {30, 5}, kBlack);
    EXPECT_FALSE(window.isModified(kPictureLayer) || editor.isEnabled(Cmd::Undo));
    brushes.paintLine(BrushMode::Paint, window, {13, 5}, {-1'000'000, 5}, kBlack);
    EXPECT_THAT(paintedIn(5), ElementsAre(1, 5, 9, 13));
}

TEST_F(Brushes, APathKeepsItsSpacingAcrossSegmentsAndGoesOnAfterOneOutside) {
    useDotsEvery(4);
    Points path{{0, 5}, {3, 5}, {6, 5}, {9, 5}, kSeparator};
    for (int i = 0; i < 10'000; ++i) path.push_back({i % 2 ? kMaxPathCoordinate : -kMaxPathCoordinate, 900});
    path.insert(path.end(), {kSeparator, {50, 5}, {55, 5}});
    brushes.strokePath(BrushMode::Paint, window, listOf(path), kBlack);
    // The points at 3 and 6 do not restart the spacing, but a separator does: carrying over the
    // pixel from 8 to 9 would put the next dot at 53, not 50.
    EXPECT_THAT(paintedIn(5), ElementsAre(0, 4, 8, 50, 54));
}

TEST_F(Brushes, ALineEndsWithOneMessageWhenUndoHasNoRoom) {
    useDotsEvery(100);
    ASSERT_TRUE(window.clearTempMask());
    memoryManager().failAllocation(2);
    editor.run([&] { brushes.paintLine(BrushMode::Paint, window, {50, 5}, {290, 5}, kBlack); });
    editor.answer(Editor::kOk);
    EXPECT_FALSE(editor.modal());
    // The dot due at 250 is missing: the stroke ends at the failure, so no second message follows.
    EXPECT_THAT(paintedIn(5), ElementsAre(50, 150));
}

}  // namespace
}  // namespace kv::test
