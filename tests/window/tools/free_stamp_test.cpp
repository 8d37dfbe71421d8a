/*
 * Cuts stamps from a lasso on one window, puts them on a second, black one and compares the result
 * with colours worked out from the photo. A stamp is centred on the point it is given, so the
 * expected pixels follow from half its size.
 */
#include "window/tools/free_stamp.h"

#include "support/editor/editor.h"
#include "support/points.h"

namespace kv::test {
namespace {

class Stamping : public testing::Test {
protected:
    void cutAlong(const Points& path, Layer layer = Layer::Picture) {
        source.lasso.setPath(listOf(path));
        editor.run([&] { stamp.createFromLasso(source, layer); });
    }

    Bitmap expected(const std::function<Color(int, int)>& colorOf) const {
        return paintedBitmap(photo.size(), 24, colorOf);
    }

    Editor editor;
    FreeStamp& stamp = *workspace().freeStamp;
    // Must be declared before source, which opens it, and after nothing else it needs.
    const Bitmap photo = randomBitmap(60, 40, 24);
    PictureWindow& source = editor.open(photo);
    PictureWindow& target = editor.open(Bitmap::create(60, 40, 24));
    const Points triangle{{10, 10}, {30, 10}, {10, 30}, {10, 10}};
};

TEST_F(Stamping, AStampFromALassoCopiesItsInsideAndItsEdges) {
    cutAlong(triangle);
    EXPECT_EQ(pointsOf(stamp.outline()), (Points{{0, 0}, {20, 0}, {0, 20}, {0, 0}}));
    // The triangle spans 21 by 21 pixels, so its centre {10, 10} puts its corner at {0, 0}. The
    // slanted edge x + y = 20 belongs to the stamp.
    stamp.stampAt(target, {10, 10});
    EXPECT_TRUE(samePixels(target.picture, expected([&](int x, int y) {
                               return x + y <= 20 ? colorAt(photo, x + 10, y + 10) : kBlack;
                           })));

    // New pixels, same outline: {3, 4} now comes from 40 - 10 + 3 = 33 and 20 - 10 + 4 = 14.
    stamp.fillFrom(source, {40, 20});
    stamp.stampAt(target, {10, 10});
    EXPECT_EQ(colorAt(target.picture, 3, 4), colorAt(photo, 33, 14));

    // The source was given no mask, and the stamp comes out white: 20 percent of 255 over black is
    // 51.
    cutAlong(triangle, Layer::Mask);
    settings().stampIntensity = 20;
    stamp.stampAt(target, {45, 25});
    EXPECT_EQ(colorAt(target.picture, 40, 20), Color::gray(51));
}

TEST_F(Stamping, AHugeLassoCountsOnlyWhereItLiesOnThePicture) {
    constexpr int kFar = kMaxPathCoordinate;
    cutAlong({{-20, 5}, {70, 5}, {70, 6}, {-20, 5}});
    EXPECT_EQ(stamp.size(), (Size{91, 2}));

    cutAlong({{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}, {-kFar, -kFar}});
    // From row 500 down this lasso misses the 40 rows of the photo, and the stamp cut before it
    // stays.
    cutAlong({{-kFar, 500}, {kFar, 500}, {kFar, kFar}, {-kFar, 500}});
    EXPECT_EQ(pathBounds(stamp.outline()), photo.bounds());
    stamp.stampAt(target, {30, 20});
    EXPECT_TRUE(samePixels(target.picture, photo));
}

TEST_F(Stamping, ALineOfStampsIsSpacedByTheLongerSide) {
    stamp.createFromBitmap(Bitmap::filled({2, 10}, 255));
    // Half of the longer side, 10, is a step of 5: centres at 1, 6 and 11, while 16 would lie past
    // the end at 14.
    settings().brushStep = 50;
    stamp.stampLine(target, {1, 5}, {14, 5});
    EXPECT_TRUE(samePixels(target.picture, expected([](int x, int y) {
                               return x < 15 && x % 5 < 2 && y < 10 ? kWhite : kBlack;
                           })));
}

TEST_F(Stamping, AStampThatRanOutOfMemoryIsEmptyAndChangesNothing) {
    source.lasso.setPath(listOf(triangle));
    for (int failing = 1;; ++failing) {
        // A good stamp first, so that the failed attempt has something to discard.
        stamp.createFromLasso(source, Layer::Picture);
        memoryManager().failAllocation(failing);
        editor.run([&] { stamp.createFromLasso(source, Layer::Picture); });
        // No box means that the armed allocation was never reached, so every earlier one has had
        // its turn.
        if (!editor.modal()) break;
        editor.answer(Editor::kOk);
        ASSERT_FALSE(editor.modal());
        stamp.fillFrom(source, {10, 10});
        stamp.stampLine(target, {10, 10}, {20, 10});
        EXPECT_FALSE(target.isModified(kPictureLayer));
    }
    // The last round left its failure armed, and it would hit some later allocation.
    memoryManager().failAllocation(0);
}

}  // namespace
}  // namespace kv::test
