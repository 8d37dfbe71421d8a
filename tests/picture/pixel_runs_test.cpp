/*
 * Runs the byte kernels under each available instruction set and compares them with scalar
 * arithmetic that spells out the same rounding. One test covers table lookup, mask weighting and
 * blending in sequence, as each step feeds the next. The others cover strokes, where a coverage
 * byte per pixel remembers how much of the maximum has been reached, so that repeated dabs do not
 * build up past it.
 */
#include "picture/pixel_runs.h"

#include <cmath>
#include <numeric>

#include "support/bitmaps.h"
#include "support/instruction_sets.h"

namespace kv {
namespace {

using test::onEveryTarget;
using test::randomBitmap;

TEST(PixelRuns, EveryInstructionSetThatHasAKernelRunsOnThisMachine) {
    // The tests run the kernels on each set that the processor has. A kernel for a set that it lacks goes
    // untested, and could give other pixels where it runs: as in a build for another processor, or a build
    // carried to another machine.
    std::int64_t untested = HWY_TARGETS;
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) untested &= ~target;
    // The loop takes the lowest set bit and then clears it: 1100 in binary reports 0100 first,
    // then 1000.
    for (; untested != 0; untested &= untested - 1)
        ADD_FAILURE() << "The kernels for " << hwy::TargetName(untested & -untested) << " cannot run here";
}

TEST(PixelRuns, EveryInstructionSetLooksUpWeighsAndBlendsAlike) {
    constexpr int kCount = kRunLength - 1;
    const Bitmap noise = randomBitmap(kCount, 5, 24);
    const std::uint8_t* source = noise.row(0);
    const MaskRuns masks{noise.row(1), noise.row(2)};
    LookupTable table;
    // The table is filled with noise rather than a smooth curve, so a lookup at a wrong index is
    // likely to show.
    std::copy_n(noise.row(3), table.size(), table.begin());

    onEveryTarget([&] {
        PixelRun pixels;
        WeightRun weights;
        lookUpBytes(table, noise.row(4), pixels.data(), 3 * kCount);
        weighRun(250, masks, weights.data(), kCount);
        blendRun(pixels.data(), source, weights.data(), kCount, 3);
        for (int i = 0; i < 3 * kCount; ++i) {
            // Both masks scale the intensity before a single division by 255 * 255, since dividing
            // twice would round twice. One weight serves three channels, hence i / 3.
            const int weight = 250 * masks.destination[i / 3] * masks.shape[i / 3] / 65025;
            ASSERT_EQ(pixels[i], (source[i] * weight + table[noise.row(4)[i]] * (255 - weight)) / 255) << i;
        }
    });
}

TEST(PixelRuns, AStrokeSaturatesAtItsMaximum) {
    struct Case {
        std::uint8_t mask;
        double maximum;
        int weight;
        int coverage;
    };
    const std::uint8_t full = 255;
    // For mask 128 and maximum 0.5 the limit drops to 0.5 * 128 / 255 = 0.251, which caps the
    // weight at 64. Coverage is a share of that limit, so it still becomes 255 and the second dab
    // adds nothing.
    for (const Case& c : {Case{255, 1, 255, 255}, {255, 0.5, 127, 255}, {128, 0.5, 64, 255}, {0, 1, 0, 0}}) {
        std::uint8_t coverage = 0;
        EXPECT_EQ(strokeWeight({&c.mask, &full}, coverage, c.maximum), c.weight);
        EXPECT_EQ(coverage, c.coverage);
        EXPECT_EQ(strokeWeight({&c.mask, &full}, coverage, c.maximum), 0);
    }
}

/// The weight of one more dab on a pixel, step by step as the rule for strokes states it. Either mask may be
/// missing, not both.
int plainStrokeWeight(const std::uint8_t* mask, const std::uint8_t* shape, std::uint8_t& coverage,
                      double maximum) {
    // A mask of 0 leaves the maximum alone, because the coverage is later divided by it.
    if (mask && *mask != 0) maximum = maximum * *mask / 255;
    const double had = std::trunc(coverage * 100 * maximum * 0.01 + 0.5) / 255;
    if (coverage == 255) return 0;
    double wanted = 0;
    if (mask && shape)
        wanted = *shape * *mask / 65025.0;
    else if (mask)
        wanted = *mask / 255.0;
    else
        wanted = *shape / 255.0;
    // The capped weight solves (1 - wanted) * had + wanted = maximum. The case had == 1 is taken
    // out first, as it would divide by zero.
    if ((1 - wanted) * had + wanted > maximum) wanted = had == 1.0 ? 0 : (maximum - had) / (1 - had);
    coverage =
        std::uint8_t(std::trunc(std::min(255.0, ((1 - wanted) * had + wanted) * 255.2 / maximum + 0.5)));
    return int(std::trunc(wanted * 255));
}

TEST(PixelRuns, EveryInstructionSetWeighsAStrokeAsThePlainRuleDoes) {
    // The 259 pixels take in all 256 coverage values and leave a remainder of three after them.
    constexpr int kCount = 259;
    const Bitmap noise = randomBitmap(kCount, 1000, 8);
    onEveryTarget([&] {
        for (int y = 0; y + 1 < noise.height; ++y) {
            const double maximum = (y % 100 + 1) / 100.0;
            // Over three rows this gives a shape alone, a mask alone and then both together.
            const std::uint8_t* mask = y % 3 == 0 ? nullptr : noise.row(y);
            const std::uint8_t* shape = y % 3 == 1 ? nullptr : noise.row(y + 1);
            WeightRun coverage;
            WeightRun weights;
            std::iota(coverage.begin(), coverage.end(), 0);
            weighStrokeRun(maximum, {mask, shape}, coverage.data(), weights.data(), kCount);
            for (int i = 0; i < kCount; ++i) {
                auto covered = std::uint8_t(i);
                ASSERT_EQ(weights[i], plainStrokeWeight(mask ? mask + i : nullptr,
                                                        shape ? shape + i : nullptr, covered, maximum))
                    << i;
                ASSERT_EQ(coverage[i], covered) << i;
            }
        }
    });
}

}  // namespace
}  // namespace kv
