/*
 * Stores a lasso path as a 28-byte header followed by the points as they lie in memory. The reader
 * checks the magic, then the count against the size of the stream, and only then allocates and
 * reads the points, whose coordinates it checks last.
 */
#include "io/formats/lasso_file.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/files.h"

namespace kv {
namespace {

constexpr std::string_view kMagic = "KESTROVANE_LASSO_100";

/// The points follow it. Both numbers count the record that they make up as one more point.
struct Header {
    std::array<char, kMagic.size()> magic;
    std::int32_t count;
    std::int32_t capacity;
};

static_assert(std::endian::native == std::endian::little && sizeof(Header) == 28 && sizeof(Point) == 8,
              "header and points are read and written as they lie in memory");

bool isPointOrSeparator(Point point) {
    return point == kSeparator || Rect{0, 0, 1, 1}.grown(kMaxPathCoordinate).contains(point);
}

}  // namespace

std::optional<PointList> readLassoFile(std::FILE* stream) {
    Header header{};
    if (std::fread(&header, sizeof header, 1, stream) != 1) return std::nullopt;
    if (!std::ranges::equal(header.magic, kMagic)) return std::nullopt;
    const std::int64_t pointBytes = streamSize(stream) - std::int64_t{sizeof header};
    // A file of 52 bytes has 24 bytes of points, so its count must be 24 / 8 + 1 = 4. The division
    // ignores up to 7 extra bytes at the end. As the count must match the real size, a forged one
    // cannot cause a huge allocation.
    if (pointBytes < 0 || header.count != pointBytes / std::int64_t{sizeof(Point)} + 1) return std::nullopt;
    if (header.capacity < header.count) return std::nullopt;

    PointList path;
    if (!path.resize(header.count - 1)) return std::nullopt;
    // An empty path is valid, and has no front point for the check below.
    if (path.empty()) return path;
    if (std::fread(path.begin(), sizeof(Point), path.size(), stream) != std::size_t(path.size()))
        return std::nullopt;
    if (path.front() == kSeparator || !std::ranges::all_of(path, isPointOrSeparator)) return std::nullopt;
    return path;
}

bool writeLassoFile(std::FILE* stream, const PointList& path) {
    Header header{.count = path.size() + 1, .capacity = path.capacity() + 1};
    std::ranges::copy(kMagic, header.magic.begin());
    if (std::fwrite(&header, sizeof header, 1, stream) != 1) return false;
    return path.empty() ||
           std::fwrite(path.begin(), sizeof(Point), path.size(), stream) == std::size_t(path.size());
}

}  // namespace kv
