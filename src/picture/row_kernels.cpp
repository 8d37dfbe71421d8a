/*
 * Converts 24-bit rows to gray, mirrors and halves rows, and tests colours against a range. Each
 * job has a vector loop, which returns the index of the first pixel it left undone, and a plain
 * loop that goes on from there. Both loops must compute the same bytes, or a pixel's value would
 * depend on the row's length and the vector width. The functions at the end, outside the
 * per-target namespace, are compiled once and forward to the version chosen for the running CPU.
 */
#include "picture/row_kernels.h"

#include <algorithm>
#include <array>

#include "picture/bitmap.h"

// Highway compiles this file once for each instruction set, the plain loops too, and picks one at run time.
#undef HWY_TARGET_INCLUDE
// `foreach_target.h` includes this path again for each further target, so it must follow the file
// when that is moved or renamed.
#define HWY_TARGET_INCLUDE "picture/row_kernels.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

// From here to `HWY_AFTER_NAMESPACE` functions may use the current target's instructions. Each
// target has its own namespace, so the copies do not clash.
HWY_BEFORE_NAMESPACE();
namespace kv::HWY_NAMESPACE {
namespace {

// Each kernel does as many whole vectors of 24-bit pixels as fit and returns the number of pixels done. The
// plain loops further down do the rest.
#if HWY_TARGET == HWY_SCALAR

int grayVectors(const std::uint8_t*, std::uint8_t*, int) {
    // Zero pixels done leaves the whole row to the plain loop.
    return 0;
}
int mirrorVectors(std::uint8_t*, int) {
    return 0;
}
int halveVectors(const std::uint8_t*, const std::uint8_t*, std::uint8_t*, int) {
    return 0;
}
int betweenVectors(const std::uint8_t*, int, Color, Color, std::uint64_t&) {
    return 0;
}

#else

namespace hn = hwy::HWY_NAMESPACE;

using Bytes = hn::ScalableTag<std::uint8_t>;
using Pairs = hn::Repartition<std::uint16_t, Bytes>;
using Quads = hn::Repartition<std::int32_t, Bytes>;

struct Planes {
    hn::Vec<Bytes> blue;
    hn::Vec<Bytes> green;
    hn::Vec<Bytes> red;
};

HWY_INLINE Planes loadPlanes(const std::uint8_t* row, std::int64_t x) {
    // Not a default-built `Planes`: on Arm its implicit constructor lacks the instruction set that the
    // vectors' constructors require, and GCC refuses to inline them into it.
    hn::Vec<Bytes> blue, green, red;
    // `x` has 64 bits, so the byte offset is not computed as an `int`.
    hn::LoadInterleaved3(Bytes(), row + 3 * x, blue, green, red);
    return {blue, green, red};
}

/// For loops that go from left to right and would otherwise wait for memory.
HWY_INLINE Planes loadPlanesReadingAhead(const std::uint8_t* row, std::int64_t x) {
    constexpr std::size_t kAhead = 2048;
    // A prefetch is only a hint and does not fault, so near the end of a row the address may lie
    // beyond it. The loop touches each cache line that three vectors span.
    for (std::size_t i = 0; i < sizeof(Planes); i += kCacheLine) __builtin_prefetch(row + 3 * x + kAhead + i);
    return loadPlanes(row, x);
}

// Widens every second byte to 16 bits, to leave room for sums and products. The bytes 10, 20 form
// the little-endian number 5130; the mask keeps 10, and the shift in `oddBytes` yields 20.
HWY_INLINE hn::Vec<Pairs> evenBytes(hn::Vec<Bytes> bytes) {
    return hn::BitCast(Pairs(), bytes) & hn::Set(Pairs(), 255);
}

HWY_INLINE hn::Vec<Pairs> oddBytes(hn::Vec<Bytes> bytes) {
    return hn::ShiftRight<8>(hn::BitCast(Pairs(), bytes));
}

/// Exact for every 16-bit number.
HWY_INLINE hn::Vec<Pairs> dividedBy100(hn::Vec<Pairs> value) {
    // The shifts and the high half of the product make up value / 4 * 5243 / 131072, a hair above
    // value / 100. For 65535: 16383, then 1310, then 655.
    return hn::ShiftRight<1>(hn::MulHigh(hn::ShiftRight<2>(value), hn::Set(Pairs(), 5243)));
}

/// Two decimal places of each gray weight.
struct WeightDigits {
    explicit WeightDigits(int place)
        : blue(at(kBlueWeight, place)), green(at(kGreenWeight, place)), red(at(kRedWeight, place)) {}

    // Cuts two digits out of a weight: 123456 gives 56, 34 and 12 for the places 1, 100 and 10000.
    static hn::Vec<Pairs> at(int weight, int place) {
        // Given a constant, the compiler would replace each multiplication by slower shifts and sums.
        const volatile auto digits = std::uint16_t(weight / place % 100);
        return hn::Set(Pairs(), digits);
    }

    hn::Vec<Pairs> blue;
    hn::Vec<Pairs> green;
    hn::Vec<Pairs> red;
};

using Weights = std::array<WeightDigits, 3>;

/// A long multiplication in which every step fits 16 bits. Its last carry is the gray value.
HWY_INLINE hn::Vec<Pairs> weighted(const Weights& weights, hn::Vec<Pairs> blue, hn::Vec<Pairs> green,
                                   hn::Vec<Pairs> red) {
    auto carry = hn::Zero(Pairs());
    // Goes from the lowest digits to the highest, since each carry belongs to the next place.
    // Dropping the remainder at each step gives the same result as one truncated division of the
    // full sum.
    for (const WeightDigits& digits : weights)
        carry = dividedBy100(blue * digits.blue + green * digits.green + red * digits.red + carry);
    return carry;
}

int grayVectors(const std::uint8_t* pixels, std::uint8_t* grays, int count) {
    const Weights weights{WeightDigits(1), WeightDigits(100), WeightDigits(100 * 100)};
    const int lanes = int(hn::Lanes(Bytes()));
    int x = 0;
    for (; x <= count - lanes; x += lanes) {
        const auto [blue, green, red] = loadPlanesReadingAhead(pixels, x);
        const auto even = weighted(weights, evenBytes(blue), evenBytes(green), evenBytes(red));
        const auto odd = weighted(weights, oddBytes(blue), oddBytes(green), oddBytes(red));
        // Puts the odd results back into the high bytes, so that the grays are in pixel order
        // again.
        hn::StoreU(hn::BitCast(Bytes(), even | hn::ShiftLeft<8>(odd)), Bytes(), grays + x);
    }
    return x;
}

// Reverses the order of the four-byte groups, then the bytes in each group. Two steps are needed
// because the table lookup cannot reach beyond its own 16-byte block.
HWY_INLINE hn::Vec<Bytes> reversed(hn::Vec<Bytes> bytes) {
    alignas(16) static constexpr std::uint8_t kWithinQuads[] = {3,  2,  1, 0, 7,  6,  5,  4,
                                                                11, 10, 9, 8, 15, 14, 13, 12};
    const auto quads = hn::Reverse(Quads(), hn::BitCast(Quads(), bytes));
    return hn::TableLookupBytes(hn::BitCast(Bytes(), quads), hn::LoadDup128(Bytes(), kWithinQuads));
}

// Each channel is reversed by itself, so the pixels change places but keep their blue, green, red
// order.
HWY_INLINE void storeReversed(const Planes& planes, std::uint8_t* row, std::int64_t x) {
    hn::StoreInterleaved3(reversed(planes.blue), reversed(planes.green), reversed(planes.red), Bytes(),
                          row + 3 * x);
}

/// Works from both ends and counts the pixels of one.
int mirrorVectors(std::uint8_t* row, int count) {
    const int lanes = int(hn::Lanes(Bytes()));
    int x = 0;
    // The limit of half the row keeps the two blocks from overlapping. With 100 pixels and 16
    // lanes it stops at 48, and `mirrorRow` swaps 48 with 51 and 49 with 50.
    for (; x + lanes <= count / 2; x += lanes) {
        const Planes left = loadPlanes(row, x);
        // Both blocks must be loaded before either is stored, as each is written over the other.
        const Planes right = loadPlanes(row, count - x - lanes);
        storeReversed(right, row, x);
        storeReversed(left, row, count - x - lanes);
    }
    return x;
}

using HalfBytes = hn::Rebind<std::uint8_t, Pairs>;

HWY_INLINE hn::Vec<Pairs> pairMeans(hn::Vec<Bytes> bytes) {
    return hn::ShiftRight<1>(evenBytes(bytes) + oddBytes(bytes));
}

HWY_INLINE hn::Vec<HalfBytes> boxMeans(hn::Vec<Bytes> lower, hn::Vec<Bytes> upper) {
    // Truncates per row and then again, just as `halveFrom` does. The pairs 0, 1 and 1, 2 have the
    // means 0 and 1 and give 0, although 4 / 4 would be 1.
    const auto means = hn::ShiftRight<1>(pairMeans(lower) + pairMeans(upper));
    return hn::DemoteTo(HalfBytes(), hn::BitCast(hn::RebindToSigned<Pairs>(), means));
}

int halveVectors(const std::uint8_t* lower, const std::uint8_t* upper, std::uint8_t* to, int count) {
    const int lanes = int(hn::Lanes(HalfBytes()));
    int x = 0;
    // Only this function's copy of `to` advances; `halveRows` still passes the start of the row to
    // `halveFrom`.
    for (; x + lanes <= count; x += lanes, to += 3 * lanes) {
        const Planes a = loadPlanesReadingAhead(lower, 2 * x);
        const Planes b = loadPlanesReadingAhead(upper, 2 * x);
        hn::StoreInterleaved3(boxMeans(a.blue, b.blue), boxMeans(a.green, b.green), boxMeans(a.red, b.red),
                              HalfBytes(), to);
    }
    return x;
}

/// Not zero where a byte lies outside.
HWY_INLINE hn::Vec<Bytes> excess(hn::Vec<Bytes> bytes, std::uint8_t low, std::uint8_t high) {
    // A saturated difference is zero unless the byte is below `low` or above `high`. For the range
    // 10 to 20, byte 7 leaves 3, 15 leaves 0 and 22 leaves 2.
    return hn::SaturatedSub(hn::Set(Bytes(), low), bytes) | hn::SaturatedSub(bytes, hn::Set(Bytes(), high));
}

int betweenVectors(const std::uint8_t* pixels, int count, Color low, Color high, std::uint64_t& found) {
    const int lanes = int(hn::Lanes(Bytes()));
    std::array<std::uint8_t, 2 * sizeof found> bits{};  // a store may write eight bytes
    int x = 0;
    for (; x + lanes <= count; x += lanes) {
        const auto [blue, green, red] = loadPlanes(pixels, x);
        const auto outside = excess(blue, low.blue, high.blue) | excess(green, low.green, high.green) |
                             excess(red, low.red, high.red);
        hn::StoreMaskBits(Bytes(), outside == hn::Zero(Bytes()), &bits[x / 8]);
    }
    // Takes only the bytes that belong to finished pixels, since a store may have written more.
    // With 40 pixels and 16 lanes, x is 32: four bytes are merged, and the plain loop tests the
    // last eight pixels.
    for (int i = 0; i < x / 8; ++i) found |= std::uint64_t{bits[i]} << 8 * i;
    return x;
}

#endif

void colorToGray(const std::uint8_t* pixels, std::uint8_t* grays, int count) {
    for (std::int64_t x = grayVectors(pixels, grays, count); x < count; ++x)
        grays[x] = grayValue(pixels[3 * x + 2], pixels[3 * x + 1], pixels[3 * x]);
}

void mirrorRow(std::uint8_t* row, int count, int channels) {
    if (channels == 1) return std::reverse(row, row + count);
    // In a row of odd length the middle pixel stays where it is.
    for (std::int64_t x = mirrorVectors(row, count); x < count / 2; ++x)
        std::swap_ranges(row + 3 * x, row + 3 * x + 3, row + 3 * (count - 1 - x));
}

template <int Channels>
void halveFrom(int first, const std::uint8_t* lower, const std::uint8_t* upper, std::uint8_t* to, int count) {
    // The sums are computed as `int`, so two bytes cannot overflow.
    for (std::int64_t x = first; x < count; ++x) {
        for (int c = 0; c < Channels; ++c) {
            const std::int64_t i = 2 * x * Channels + c;
            to[x * Channels + c] =
                ((lower[i] + lower[i + Channels]) / 2 + (upper[i] + upper[i + Channels]) / 2) / 2;
        }
    }
}

void halveRows(const std::uint8_t* lower, const std::uint8_t* upper, std::uint8_t* to, int count,
               int channels) {
    if (channels == 1) return halveFrom<1>(0, lower, upper, to, count);
    halveFrom<3>(halveVectors(lower, upper, to, count), lower, upper, to, count);
}

std::uint64_t colorsBetween(const std::uint8_t* pixels, int count, Color low, Color high) {
    std::uint64_t found = 0;
    for (std::int64_t x = betweenVectors(pixels, count, low, high, found); x < count; ++x) {
        const std::uint8_t* pixel = pixels + 3 * x;
        const bool between = pixel[0] >= low.blue && pixel[0] <= high.blue && pixel[1] >= low.green &&
                             pixel[1] <= high.green && pixel[2] >= low.red && pixel[2] <= high.red;
        // Widened before the shift, as `x` can reach 63. A larger `x` would make the shift
        // undefined.
        found |= std::uint64_t{between} << x;
    }
    return found;
}

}  // namespace
}  // namespace kv::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kv {

// Builds the table of all targets' versions, from which the functions below call one. It may exist
// only once, hence `HWY_ONCE`.
HWY_EXPORT(colorToGray);
HWY_EXPORT(mirrorRow);
HWY_EXPORT(halveRows);
HWY_EXPORT(colorsBetween);

void colorToGray(const std::uint8_t* pixels, std::uint8_t* grays, int count) {
    HWY_DYNAMIC_DISPATCH(colorToGray)(pixels, grays, count);
}

void mirrorRow(std::uint8_t* row, int count, int channels) {
    HWY_DYNAMIC_DISPATCH(mirrorRow)(row, count, channels);
}

void halveRows(const std::uint8_t* lower, const std::uint8_t* upper, std::uint8_t* to, int count,
               int channels) {
    HWY_DYNAMIC_DISPATCH(halveRows)(lower, upper, to, count, channels);
}

std::uint64_t colorsBetween(const std::uint8_t* pixels, int count, Color low, Color high) {
    return HWY_DYNAMIC_DISPATCH(colorsBetween)(pixels, count, low, high);
}

}  // namespace kv
#endif
