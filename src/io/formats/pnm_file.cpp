/*
 * Turns a binary PBM, PGM or PPM scan into a 24-bit bitmap. The header is parsed from the first
 * bytes of the file, which also gives the offset of the samples; the stream is then moved there
 * and read row by row. Gray and colour samples pass through a table of 8-bit levels, while line
 * art goes straight to black or white. Recognition and parsing both start from the same comment
 * line, so a file without it is refused by either.
 */
#include "io/formats/pnm_file.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "io/formats/reading.h"
#include "picture/bit_row.h"

namespace kv {
namespace {

constexpr std::string_view kScanComment = "# SANE data follows\n";

enum class Mode { LineArt, Gray, Color };

struct Header {
    Mode mode = Mode::Color;
    Size size;
    int maxValue = 1;
    /// The samples start here.
    std::int64_t length = 0;

    // A `maxValue` of 255 still fits one byte; 256 needs two.
    int sampleBytes() const { return maxValue > UINT8_MAX ? 2 : 1; }
    int samplesPerPixel() const { return mode == Mode::Color ? 3 : 1; }
    int bitsPerPixel() const { return mode == Mode::LineArt ? 1 : 8 * sampleBytes() * samplesPerPixel(); }
};

/// Empty without the comment.
std::string_view afterComment(std::string_view head) {
    // The search ends at the first zero byte, but the text returned runs to the end of `head`,
    // since `parseHeader` measures the header by what is left over.
    const std::size_t comment = head.substr(0, head.find('\0')).find(kScanComment);
    return comment == std::string_view::npos ? "" : head.substr(comment + kScanComment.size());
}

/// Takes a line off the front. One without its line end counts as empty.
std::string takeLine(std::string_view& text) {
    // Without a line end, `npos + 1` wraps to 0, so the line is empty and nothing is taken off
    // `text`.
    std::string line(text.substr(0, text.find('\n') + 1));
    text.remove_prefix(line.size());
    return line;
}

/// Takes a number off the front; 0 unless it lies in 1 to `highest`.
int takeNumber(std::string& line, int highest) {
    char* end = nullptr;
    // Skips leading blanks, so two calls on "640 480\n" give 640 and then 480. Without digits
    // nothing is erased and the result is 0; a number too long for `long` saturates and fails the
    // range test.
    const long number = std::strtol(line.c_str(), &end, 10);
    line.erase(0, end - line.c_str());
    return number >= 1 && number <= highest ? int(number) : 0;
}

std::optional<Header> parseHeader(std::string_view head) {
    Header header;
    if (head.starts_with("P4")) {
        header.mode = Mode::LineArt;
    } else if (head.starts_with("P5")) {
        header.mode = Mode::Gray;
    } else if (!head.starts_with("P6")) {
        return std::nullopt;
    }

    std::string_view rest = afterComment(head);
    std::string line = takeLine(rest);
    header.size.width = takeNumber(line, kMaxPictureSide);
    header.size.height = takeNumber(line, kMaxPictureSide);
    // A line-art header has no line for the highest value, so `maxValue` stays 1.
    if (header.mode != Mode::LineArt) {
        line = takeLine(rest);
        header.maxValue = takeNumber(line, UINT16_MAX);
    }
    // What was consumed is the header: "P5\n", the 20-byte comment, "640 480\n" and "255\n" make 3
    // + 20 + 8 + 4 = 35. A zero side is let through here and refused by `isCredibleSize`.
    header.length = std::ssize(head) - std::ssize(rest);
    return header.maxValue > 0 ? std::optional(header) : std::nullopt;
}

/// The 8-bit level of every value that a sample can hold.
std::vector<std::uint8_t> makeLevels(const Header& header) {
    // With 256 or 65536 entries any sample is a valid index, and those from `maxValue` up are
    // white.
    std::vector<std::uint8_t> levels(std::size_t{1} << 8 * header.sampleBytes(), 255);
    // Half of `maxValue` is added to round to nearest: 50 of 100 gives (12750 + 50) / 100 = 128.
    for (int value = 0; value < header.maxValue; ++value)
        levels[value] = std::uint8_t((value * 255 + header.maxValue / 2) / header.maxValue);
    return levels;
}

// A set bit is black.
void expandLineArt(const std::uint8_t* bits, int count, std::uint8_t* pixels) {
    for (int x = 0; x < count; ++x) std::memset(pixels + 3 * x, bitAt(bits, x) ? 0 : 255, 3);
}

template <int SampleBytes>
void expandSamples(const std::uint8_t* samples, int samplesPerPixel, const std::uint8_t* levels, int count,
                   std::uint8_t* pixels) {
    // A gray pixel's one sample serves all three channels.
    const int toNextChannel = samplesPerPixel == 3 ? SampleBytes : 0;
    // The file has red first and the high byte first; the bitmap gets blue first, hence `2 -
    // channel`.
    for (int x = 0; x < count; ++x, samples += samplesPerPixel * SampleBytes, pixels += 3) {
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint8_t* sample = samples + channel * toNextChannel;
            pixels[2 - channel] = levels[SampleBytes == 2 ? sample[0] << 8 | sample[1] : sample[0]];
        }
    }
}

}  // namespace

// The "P" mark is not tested here. Both the comment and the end of the line after it must lie
// within the bytes searched.
bool isPnmScanFile(std::string_view head) {
    constexpr std::size_t kSearched = 49;
    std::string_view rest = afterComment(head.substr(0, kSearched));
    return takeLine(rest).find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

LoadResult readPnmFile(std::FILE* stream) {
    const std::optional<Header> header = parseHeader(readHead(stream));
    if (!header || !isCredibleSize(header->size, stream, 8.0 / header->bitsPerPixel()) ||
        fseeko(stream, header->length, SEEK_SET) != 0)
        return LoadError::Unreadable;

    const Bitmap image = Bitmap::create(header->size.width, header->size.height, 24);
    if (!image) return LoadError::OutOfMemory;
    // Rounded up to whole bytes, as rows are padded: 10 line-art pixels take 2 bytes.
    const Block<> samples((image.width * header->bitsPerPixel() + 7) / 8, Init::Undefined);
    if (!samples) return LoadError::OutOfMemory;

    const std::vector<std::uint8_t> levels = makeLevels(*header);
    const auto expand = header->sampleBytes() == 2 ? expandSamples<2> : expandSamples<1>;
    // The first row of the file goes to the highest row number.
    for (int y = image.height - 1; y >= 0; --y) {
        const int bytes = int(std::fread(samples.data(), 1, samples.size(), stream));
        // After a short read only complete pixels count: 10 bytes at 24 bits give 3. The minimum
        // with the width also drops the padding bits of line art.
        const int count = std::min(image.width, bytes * 8 / header->bitsPerPixel());
        if (header->mode == Mode::LineArt) {
            expandLineArt(samples.data(), count, image.row(y));
        } else {
            expand(samples.data(), header->samplesPerPixel(), levels.data(), count, image.row(y));
        }
    }
    // An early end of the file is accepted; a read error is not.
    if (std::ferror(stream) != 0) return LoadError::Unreadable;
    return LoadedPicture{.image = image, .kind = PicKind::Color24};
}

}  // namespace kv
