/*
 * Checks gamma tables at known entries, then applies one to whole bitmaps and through a mask and
 * recomputes the result byte by byte. The source bitmap stays untouched while two clones are
 * changed in place, so it can feed the recomputation. One-bit and empty bitmaps must be refused.
 */
#include "picture/gamma.h"

#include "support/bitmaps.h"

namespace kv {
namespace {

using test::randomBitmap;
using test::samePixels;

TEST(Gamma, TablesBendTheMiddleAndKeepTheEnds) {
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(buildGammaTable(0)[i], i);
        EXPECT_EQ(buildGammaTable(1)[i], i);
    }
    // Both values fit 255 * (i / 255)^(1 / gamma): 64 gives 127.75 for gamma 2, and 128 gives
    // 64.25 for gamma 0.5.
    EXPECT_EQ(buildGammaTable(2)[64], 128);
    EXPECT_EQ(buildGammaTable(0.5)[128], 64);
    EXPECT_EQ(buildGammaTable(9.9)[0], 0);
    EXPECT_EQ(buildGammaTable(0.1)[255], 255);
}

TEST(Gamma, ATableReachesAsFarAsTheMaskLetsIt) {
    const LookupTable table = buildGammaTable(2.2);
    for (const int depth : {8, 24}) {
        const Bitmap before = randomBitmap(kRunLength + 77, 3, depth);
        const Bitmap mask = randomBitmap(before.width, before.height, 8, 2);
        const Bitmap plain = before.clone();
        const Bitmap masked = before.clone();
        ASSERT_TRUE(applyGammaToBitmap(2.2, plain));
        ASSERT_TRUE(applyLookupTable(table, masked, mask));
        for (int y = 0; y < before.height; ++y) {
            for (int i = 0; i < before.width * before.channels(); ++i) {
                const int old = before.row(y)[i];
                // One mask byte weighs all channels of a pixel: in a 24-bit row, bytes 3 to 5
                // share mask byte 1.
                const int weight = mask.row(y)[i / before.channels()];
                ASSERT_EQ(plain.row(y)[i], table[old]);
                ASSERT_EQ(masked.row(y)[i], (weight * table[old] + old * (255 - weight)) / 255);
            }
        }
    }
}

TEST(Gamma, BlackAndWhiteIsRefused) {
    const Bitmap bitmap = randomBitmap(40, 2, 1);
    EXPECT_FALSE(applyGammaToBitmap(2, bitmap));
    EXPECT_TRUE(samePixels(bitmap, randomBitmap(40, 2, 1)));
    EXPECT_FALSE(applyGammaToBitmap(2, {}));
}

}  // namespace
}  // namespace kv
