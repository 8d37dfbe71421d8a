/*
 * Exercises a picture as an image with an optional mask, a kind and a palette, through creation,
 * filling, cloning, conversion, resizing and pasting. Expected layers are built separately, with
 * the plain bitmap functions or pixel by pixel, and compared whole. Shared clones matter most: a
 * change to one must not reach the pixels that another picture still uses. The last test fails
 * each allocation of a change in turn and checks that the picture stays as it was.
 */
#include "picture/picture.h"

#include <functional>

#include "picture/resample.h"
#include "picture/rotate.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

constexpr Color kOrange = Color::rgb(250, 120, 10);

Ref<Picture> maskedPicture(Size size, PicKind kind = PicKind::Color24) {
    // Equal arguments give equal noise, so two calls produce matching pictures; the last test
    // relies on this for its untouched copy.
    return Ref<Picture>::make(randomBitmap(size.width, size.height, bitsPerPixelOf(kind)),
                              randomBitmap(size.width, size.height, 8, 2), kind, Palette::cube());
}

TEST(Picture, ANewOneIsLimitedInSizeAndHasItsKindsPalette) {
    const Picture picture({-5, 40000}, PicKind::Gray8, Picture::Layers::ImageAndMask);
    // Each side is brought into the range 1 to 30000 on its own, and the mask starts out as 255
    // everywhere.
    EXPECT_EQ(picture.size(), (Size{1, 30000}));
    EXPECT_EQ(picture.palette(), Palette::grayRamp());
    EXPECT_TRUE(samePixels(picture.mask(), Bitmap::filled(picture.size(), 255)));

    Picture none({4, 4}, PicKind::None);
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.convertKind(PicKind::Gray8) || none.rotate(90, kBlack) || none.createMask());
}

TEST(Picture, FillingWritesTheColourInTheKindsTerms) {
    // Black and white splits between 128 and 129. For Color8 the expected gray 36 is the stored
    // byte, a palette index, not the colour it shows.
    const std::tuple<PicKind, Color, Color> cases[] = {
        {PicKind::BlackWhite, Color::gray(127), kBlack},
        {PicKind::BlackWhite, Color::gray(128), kBlack},
        {PicKind::BlackWhite, Color::gray(129), kWhite},
        {PicKind::Gray8, Color::rgb(255, 0, 0), Color::gray(54)},
        {PicKind::Color8, Color::rgb(50, 0, 0), Color::gray(36)},
        {PicKind::Color24, kOrange, kOrange}};
    for (const auto& [kind, color, stored] : cases) {
        const Bitmap bitmap = randomBitmap(11, 3, bitsPerPixelOf(kind));
        fillBits(bitmap, kind, color, Palette::cube());
        EXPECT_EQ(colorAt(bitmap, 0, 0), stored);
        // With 11 pixels per row, the last pixel of a one-bit row lies in a second byte that is
        // only partly used.
        EXPECT_EQ(colorAt(bitmap, 10, 2), stored);
    }
}

TEST(Picture, ChangingAClonePreservesTheSharedPixels) {
    const Ref<Picture> original = maskedPicture({12, 7});
    // The deep copy preserves the starting pixels. Comparing the original with the shared clone
    // alone would miss a write that reached both.
    const Ref<Picture> copy = original->clone(Picture::Pixels::Copied);
    const Ref<Picture> clone = original->clone(Picture::Pixels::Shared);
    EXPECT_NE(copy->image().bits, original->image().bits);
    EXPECT_EQ(clone->image().bits, original->image().bits);

    ASSERT_TRUE(clone->rotate(90, kOrange) && clone->scale({3, 5}));
    for (const auto layer : {&Picture::image, &Picture::mask}) {
        const Bitmap& before = std::invoke(layer, *copy);
        const Bitmap expected = Bitmap::create(3, 5, before.bitsPerPixel);
        // Black can stand in for the orange fill because a turn by 90 degrees uncovers no corners.
        ASSERT_TRUE(resampleBitmap(rotateBitmap(before, 90, kBlack), expected));
        EXPECT_TRUE(samePixels(std::invoke(layer, *clone), expected));
        EXPECT_TRUE(samePixels(std::invoke(layer, *original), before));
    }
}

TEST(Picture, OnlyAChangeOfKindDropsTheMask) {
    const Ref<Picture> picture = maskedPicture({5, 5});
    EXPECT_TRUE(picture->convertKind(PicKind::Color24) && picture->hasMask());
    EXPECT_TRUE(picture->convertKind(PicKind::Color8) && !picture->hasMask());
    EXPECT_EQ(picture->palette(), Palette::cube());
    // A Color8 picture refuses to be scaled.
    EXPECT_FALSE(picture->scale({2, 2}));
}

TEST(Picture, ANewCanvasKeepsTheCentreAndProtectsWhatItAdds) {
    const Ref<Picture> old = maskedPicture({10, 10});
    const Ref<Picture> picture = old->clone(Picture::Pixels::Shared);
    // An unchanged size counts as nothing done and returns false.
    EXPECT_FALSE(picture->resizeCanvas({10, 10}, kOrange));
    ASSERT_TRUE(picture->resizeCanvas({15, 7}, kOrange));
    const auto framed = [](const BitmapDesc& layer, Color margin) {
        return paintedBitmap({15, 7}, layer.bitsPerPixel, [&](int x, int y) {
            // Growing from 10 to 15 columns puts 5 / 2 = 2 new ones on the left and 3 on the
            // right. Shrinking from 10 to 7 rows drops one at the bottom and two at the top, hence
            // y + 1.
            return x >= 2 && x < 12 ? colorAt(layer, x - 2, y + 1) : margin;
        });
    };
    EXPECT_TRUE(samePixels(picture->image(), framed(old->image(), kOrange)));
    // The added margin is 0 in the mask, whatever colour the image gets there.
    EXPECT_TRUE(samePixels(picture->mask(), framed(old->mask(), kBlack)));
}

TEST(Picture, PastingIsClippedAndBringsTheMaskOnRequest) {
    const Ref<Picture> tile = maskedPicture({4, 4}, PicKind::Gray8);
    Picture picture({6, 6}, PicKind::Color24);
    EXPECT_TRUE(picture.paste(*tile, {4, -1}) && !picture.hasMask());
    // The tile's corner lies at {4, -1}, so picture pixel {5, 0} shows tile pixel {1, 1}; the
    // tile's lowest row and right half are cut off.
    EXPECT_EQ(colorAt(picture.image(), 5, 0), colorAt(tile->image(), 1, 1));
    EXPECT_EQ(colorAt(picture.image(), 3, 0), kBlack);

    ASSERT_TRUE(picture.paste(*tile, {4, -1}, Picture::Layers::ImageAndMask));
    EXPECT_EQ(colorAt(picture.mask(), 5, 0), colorAt(tile->mask(), 1, 1));
    // The mask created by this paste is white wherever the tile does not reach.
    EXPECT_EQ(colorAt(picture.mask(), 3, 0), kWhite);
}

TEST(Picture, AFailureAtAnyAllocationIsReportedOnceAndChangesNothing) {
    const std::function<bool(Picture&)> changes[] = {
        [](Picture& p) {
            return p.scale({7, 3});
        },
        [](Picture& p) {
            return p.scale({30, 30});
        },
        [](Picture& p) { return p.rotate(45, kOrange); },
        [](Picture& p) {
            return p.resizeCanvas({30, 4}, kOrange);
        },
        [](Picture& p) { return p.convertKind(PicKind::BlackWhite, {.diffuse = true}); },
        [](Picture& p) { return p.createMask(); },
        [](Picture& p) { return p.clone(Picture::Pixels::Copied)->isValid(); }};
    const Ref<Picture> untouched = maskedPicture({20, 9});
    int reports = 0;
    memoryManager().onOutOfMemory = [&] { ++reports; };
    for (const auto& change : changes) {
        const Ref<Picture> picture = maskedPicture({20, 9});
        // The nth allocation is made to fail, for n = 1, 2 and so on, until the change finishes
        // without getting that far.
        for (int n = 1;; ++n) {
            reports = 0;
            memoryManager().failAllocation(n);
            const bool done = change(*picture);
            // A failure still pending means it was never met, so the change must have succeeded; a
            // failure that was met must be reported as false.
            EXPECT_EQ(done, memoryManager().failurePending());
            // This disarms a failure that was not met, which would otherwise hit the allocations
            // of the comparisons or of the next picture.
            memoryManager().failAllocation(0);
            if (done) break;
            ASSERT_EQ(reports, 1);
            EXPECT_EQ(picture->kind(), PicKind::Color24);
            EXPECT_TRUE(samePixels(picture->image(), untouched->image()));
            EXPECT_TRUE(samePixels(picture->mask(), untouched->mask()));
        }
    }
    // The handler refers to the local counter, so it must not outlive this function.
    memoryManager().onOutOfMemory = nullptr;
}

}  // namespace
}  // namespace kv
