#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "platform/geometry.h"

// What the readers share. Each takes a seekable stream that stands at the start of the file.

namespace kv {

/// The first bytes of the file, enough for any header; fewer of a short file. Leaves the stream at its start.
std::string readHead(std::FILE* stream);

/// Whether the size in a header deserves belief, given how many pixels the file's bytes can hold at best.
/// A photo that was cut short passes, but a tiny file cannot make us fill gigabytes. False without pixels.
bool isCredibleSize(Size size, std::FILE* stream, double mostPixelsPerByte);

/// Takes codes from a stream, up to a limit.
class ByteReader {
public:
    ByteReader(std::FILE* stream, std::int64_t limit) : stream_(stream), left_(limit) {}

    /// Empty at the end of the data.
    std::optional<std::uint8_t> next();
    /// False when the data ends before all of `bytes` is filled.
    [[nodiscard]] bool read(std::span<std::uint8_t> bytes);

private:
    std::FILE* stream_;
    std::int64_t left_;
};

}  // namespace kv
