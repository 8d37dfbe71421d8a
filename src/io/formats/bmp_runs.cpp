#include "io/formats/bmp_runs.h"

#include <array>
#include <cstring>

namespace kv {
namespace {

/// What may follow a zero byte; any other value is a number of literal pixels.
enum Escape { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

/// The members that carry out a code return false to end the decoding.
class RunDecoder {
public:
    RunDecoder(ByteReader codes, const BitmapDesc& image) : codes_(codes), image_(image) {}

    bool decodeCode() {
        const auto count = codes_.next();
        if (!count) return false;
        if (*count > 0) return repeatPixel(*count);
        switch (const int escape = codes_.next().value_or(kEndOfBitmap)) {
            case kEndOfLine: return endLine();
            case kEndOfBitmap: return false;
            case kDelta: return skip();
            default: return copyPixels(escape);
        }
    }

private:
    bool repeatPixel(int count) {
        const int pixelSize = image_.channels();
        const int length = count * pixelSize;
        if (!codes_.read(std::span(run_).first(pixelSize))) return false;
        for (int i = pixelSize; i < length; ++i) run_[i] = run_[i - pixelSize];
        return putRun(length);
    }

    bool copyPixels(int count) {
        const int length = count * image_.channels();
        return codes_.read(std::span(run_).first(length + length % 2)) && putRun(length);
    }

    bool endLine() {
        ++row_;
        offset_ = 0;
        return row_ < image_.height;
    }

    bool skip() {
        const auto right = codes_.next();
        const auto up = codes_.next();
        if (!right || !up) return false;
        row_ += *up;
        advance(*right * image_.channels());
        return position() < image_.byteCount();
    }

    bool putRun(int length) {
        if (position() + length > image_.byteCount()) return false;
        std::memcpy(image_.bits + position(), run_.data(), length);
        advance(length);
        return true;
    }

    /// A run spills over into the next rows. One that just fills its row stays in it, so that the end of line
    /// after it skips nothing.
    void advance(int bytes) {
        for (offset_ += bytes; offset_ > image_.bytesPerRow; offset_ -= image_.bytesPerRow) ++row_;
    }

    std::int64_t position() const { return row_ * image_.bytesPerRow + offset_; }

    ByteReader codes_;
    BitmapDesc image_;
    std::int64_t row_ = 0;
    std::int64_t offset_ = 0;
    std::array<std::uint8_t, 256 * 3> run_{};
};

}  // namespace

void decodeBmpRuns(ByteReader codes, const BitmapDesc& image) {
    RunDecoder decoder(codes, image);
    while (decoder.decodeCode()) {
    }
}

}  // namespace kv
