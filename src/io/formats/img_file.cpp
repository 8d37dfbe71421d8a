#include "io/formats/img_file.h"

#include <array>
#include <cstring>
#include <vector>

#include "io/formats/reading.h"
#include "platform/files.h"

namespace kv {
namespace {

/// The header's big-endian words.
enum Word {
    kVersion,
    kLength,
    kPlanes,
    kPatternLength,
    kPixelWidth,
    kPixelHeight,
    kWidth,
    kHeight,
    kWordCount
};
using Header = std::array<int, kWordCount>;

constexpr int kHeaderSize = 2 * kWordCount;
constexpr int kMaxPatternLength = 10;
constexpr int kMaxStride = 4096;

// A code's first byte. Any other one is a solid run: its length, plus `kBlackRun` for black.
constexpr std::uint8_t kPatternRun = 0x00;
constexpr std::uint8_t kBitString = 0x80;
constexpr std::uint8_t kBlackRun = 0x80;
/// Follows a pattern run of no repeats, and announces how many rows the line stands for.
constexpr std::uint8_t kScanLineRun = 0xFF;

constexpr std::uint8_t kWhiteByte = 0x00;
constexpr std::uint8_t kBlackByte = 0xFF;

int bytesPerLine(const BitmapDesc& image) {
    return (image.width + 7) / 8;
}

/// Empty unless it is a header that we can follow, with data behind it.
std::optional<Header> parseHeader(std::string_view head) {
    if (head.size() <= kHeaderSize) return std::nullopt;
    Header header;
    for (int i = 0; i < kWordCount; ++i)
        header[i] = std::uint8_t(head[2 * i]) << 8 | std::uint8_t(head[2 * i + 1]);
    const bool accepted = header[kVersion] == 1 && header[kLength] == kWordCount && header[kPlanes] < 2 &&
                          header[kPatternLength] <= kMaxPatternLength;
    return accepted ? std::optional(header) : std::nullopt;
}

class Decoder {
public:
    Decoder(ByteReader codes, int patternLength, const BitmapDesc& image)
        : codes_(codes), patternLength_(patternLength), image_(image) {}

    /// False for a wrong code, and when the codes end before the rows do.
    [[nodiscard]] bool decodeImgData() {
        for (int rowsLeft = image_.height; rowsLeft > 0;) {
            const Outcome outcome = decodeCode();
            if (outcome != Outcome::Done) return outcome == Outcome::DoesNotFit;
            if (filled_ < bytesPerLine(image_)) continue;
            for (int copies = std::clamp(lineRows_, 1, rowsLeft); copies > 0; --copies)
                std::memcpy(image_.row(--rowsLeft), line_.data(), image_.bytesPerRow);
            filled_ = 0;
            lineRows_ = 1;
        }
        return true;
    }

private:
    enum class Outcome { Done, DoesNotFit, Damaged };

    Outcome decodeCode() {
        const auto code = codes_.next();
        if (!code) return Outcome::Damaged;
        if (*code != kPatternRun && *code != kBitString) {
            run_[0] = *code & kBlackRun ? kBlackByte : kWhiteByte;
            return appendRun(1, *code & ~kBlackRun);
        }
        const auto count = codes_.next();
        if (!count) return Outcome::Damaged;
        if (*code == kBitString) return readRun(*count, 1);
        return *count > 0 ? readRun(patternLength_, *count) : readScanLineRun();
    }

    Outcome readScanLineRun() {
        const auto mark = codes_.next();
        const auto rows = codes_.next();
        if (mark != kScanLineRun || !rows) return Outcome::Damaged;
        lineRows_ = *rows;
        return Outcome::Done;
    }

    Outcome readRun(int length, int times) {
        return codes_.read(std::span(run_).first(length)) ? appendRun(length, times) : Outcome::DoesNotFit;
    }

    Outcome appendRun(int length, int times) {
        if (filled_ + length * times > image_.bytesPerRow) return Outcome::DoesNotFit;
        for (; times > 0; --times, filled_ += length)
            std::memcpy(line_.data() + filled_, run_.data(), length);
        return Outcome::Done;
    }

    ByteReader codes_;
    int patternLength_;
    BitmapDesc image_;
    std::array<std::uint8_t, UINT8_MAX> run_{};
    std::array<std::uint8_t, kMaxStride> line_{};
    int filled_ = 0;
    int lineRows_ = 1;
};

using Bytes = std::span<const std::uint8_t>;
using Codes = std::vector<std::uint8_t>;

/// How often the first `length` bytes stand in a row, up to `most`.
int countRepeats(Bytes bytes, int length, int most) {
    most = std::min(most, int(bytes.size()) / length);
    int count = 1;
    while (count < most && std::memcmp(bytes.data(), &bytes[count * length], length) == 0) ++count;
    return count;
}

bool isSolid(std::uint8_t byte) {
    return byte == kWhiteByte || byte == kBlackByte;
}

/// A bit string ends where a solid run starts or a pattern might.
int bitStringLength(Bytes bytes) {
    const auto at = [&](int i) { return i < std::ssize(bytes) ? bytes[i] : kWhiteByte; };
    int next = 1;
    while (next < UINT8_MAX && !isSolid(at(next)) && at(next) != at(next + 2) && at(next + 1) != at(next + 3))
        ++next;
    return next;
}

/// Appends one code for the start of `bytes`, and returns how many of them it stands for.
int encodeRun(Bytes bytes, Codes& codes) {
    constexpr int kMaxSolidRun = 127;
    if (isSolid(bytes[0])) {
        const int length = countRepeats(bytes, 1, kMaxSolidRun);
        codes.push_back(std::uint8_t((bytes[0] & kBlackRun) | length));
        return length;
    }
    if (const int pairs = countRepeats(bytes, 2, UINT8_MAX); pairs > 1) {
        codes.insert(codes.end(), {kPatternRun, std::uint8_t(pairs), bytes[0], bytes[1]});
        return 2 * pairs;
    }
    const int length = bitStringLength(bytes);
    codes.insert(codes.end(), {kBitString, std::uint8_t(length)});
    codes.insert(codes.end(), bytes.begin(), bytes.begin() + length);
    return length;
}

/// Appends the codes for row `y` and the equal rows below it, and returns how many rows that is.
int encodeLine(const BitmapDesc& image, int y, Codes& codes) {
    constexpr int kMaxRows = 127;
    Bytes line(image.row(y), bytesPerLine(image));
    int rows = 1;
    while (rows < kMaxRows && rows <= y && std::memcmp(line.data(), image.row(y - rows), line.size()) == 0)
        ++rows;
    if (rows > 1) codes.insert(codes.end(), {kPatternRun, 0, kScanLineRun, std::uint8_t(rows)});
    while (!line.empty()) line = line.subspan(encodeRun(line, codes));
    return rows;
}

bool encodeImgData(std::FILE* stream, const BitmapDesc& image) {
    constexpr int kMicronsPerPixel = 352;
    Codes codes;
    for (const int word :
         Header{1, kWordCount, 1, 2, kMicronsPerPixel, kMicronsPerPixel, image.width, image.height})
        codes.insert(codes.end(), {std::uint8_t(word >> 8), std::uint8_t(word)});
    for (int y = image.height - 1; y >= 0; codes.clear()) {
        y -= encodeLine(image, y, codes);
        if (std::fwrite(codes.data(), codes.size(), 1, stream) != 1) return false;
    }
    return true;
}

}  // namespace

bool isImgFile(std::string_view head) {
    return parseHeader(head).has_value();
}

LoadResult readImgFile(std::FILE* stream) {
    // A scan-line run of the widest line takes more than 16 bytes.
    constexpr double kMostPixelsPerByte = UINT8_MAX * kMaxStride * 8 / 16.0;
    const std::optional<Header> header = parseHeader(readHead(stream));
    if (!header) return LoadError::Unreadable;
    const Size size{(*header)[kWidth], (*header)[kHeight]};
    if (calcStride(size.width, 1) > kMaxStride || !isCredibleSize(size, stream, kMostPixelsPerByte) ||
        fseeko(stream, kHeaderSize, SEEK_SET) != 0)
        return LoadError::Unreadable;

    const Bitmap image = Bitmap::create(size.width, size.height, 1);
    if (!image) return LoadError::OutOfMemory;
    Decoder decoder({stream, streamSize(stream)}, (*header)[kPatternLength], image);
    if (!decoder.decodeImgData()) return LoadError::Unreadable;
    return LoadedPicture{.image = image, .kind = PicKind::BlackWhite};
}

SaveResult writeImgFile(std::FILE* stream, const BitmapDesc& image) {
    if (image.bitsPerPixel != 1) return SaveResult::ImgNeedsBlackWhite;
    if (std::max(image.width, image.height) > UINT16_MAX) return SaveResult::ImgTooLarge;
    return encodeImgData(stream, image) ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace kv
