/*
 * Calls the flood fill directly on one window and compares whole bitmaps with computed ones. The
 * picture has two rooms parted by a wall, and the seed {10, 5} lies in the left room. Failures
 * come from an allocation counter that is armed just before the fill.
 */
#include "window/tools/flood_fill.h"

#include "support/editor/editor.h"

namespace kv::test {
namespace {

/// White, with a black wall in column 150, and `left` on its left.
Bitmap rooms(int left) {
    return paintedBitmap({300, 20}, 8, [=](int x, int) {
        return Color::gray(x < 150 ? left : x == 150 ? 0 : 255);
    });
}

class Flooding : public testing::Test {
protected:
    // Stands before the window, which is opened through it: members are initialized in the order
    // of their declaration.
    Editor editor;
    FloodFill& tool = *workspace().floodFill;
    PictureWindow& window = editor.open(rooms(255));
};

TEST_F(Flooding, EachFillIsAnActionOfItsOwnAndASeedOutsideChangesNothing) {
    tool.paintAt(window, {-1, 5}, kBlack);
    EXPECT_FALSE(window.isModified(kPictureLayer) || editor.isEnabled(Cmd::Undo));

    tool.paintAt(window, {10, 5}, Color::gray(200));
    tool.setIntensity(50);
    // Black at 50 percent over 200 gives 100. The single undo below must bring back 200, not 255.
    tool.paintAt(window, {10, 5}, kBlack);
    EXPECT_TRUE(samePixels(window.picture, rooms(100)));
    EXPECT_TRUE(window.isModified(kPictureLayer));
    window.undo();
    EXPECT_TRUE(samePixels(window.picture, rooms(200)));
}

TEST_F(Flooding, TheMaskThresholdStopsAFillOfThePictureButNotOfTheMask) {
    // Column 50 is one below the threshold, so the fill covers columns 0 to 49; 200 itself still
    // passes.
    window.mask = paintedBitmap({300, 20}, 8, [](int x, int) { return Color::gray(x == 50 ? 199 : 200); });
    tool.setMaskThreshold(200);
    EXPECT_EQ(tool.fill(window, {10, 5}), (Rect{0, 0, 50, 20}));
    tool.setUseMaskThreshold(false);
    EXPECT_EQ(tool.fill(window, {10, 5}), (Rect{0, 0, 150, 20}));

    tool.setUseMaskThreshold(true);
    window.setEditMode({.editTarget = Layer::Mask});
    tool.paintAt(window, {10, 5}, kBlack);
    EXPECT_TRUE(samePixels(window.mask, Bitmap::filled({300, 20}, 0)));
    EXPECT_TRUE(samePixels(window.picture, rooms(255)));
}

TEST_F(Flooding, WithoutMemoryThereIsOneMessageAndNoChange) {
    // The region, the flood's work memory and two undo tiles.
    for (int failing = 1; failing <= 4; ++failing) {
        memoryManager().failAllocation(failing);
        editor.run([&] { tool.paintAt(window, {10, 5}, kBlack); });
        // One answer has to be enough: a second box would keep modal() true.
        editor.answer(Editor::kOk);
        EXPECT_FALSE(editor.modal() || window.isModified(kPictureLayer));
        EXPECT_TRUE(samePixels(window.picture, rooms(255)));
    }
}

}  // namespace
}  // namespace kv::test
