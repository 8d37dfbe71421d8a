/*
 * Reads and writes JPEG through libjpeg, whose errors leave by a jump and not by a return value.
 * `Codec` owns a library record with its error manager, and `run` sets the jump target, so calls
 * that can fail go inside a `run` while buffers with destructors are made outside it. Loading
 * takes two runs, header and rows, with the size check and the allocation between them; saving
 * allocates first and needs one. The library counts rows from the top and the bitmap from the
 * bottom, so both row loops count `y` down.
 */
#include "io/formats/jpeg_file.h"

#include <jpeglib.h>

#include "io/formats/library_jump.h"
#include "io/formats/reading.h"
#include "picture/pixel_runs.h"

namespace kv {
namespace {

struct ErrorManager : jpeg_error_mgr {
    std::jmp_buf jump;
};

[[noreturn]] void giveUp(j_common_ptr codec) {
    // `err` points to the base part of the `ErrorManager` in `Codec`, so the cast down recovers
    // the jump buffer.
    std::longjmp(static_cast<ErrorManager*>(codec->err)->jump, 1);
}

[[noreturn]] void jpegErrorExit(j_common_ptr codec) {
    codec->err->output_message(codec);
    giveUp(codec);
}

/// One of the library's two records, whose errors end a `run` instead of the program.
template <typename Record>
class Codec : public Record {
public:
    // Zeroing the record lets the destructor run even when the create call has not finished:
    // `jpeg_destroy` then finds no memory manager to free.
    Codec() : Record{} {
        this->err = jpeg_std_error(&errors_);
        errors_.error_exit = jpegErrorExit;
    }
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Record*>(this))); }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;

    template <typename Calls>
    [[nodiscard]] bool run(const Calls& calls) {
        return runsWithoutJump(errors_.jump, calls);
    }

private:
    ErrorManager errors_{};
};

/// Real files have about ten scans. Each costs a pass over the whole picture, but only a few bytes of file.
void limitScans(j_common_ptr codec) {
    constexpr int kMaxScans = 100;
    // Reached through the progress monitor while the library works, so the jump lands in the
    // active `run` and the load fails. It prints no message, unlike `jpegErrorExit`.
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxScans) giveUp(codec);
}

/// Adobe's files store the light that each ink leaves; the others store the ink.
void convertCmykRow(const jpeg_decompress_struct& jpeg, const std::uint8_t* inks, std::uint8_t* pixels) {
    // XOR with 0xFF turns an ink value v into the light 255 - v; XOR with 0 leaves Adobe's values
    // alone.
    const int toLight = jpeg.saw_Adobe_marker ? 0 : 0xFF;
    for (JDIMENSION left = jpeg.output_width; left > 0; --left, inks += 4, pixels += 3) {
        const int black = inks[3] ^ toLight;
        for (int ink = 0; ink < 3; ++ink)
            pixels[2 - ink] = std::uint8_t(((inks[ink] ^ toLight) * black + 127) / 255);
    }
}

/// `inks` is room for one row of a CMYK file, and null for any other.
void readRows(jpeg_decompress_struct& jpeg, const BitmapDesc& image, std::uint8_t* inks) {
    jpeg_start_decompress(&jpeg);
    for (int y = image.height - 1; y >= 0; --y) {
        // Four bytes per pixel would overrun a 24-bit row, so CMYK goes through `inks` first.
        JSAMPROW row = inks ? inks : image.row(y);
        jpeg_read_scanlines(&jpeg, &row, 1);
        if (inks) convertCmykRow(jpeg, inks, image.row(y));
    }
    jpeg_finish_decompress(&jpeg);
}

void startWriting(jpeg_compress_struct& jpeg, const SavedPicture& picture, const JpegOptions& options) {
    const bool gray = picture.kind == PicKind::Gray8;
    jpeg.image_width = picture.image.width;
    jpeg.image_height = picture.image.height;
    jpeg.input_components = gray ? 1 : 3;
    jpeg.in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGR;
    // The defaults depend on the input colour space, so that must be set before. They also reset
    // quality and scan script, so those must come after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, options.quality, /*force_baseline=*/TRUE);
    if (options.progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, /*write_all_tables=*/TRUE);
}

void lookUpRow(const SavedPicture& picture, int y, std::uint8_t* colors) {
    for (const std::uint8_t index : std::span(picture.image.row(y), picture.image.width)) {
        storeColor(colors, 3, picture.palette.entries[index]);
        colors += 3;
    }
}

/// `colors` is room for one 24-bit row of a palette picture, and null for any other.
void writeRows(jpeg_compress_struct& jpeg, const SavedPicture& picture, std::uint8_t* colors) {
    for (int y = picture.image.height - 1; y >= 0; --y) {
        if (colors) lookUpRow(picture, y, colors);
        JSAMPROW row = colors ? colors : picture.image.row(y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
}

}  // namespace

bool isJpegFile(std::string_view head) {
    return head.starts_with("\xFF\xD8\xFF");
}

LoadResult loadJpeg(std::FILE* stream) {
    // A block of 8 x 8 pixels takes a bit at least.
    constexpr double kMostPixelsPerByte = 8 * DCTSIZE2;
    jpeg_progress_mgr progress{.progress_monitor = limitScans};
    Codec<jpeg_decompress_struct> jpeg;
    const bool opened = jpeg.run([&] {
        jpeg_create_decompress(&jpeg);
        // Creating the record clears what was set in it before, apart from the error manager, so
        // the monitor is attached only now.
        jpeg.progress = &progress;
        jpeg_stdio_src(&jpeg, stream);
        jpeg_read_header(&jpeg, /*require_image=*/TRUE);
    });
    const Size size{int(jpeg.image_width), int(jpeg.image_height)};
    if (!opened || jpeg.out_color_space == JCS_UNKNOWN || !isCredibleSize(size, stream, kMostPixelsPerByte))
        return LoadError::Unreadable;

    const PicKind kind = jpeg.out_color_space == JCS_GRAYSCALE ? PicKind::Gray8 : PicKind::Color24;
    const Bitmap image = Bitmap::create(size.width, size.height, bitsPerPixelOf(kind));
    if (!image) return LoadError::OutOfMemory;
    Block<> inks;
    // The library converts YCCK files to CMYK but has no step from there to RGB, so these rows are
    // converted here. Other colour files are delivered straight in the bitmap's byte order.
    if (jpeg.out_color_space == JCS_CMYK) {
        inks = Block<>(4 * size.width, Init::Undefined);
        if (!inks) return LoadError::OutOfMemory;
    } else if (kind == PicKind::Color24) {
        jpeg.out_color_space = JCS_EXT_BGR;
    }
    if (!jpeg.run([&] { readRows(jpeg, image, inks.data()); })) return LoadError::Unreadable;
    return LoadedPicture{.image = image, .kind = kind};
}

SaveResult saveJpeg(std::FILE* stream, const SavedPicture& picture, const JpegOptions& options) {
    if (picture.kind == PicKind::BlackWhite) return SaveResult::JpegOfBlackWhite;
    Block<> colors;
    if (picture.kind == PicKind::Color8) {
        // The library gets no palette images, so each row of indices is first looked up into
        // 24-bit colours.
        colors = Block<>(calcStride(picture.image.width, 24), Init::Undefined);
        if (!colors) return SaveResult::OutOfMemory;
    }
    Codec<jpeg_compress_struct> jpeg;
    const bool written = jpeg.run([&] {
        jpeg_create_compress(&jpeg);
        jpeg_stdio_dest(&jpeg, stream);
        startWriting(jpeg, picture, options);
        writeRows(jpeg, picture, colors.data());
        // Stays inside the run because it flushes the last buffered bytes, and a failed write is
        // reported by a jump here too.
        jpeg_finish_compress(&jpeg);
    });
    return written ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace kv
