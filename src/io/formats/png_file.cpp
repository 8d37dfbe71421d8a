/*
 * Reads and writes PNG through libpng, whose errors arrive as jumps. `PngReader` reads the header,
 * allocates and then reads the rows; the two library phases run under separate jump targets, with
 * the allocation outside both. `PngWriter` allocates its row buffer first and then makes its
 * library calls under one target. Bitmaps keep pixels and alpha apart while the library wants them
 * interleaved, so with alpha both go through `alphaRow_`. `forEachPassRow` drives both directions,
 * for plain and interlaced files alike, and turns the row order over.
 */
#include "io/formats/png_file.h"

#include <cstring>

#include <png.h>

#include "io/formats/library_jump.h"
#include "io/formats/reading.h"

namespace kv {
namespace {

/// The pixels of a row that one pass carries: every `step`-th from `first` on.
struct Columns {
    int first;
    int step;
};

/// Calls `body(y, columns)` for each row of each pass, top first, as the library counts them. A row that the
/// pass leaves out starts beyond the picture.
template <typename Body>
void forEachPassRow(const BitmapDesc& image, int passes, const Body& body) {
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < image.height; ++row) {
            Columns columns{0, 1};
            if (passes > 1) {
                // In pass 0 of an interlaced picture, row 8 gives columns 0, 8, 16 and so on,
                // while row 1 gets `first` = width and copies nothing. The body is still called
                // for row 1, because the library counts one call per row in each pass.
                columns = {PNG_ROW_IN_INTERLACE_PASS(row, pass) ? PNG_PASS_START_COL(pass) : image.width,
                           PNG_PASS_COL_OFFSET(pass)};
            }
            body(image.height - 1 - row, columns);
        }
    }
}

/// Room for one row in which each pixel is followed by its alpha value.
Block<> makeAlphaRow(const BitmapDesc& image) {
    return Block<>(std::int64_t{image.width} * (image.channels() + 1));
}

// The row buffer serves all rows, and the library fills in only the pixels of the current pass.
// The others are leftovers of other rows, so copying them would spoil pixels from earlier passes.
void splitAlphaChannel(const std::uint8_t* row, const LoadedPicture& picture, int y, Columns columns) {
    std::uint8_t* pixels = picture.image.row(y);
    std::uint8_t* alpha = picture.alpha.row(y);
    withChannels(picture.image, [=, width = picture.image.width](auto channels) {
        for (std::int64_t x = columns.first; x < width; x += columns.step) {
            // With 3 channels, pixel 2 has its colour at bytes 8 to 10 of `row` and its alpha at
            // 11, but its colour at bytes 6 to 8 of the bitmap.
            std::memcpy(pixels + x * channels, row + x * (channels + 1), channels);
            alpha[x] = row[x * (channels + 1) + channels];
        }
    });
}

// The library picks the current pass's pixels out of the row, so the rest of the buffer may hold
// old values.
void buildPngRow(std::uint8_t* row, const SavedPicture& picture, int y, Columns columns) {
    const std::uint8_t* pixels = picture.image.row(y);
    const std::uint8_t* mask = picture.mask.row(y);
    withChannels(picture.image, [=, width = picture.image.width](auto channels) {
        for (std::int64_t x = columns.first; x < width; x += columns.step) {
            std::memcpy(row + x * (channels + 1), pixels + x * channels, channels);
            row[x * (channels + 1) + channels] = mask[x];
        }
    });
}

class PngReader {
public:
    PngReader(std::FILE* stream, const LoadOptions& options) : stream_(stream), options_(options) {}
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    LoadResult read() {
        // `info_` is null when either create call failed, so one test covers both. Each phase
        // needs a target of its own: a jump target is dead once the function that set it has
        // returned.
        if (!info_ || !runsWithoutJump(png_jmpbuf(png_), [&] { readHeader(); })) return LoadError::Unreadable;
        if (!allocate()) return LoadError::OutOfMemory;
        if (!runsWithoutJump(png_jmpbuf(png_), [&] { readRows(); })) return LoadError::Unreadable;
        return picture_;
    }

private:
    int colorType() const { return png_get_color_type(png_, info_); }
    int bitDepth() const { return png_get_bit_depth(png_, info_); }
    int bitsPerPixel() const { return bitDepth() * png_get_channels(png_, info_); }
    bool hasAlpha() const { return (colorType() & PNG_COLOR_MASK_ALPHA) != 0; }
    Size size() const {
        return {int(png_get_image_width(png_, info_)), int(png_get_image_height(png_, info_))};
    }

    void readHeader() {
        constexpr double kBestDeflateRatio = 1032;
        // We have no use for texts, and a small file can pack gigabytes into them.
        constexpr png_byte kPackedTexts[] = "zTXt\0iTXt";
        // Two names of five bytes each, the zero included. The setting must precede
        // `png_read_info`, which would unpack such chunks.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, kPackedTexts, 2);
        png_set_user_limits(png_, kMaxPictureSide, kMaxPictureSide);
        png_init_io(png_, stream_);
        png_read_info(png_, info_);
        // The limit is in pixels per byte: 1032 * 8 / 24 = 344 for 24-bit colour, 8256 for 1 bit.
        // It needs the stored depth, so it comes before the transformations are applied.
        if (!isCredibleSize(size(), stream_, kBestDeflateRatio * 8 / bitsPerPixel()))
            png_error(png_, "Not enough image data");

        chooseTransformations();
        passes_ = png_set_interlace_handling(png_);
        // From here on the getters describe the rows as delivered, not as stored. `deliveredKind`,
        // `hasAlpha` and `allocate` rely on that.
        png_read_update_info(png_, info_);
        picture_.kind = deliveredKind();
        // The library writes rows straight into the bitmap or `alphaRow_`, so a depth that differs
        // from the one allocated would overrun them. Colour with alpha must have 24 + 8 = 32 bits.
        if (bitsPerPixel() != bitsPerPixelOf(picture_.kind) + (hasAlpha() ? 8 : 0))
            png_error(png_, "Unexpected pixel depth");
    }

    void chooseTransformations() {
        const bool indexed = colorType() == PNG_COLOR_TYPE_PALETTE;
        const bool gray = colorType() == PNG_COLOR_TYPE_GRAY;
        if (indexed && options_.wanted == WantedKind::AsStored) {
            // Spreads indices of 1, 2 or 4 bits to one byte each, without changing their values.
            png_set_packing(png_);
            readPalette();
        } else if (gray && bitDepth() == 1) {
            // In PNG a gray bit of 1 is white, in our black/white pictures it is black.
            png_set_invert_mono(png_);
        } else if (indexed || bitDepth() < 8) {
            // Turns palette pixels into 24-bit colour and gray of 2 or 4 bits into 8 bits.
            png_set_expand(png_);
        }
        png_set_strip_16(png_);
        png_set_bgr(png_);

        png_color_16* background = nullptr;
        // The file gives its background in its own pixel format, so the library must expand it
        // along with the pixels.
        if (options_.pngBackground && png_get_bKGD(png_, info_, &background) != 0)
            png_set_background(png_, background, PNG_BACKGROUND_GAMMA_FILE, /*need_expand=*/1, 1.0);
        if (!options_.alphaToMask) png_set_strip_alpha(png_);
    }

    void readPalette() {
        png_color* colors = nullptr;
        int count = 0;
        if (png_get_PLTE(png_, info_, &colors, &count) == 0) png_error(png_, "Missing palette");
        // All 256 entries count, even if the file has fewer, so that an index beyond its palette
        // still finds an entry. Those keep their initial colour.
        picture_.palette.count = PNG_MAX_PALETTE_LENGTH;
        for (int i = 0; i < count; ++i)
            picture_.palette.entries[i] = Color::rgb(colors[i].red, colors[i].green, colors[i].blue);
    }

    PicKind deliveredKind() const {
        // Must come first, because the palette type also has the colour bit set.
        if (colorType() == PNG_COLOR_TYPE_PALETTE) return PicKind::Color8;
        if ((colorType() & PNG_COLOR_MASK_COLOR) != 0) return PicKind::Color24;
        return bitDepth() == 1 ? PicKind::BlackWhite : PicKind::Gray8;
    }

    bool allocate() {
        picture_.image = Bitmap::create(size().width, size().height, bitsPerPixelOf(picture_.kind));
        if (!picture_.image || !hasAlpha()) return bool(picture_.image);
        picture_.alpha = Bitmap::create(size().width, size().height, 8);
        if (picture_.alpha) alphaRow_ = makeAlphaRow(picture_.image);
        // The row stays empty if the alpha bitmap failed, so this one test reports either failure.
        return bool(alphaRow_);
    }

    void readRows() {
        forEachPassRow(picture_.image, passes_, [&](int y, Columns columns) {
            // Without alpha the library writes into the bitmap itself, where each pass adds its
            // pixels to those of the passes before.
            png_read_row(png_, alphaRow_ ? alphaRow_.data() : picture_.image.row(y), nullptr);
            if (alphaRow_) splitAlphaChannel(alphaRow_.data(), picture_, y, columns);
        });
    }

    std::FILE* stream_;
    LoadOptions options_;
    png_struct* png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Made from `png_`, so it must be declared after it.
    png_info* info_ = png_create_info_struct(png_);
    int passes_ = 1;
    LoadedPicture picture_;
    Block<> alphaRow_;
};

class PngWriter {
public:
    PngWriter(const SavedPicture& picture, const PngOptions& options)
        : picture_(picture), options_(options) {}
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    SaveResult write(std::FILE* stream) {
        // A mask that does not fit the image, or a kind that cannot be edited, is no error: the
        // picture is then written without alpha.
        if (options_.maskToAlpha && isEditable(picture_.kind) && picture_.mask.isMaskFor(picture_.image)) {
            alphaRow_ = makeAlphaRow(picture_.image);
            if (!alphaRow_) return SaveResult::OutOfMemory;
        }
        const bool written = info_ && runsWithoutJump(png_jmpbuf(png_), [&] {
                                 png_init_io(png_, stream);
                                 writeHeader();
                                 writeRows();
                                 png_write_end(png_, info_);
                             });
        return written ? SaveResult::Saved : SaveResult::WriteFailed;
    }

private:
    int colorType() const {
        if (picture_.kind == PicKind::Color8) return PNG_COLOR_TYPE_PALETTE;
        const int type = picture_.kind == PicKind::Color24 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
        // Goes by the row buffer, which `write` therefore has to make before the header.
        return alphaRow_ ? type | PNG_COLOR_MASK_ALPHA : type;
    }

    void writeHeader() {
        const BitmapDesc& image = picture_.image;
        // -1 is zlib's own default level; 0 to 9 go from no compression to the strongest.
        png_set_compression_level(png_, std::clamp(options_.compression, -1, 9));
        // PNG counts the bits per channel, so 24-bit colour is 8 here, while 1 and 8 stay as they
        // are.
        png_set_IHDR(png_, info_, image.width, image.height, std::min(image.bitsPerPixel, 8), colorType(),
                     options_.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        if (picture_.kind == PicKind::Color8) setPalette();
        png_write_info(png_, info_);
    }

    void setPalette() {
        std::array<png_color, PNG_MAX_PALETTE_LENGTH> colors;
        std::ranges::transform(picture_.palette.entries, colors.begin(), [](Color entry) {
            return png_color{entry.red, entry.green, entry.blue};
        });
        png_set_PLTE(png_, info_, colors.data(), int(colors.size()));
    }

    void writeRows() {
        if (picture_.kind == PicKind::BlackWhite) png_set_invert_mono(png_);
        png_set_bgr(png_);
        forEachPassRow(picture_.image, png_set_interlace_handling(png_), [&](int y, Columns columns) {
            if (alphaRow_) buildPngRow(alphaRow_.data(), picture_, y, columns);
            png_write_row(png_, alphaRow_ ? alphaRow_.data() : picture_.image.row(y));
        });
    }

    const SavedPicture& picture_;
    PngOptions options_;
    png_struct* png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info_ = png_create_info_struct(png_);
    Block<> alphaRow_;
};

}  // namespace

bool isPngFile(std::string_view head) {
    // These are four of the eight signature bytes; `png_read_info` checks the whole signature.
    return head.starts_with("\x89PNG");
}

LoadResult readPngFile(std::FILE* stream, const LoadOptions& options) {
    return PngReader(stream, options).read();
}

SaveResult writePngFile(std::FILE* stream, const SavedPicture& picture, const PngOptions& options) {
    return PngWriter(picture, options).write(stream);
}

}  // namespace kv
