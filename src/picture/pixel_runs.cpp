/*
 * Fills, looks up, widens, weighs and blends runs of pixels. The upper part is compiled per
 * instruction set; the lower part, compiled once, holds the public functions, and most of these
 * forward to the variant chosen at run time. To paint, a caller first gets one weight per pixel
 * from `weighRun` or `weighStrokeRun` and then hands the weights to `blendRun`. For strokes a
 * coverage byte per pixel carries over from call to call how much of the stroke's maximum is used
 * up, and 255 means all of it.
 */
#include "picture/pixel_runs.h"

#include <cstring>

// Highway compiles this file once for each instruction set, the plain loops too, and picks one at run time.
#undef HWY_TARGET_INCLUDE
// `foreach_target.h` includes the file named here again for each target, so the path has to follow
// the file when it is moved or renamed.
#define HWY_TARGET_INCLUDE "picture/pixel_runs.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace kv::HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

using Bytes = hn::ScalableTag<std::uint8_t>;
using Doubles = hn::ScalableTag<double>;
using Ints = hn::Rebind<std::int32_t, Doubles>;
using FewBytes = hn::Rebind<std::uint8_t, Doubles>;

/// A shuffle looks up 16 entries, so the table is halved by the bytes' upper bits until that many are left.
template <int Entries>
HWY_INLINE hn::Vec<Bytes> lookUp(const std::uint8_t* table, hn::Vec<Bytes> bytes) {
    const Bytes d;
    if constexpr (Entries == 16) {
        // The 16 entries are repeated in every 128-bit block because the shuffle looks only inside
        // its own block. The upper bits are cleared since an index above 15 has no portable
        // result.
        return hn::TableLookupBytes(hn::LoadDup128(d, table), hn::And(bytes, hn::Set(d, 15)));
    } else {
        constexpr int kHalf = Entries / 2;
        // Byte 147 has bit 128 set, 64 and 32 clear and 16 set, which narrows the table to entries
        // 144 to 159; its low bits, 3, then pick entry 147.
        return hn::IfThenElse(hn::TestBit(bytes, hn::Set(d, kHalf)), lookUp<kHalf>(table + kHalf, bytes),
                              lookUp<kHalf>(table, bytes));
    }
}

void lookUpBytes(const LookupTable& table, const std::uint8_t* from, std::uint8_t* to, std::int64_t count) {
    const Bytes d;
    const auto lanes = std::int64_t(hn::Lanes(d));
    const LookupTable entries = table;  // A copy cannot overlap `to`, so it may stay in registers.
    std::int64_t i = 0;
    // The shuffle needs a full block of 16 bytes, so a target with shorter vectors leaves
    // everything to the plain loop.
    for (; lanes >= 16 && i + lanes <= count; i += lanes)
        hn::StoreU(lookUp<256>(entries.data(), hn::LoadU(d, from + i)), d, to + i);
    for (; i < count; ++i) to[i] = entries[from[i]];
}

void grayToColor(const std::uint8_t* grays, std::uint8_t* pixels, int count) {
    const Bytes d;
    const auto lanes = std::int64_t(hn::Lanes(d));
    std::int64_t i = 0;
    for (; i + lanes <= count; i += lanes) {
        const auto gray = hn::LoadU(d, grays + i);
        hn::StoreInterleaved3(gray, gray, gray, d, pixels + 3 * i);
    }
    for (; i < count; ++i) std::memset(pixels + 3 * i, grays[i], 3);
}

void blendBytes(std::uint8_t* HWY_RESTRICT bytes, const std::uint8_t* source, const std::uint8_t* weights,
                int count) {
    for (int i = 0; i < count; ++i) {
        // The two weights add up to `kFullWeight`, so weight 0 keeps the byte exactly and full
        // weight replaces it exactly.
        const std::uint8_t rest = kFullWeight - weights[i];
        bytes[i] = std::uint16_t(source[i] * weights[i] + bytes[i] * rest) / kFullWeight;
    }
}

void weighRun(int weight, MaskRuns masks, std::uint8_t* HWY_RESTRICT weights, int count) {
    const auto narrow = std::uint8_t(weight);
    if (masks.destination && masks.shape) {
        // Both masks are divided out in one step, so the result is truncated only once: weight 255
        // with masks of 128 and 128 gives 64. The largest product, 255 cubed, fits in 32 bits.
        for (int i = 0; i < count; ++i)
            weights[i] = std::uint32_t(narrow * masks.destination[i] * masks.shape[i]) / (255 * 255);
    } else if (const std::uint8_t* mask = masks.shape ? masks.shape : masks.destination) {
        for (int i = 0; i < count; ++i) weights[i] = std::uint16_t(narrow * mask[i]) / 255;
    } else {
        std::memset(weights, weight, count);
    }
}

HWY_INLINE hn::Vec<Doubles> all(double value) {
    return hn::Set(Doubles(), value);
}

HWY_INLINE hn::Vec<Doubles> loadBytes(const std::uint8_t* bytes) {
    // `FewBytes` has as many lanes as `Doubles`, so this reads one byte per double and nothing
    // beyond the run.
    return hn::PromoteTo(Doubles(), hn::PromoteTo(Ints(), hn::LoadU(FewBytes(), bytes)));
}

/// Truncates, and limits to 0 to 255.
HWY_INLINE void storeBytes(hn::Vec<Doubles> values, std::uint8_t* bytes) {
    // The step to integers truncates, and the step to bytes does the limiting.
    hn::StoreU(hn::DemoteTo(FewBytes(), hn::DemoteTo(Ints(), values)), FewBytes(), bytes);
}

/// `strokeWeight`, operation for operation, on one vector of pixels.
HWY_INLINE void strokeWeights(MaskRuns masks, std::uint8_t* coverage, double strokeMaximum,
                              std::uint8_t* weights) {
    const auto one = all(1);
    const auto full = all(255);
    const auto mask = masks.destination ? loadBytes(masks.destination) : full;
    const auto shape = masks.shape ? loadBytes(masks.shape) : full;
    const auto covered = loadBytes(coverage);
    auto maximum = all(strokeMaximum);
    // A mask of 0 must not scale the maximum to 0, because the coverage is divided by it below.
    if (masks.destination) maximum = hn::IfThenElse(mask == all(0), maximum, maximum * mask / full);

    // The factors 100 and 0.01 stay separate and in the order of `strokeWeight`; folding them
    // could round differently from the scalar code.
    const auto had = hn::Trunc(covered * all(100) * maximum * all(0.01) + all(0.5)) / full;
    const auto wanted = shape * mask / all(255 * 255);
    const auto opacity =
        hn::IfThenElse((one - wanted) * had + wanted > maximum, (maximum - had) / (one - had), wanted);
    const auto reached = ((one - opacity) * had + opacity) * all(255.2) / maximum + all(0.5);

    // Lanes cannot return early as `strokeWeight` does, so saturated ones are computed too and
    // then overridden: coverage stays 255 and the weight becomes 0.
    const auto saturated = covered == full;
    storeBytes(hn::IfThenElse(saturated, full, reached), coverage);
    storeBytes(hn::IfThenZeroElse(saturated, opacity * full), weights);
}

void weighStrokeRun(double maximum, MaskRuns masks, std::uint8_t* coverage, std::uint8_t* weights,
                    int count) {
    const int lanes = int(hn::Lanes(Doubles()));
    const auto masksAt = [masks](int i) {
        // A missing mask has to stay null, since null is what selects the unmasked case.
        return MaskRuns{masks.destination ? masks.destination + i : nullptr,
                        masks.shape ? masks.shape + i : nullptr};
    };
    int i = 0;
    for (; i + lanes <= count; i += lanes) strokeWeights(masksAt(i), coverage + i, maximum, weights + i);
    // The rest of a run goes through the scalar version. The two must agree, or the last pixels of
    // a run would differ from their neighbours.
    for (; i < count; ++i) weights[i] = strokeWeight(masksAt(i), coverage[i], maximum);
}

}  // namespace
}  // namespace kv::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kv {

// Each export builds the table of per-target variants from which `HWY_DYNAMIC_DISPATCH` picks.
HWY_EXPORT(lookUpBytes);
HWY_EXPORT(grayToColor);
HWY_EXPORT(blendBytes);
HWY_EXPORT(weighRun);
HWY_EXPORT(weighStrokeRun);

void fillPixels(std::uint8_t* pixels, int count, int channels, Color color) {
    if (count <= 0) return;
    storeColor(pixels, channels, color);
    const std::int64_t bytes = std::int64_t{count} * channels;
    // The filled part is copied behind itself and doubles each time: 5 pixels of 3 bytes grow from
    // 3 to 6, 12 and 15 bytes. No copy is longer than the filled part, so source and target never
    // overlap.
    for (std::int64_t done = channels; done < bytes; done *= 2)
        std::memcpy(pixels + done, pixels, std::min(done, bytes - done));
}

void grayToColor(const std::uint8_t* grays, std::uint8_t* pixels, int count) {
    HWY_DYNAMIC_DISPATCH(grayToColor)(grays, pixels, count);
}

void lookUpBytes(const LookupTable& table, const std::uint8_t* from, std::uint8_t* to, std::int64_t count) {
    HWY_DYNAMIC_DISPATCH(lookUpBytes)(table, from, to, count);
}

void blendRun(std::uint8_t* pixels, const std::uint8_t* source, const std::uint8_t* weights, int count,
              int channels) {
    PixelRun channelWeights;
    if (channels == 3) {
        // Each weight is repeated for the three channels, so `blendBytes` can treat the run as
        // plain bytes. Three times `count` must fit in a `PixelRun`.
        grayToColor(weights, channelWeights.data(), count);
        weights = channelWeights.data();
    }
    HWY_DYNAMIC_DISPATCH(blendBytes)(pixels, source, weights, count * channels);
}

void weighRun(int weight, MaskRuns masks, std::uint8_t* weights, int count) {
    HWY_DYNAMIC_DISPATCH(weighRun)(weight, masks, weights, count);
}

// Returns the weight for blending one pixel and updates its coverage. `maximum` is a fraction
// above 0, and a destination mask lowers it for this pixel. A change here has to be repeated in
// `strokeWeights`.
int strokeWeight(MaskRuns masks, std::uint8_t& coverage, double maximum) {
    if (coverage == 255) return 0;
    const int mask = masks.destination ? *masks.destination : 255;
    const int shape = masks.shape ? *masks.shape : 255;
    if (masks.destination && mask != 0) maximum = maximum * mask / 255;

    // Coverage is relative to the maximum, so this turns it back into the opacity painted so far:
    // 102 with a maximum of 0.5 gives 51 / 255, or 0.2.
    const double had = int(coverage * 100 * maximum * 0.01 + 0.5) / 255.0;
    double opacity = shape * mask / (255.0 * 255);
    // Painting over what is there would overshoot, so the opacity is cut to what lands on the
    // maximum. With 0.2 painted and a maximum of 0.5 it becomes 0.3 / 0.8 = 0.375, and the weight
    // 95.
    if ((1 - opacity) * had + opacity > maximum) opacity = (maximum - had) / (1 - had);
    // 255.2, not 255: a pixel that has reached the stroke's maximum must round up to saturated.
    coverage = std::uint8_t(std::min(255.0, ((1 - opacity) * had + opacity) * 255.2 / maximum + 0.5));
    return int(opacity * 255);
}

void weighStrokeRun(double maximum, MaskRuns masks, std::uint8_t* coverage, std::uint8_t* weights,
                    int count) {
    HWY_DYNAMIC_DISPATCH(weighStrokeRun)(maximum, masks, coverage, weights, count);
}

}  // namespace kv
#endif
