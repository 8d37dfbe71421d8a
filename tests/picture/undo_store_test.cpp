/*
 * Drives an UndoStore through painting, undo and redo on a picture with a mask, and compares the
 * layers with clones taken at the start. Paints go into the current action until beginAction
 * starts another, while a replaced content is an action by itself. The limit passed with each
 * change decides how many actions are kept.
 */
#include "picture/undo_store.h"

#include <gtest/gtest.h>

#include "picture/raster.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

using test::samePixels;

struct UndoStoreTest : testing::Test {
    void paint(const Rect& area, int gray, Layer layer = Layer::Picture) {
        // Saving has to come before the fill, since the store needs the old pixels.
        store.saveRegionTiles(content, layer, area, limit);
        fillMasked(Color::gray(gray), {}, content.layer(layer), area);
    }

    int undoAll() {
        int actions = 0;
        for (; store.canUndo(); ++actions) store.undo(content, state);
        return actions;
    }

    PictureContent content{
        test::randomBitmap(301, 203, 24), PicKind::Color24, {}, test::randomBitmap(301, 203, 8)};
    // Painting writes into the bitmaps of content, so these must be clones. They are declared
    // after content because members are initialized in that order.
    const Bitmap firstPicture = content.picture.clone();
    const Bitmap firstMask = content.mask.clone();
    EditState state;
    UndoStore store;
    int limit = 5;
};

TEST_F(UndoStoreTest, AnActionSavesEachTileOnceAndComesBackWhole) {
    const int blocksBefore = memoryManager().blockCount();
    paint({100, 100, 128, 110}, 1);
    // This overlaps the area before it. Saving the shared pixels again would record gray 1, and
    // undo would bring that back instead of the first picture.
    paint({90, 90, 120, 120}, 2);
    paint({290, 190, 999, 999}, 3, Layer::Mask);
    EXPECT_EQ(memoryManager().blockCount() - blocksBefore, 3);
    const Bitmap painted = content.picture.clone();

    const UndoResult result = store.undo(content, state);
    EXPECT_EQ(result.area, content.picture.bounds());
    EXPECT_EQ(result.layers, kPictureLayer | kMaskLayer);
    EXPECT_TRUE(samePixels(content.picture, firstPicture));
    EXPECT_TRUE(samePixels(content.mask, firstMask));
    EXPECT_FALSE(store.canUndo());

    store.redo(content, state);
    EXPECT_TRUE(samePixels(content.picture, painted));
}

TEST_F(UndoStoreTest, KeepsOnlyTheNewestActionsAndANewOneEndsRedo) {
    for (int gray = 1; gray <= 7; ++gray) {
        store.beginAction();
        paint({0, 0, 200, 1}, gray);
    }
    // Seven actions with a limit of 5 drop the oldest two, so undoing all that is left stops at
    // gray 2.
    EXPECT_EQ(undoAll(), 5);
    EXPECT_EQ(test::colorAt(content.picture, 150, 0), Color::gray(2));

    // The area lies wholly outside the picture, so nothing changes and redo survives; the single
    // pixel painted next ends it.
    paint({-9, -9, 0, 0}, 8);
    EXPECT_TRUE(store.canRedo());
    paint({0, 0, 1, 1}, 8);
    EXPECT_FALSE(store.canRedo());
}

TEST_F(UndoStoreTest, TilesAndReplacedLayersOfAnotherSizeUnwindInOrder) {
    paint({200, 100, 300, 200}, 1);
    content.lasso.setRectangle({1, 1}, {5, 5}, content.picture.size());
    // std::exchange hands the old content to the store and puts the new one in place in one step.
    // The state is passed before the zoom changes below, so undo can restore the earlier zoom.
    store.keepReplaced(std::exchange(content, {Bitmap::filled({9, 9}, 0), PicKind::Gray8}), state, kAllLayers,
                       limit);
    state.zoom = {4, 1};
    store.beginAction();
    paint({0, 0, 9, 9}, 7);

    EXPECT_EQ(undoAll(), 3);
    EXPECT_TRUE(samePixels(content.picture, firstPicture));
    EXPECT_TRUE(content.lasso.isValid());
    EXPECT_EQ(state.zoom, ZoomFactor());
    while (store.canRedo()) store.redo(content, state);
    EXPECT_TRUE(samePixels(content.picture, Bitmap::filled({9, 9}, 7)));
    EXPECT_FALSE(content.mask || content.lasso.isValid());
}

TEST_F(UndoStoreTest, AChangeThatIsNotRecordedEndsTheHistory) {
    paint({200, 100, 300, 200}, 1);
    // With a limit of 0 the replacement is not kept, and the earlier tiles, which belong to a
    // bitmap of another size, must go as well.
    store.keepReplaced(std::exchange(content, {Bitmap::filled({9, 9}, 0), PicKind::Gray8}), state, kAllLayers,
                       0);
    EXPECT_FALSE(store.canUndo());
}

}  // namespace
}  // namespace kv
