/*
 * Gives the format readers the head of a file, a plausibility test for its claimed size, and a
 * byte source with a limit.
 */
#include "io/formats/reading.h"

#include "platform/files.h"

namespace kv {

std::string readHead(std::FILE* stream) {
    constexpr std::size_t kHeadSize = 256;
    std::string head(kHeadSize, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), stream));
    std::rewind(stream);
    return head;
}

bool isCredibleSize(Size size, std::FILE* stream, double mostPixelsPerByte) {
    constexpr double kMostMissingPixels = 64e6;
    // Negative when the file has bytes to spare. `double` keeps the product of the sides from
    // overflowing an `int`.
    const double missing = double(size.width) * size.height - double(streamSize(stream)) * mostPixelsPerByte;
    return size.width > 0 && size.height > 0 && missing <= kMostMissingPixels;
}

std::optional<std::uint8_t> ByteReader::next() {
    const int byte = left_-- > 0 ? getc_unlocked(stream_) : EOF;
    return byte == EOF ? std::nullopt : std::optional(std::uint8_t(byte));
}

bool ByteReader::read(std::span<std::uint8_t> bytes) {
    // Charged before reading, so a request beyond the limit leaves `left_` negative and later
    // calls fail too.
    left_ -= std::ssize(bytes);
    return left_ >= 0 && fread_unlocked(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
}

}  // namespace kv
