// Each job of the editor stands beside the same job done by the library alone, in the library's own row and
// channel order and with a fresh buffer for what it reads. The files live in memory, and the
// editor may take 1.15 times as long.

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>

#include "io/formats/jpeg_file.h"
#include "io/formats/png_file.h"
#include "photo.h"
#include "platform/files.h"

namespace kv::bench {
namespace {

using Job = void (*)(std::FILE*);

// Aborts instead of using an assertion, so a failed job also stops a build with NDEBUG. A job gets
// only the file, so it has no benchmark state to report an error to.
void check(bool succeeded) {
    if (!succeeded) std::abort();
}

void editorWritesJpeg(std::FILE* file) {
    check(saveJpeg(file, {photo(), PicKind::Color24}, {}) == SaveResult::Saved);
}

void editorReadsJpeg(std::FILE* file) {
    check(bool(loadJpeg(file)));
}

void editorWritesPng(std::FILE* file) {
    check(writePngFile(file, {photo(), PicKind::Color24}, {}) == SaveResult::Saved);
}

void editorWritesPngAlpha(std::FILE* file) {
    check(writePngFile(file, {.image = photo(), .kind = PicKind::Color24, .mask = rampMask()}, {}) ==
          SaveResult::Saved);
}

// Serves both read rows: the same options apply whether the file has three channels or four.
void editorReadsPng(std::FILE* file) {
    check(bool(readPngFile(file, {.alphaToMask = true})));
}

/// The photo as the libraries like it: top row first, red first, and with the mask as a fourth channel.
Bitmap makeLibraryPhoto(int channels) {
    // 24 bits per pixel for three channels, 32 for four.
    Bitmap copy = Bitmap::create(kPhotoWidth, kPhotoHeight, 8 * channels);
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            // The photo's row 0 is its bottom one, so it goes to row 3999 of the copy, and row
            // 3999 goes to row 0.
            std::uint8_t* pixel = copy.pixel(x, kPhotoHeight - 1 - y);
            // Turns blue, green, red into red, green, blue: the bytes 10, 20, 30 become 30, 20,
            // 10. The address of pixel x + 1 only marks the end of the three bytes and is not
            // read.
            std::reverse_copy(photo().pixel(x, y), photo().pixel(x + 1, y), pixel);
            if (channels == 4) pixel[3] = *rampMask().pixel(x, y);
        }
    }
    return copy;
}

// Keeps one copy for each channel count, made on the first call. In every write row below,
// `makeFile` is a library writer with the row's own channel count, so the copy is ready before the
// clock starts.
template <int Channels>
const Bitmap& libraryPhoto() {
    static const Bitmap copy = makeLibraryPhoto(Channels);
    return copy;
}

// The pointers lead into the image's own memory, so the image must outlive them. As a temporary in
// a call, the vector itself lasts until that call returns.
std::vector<std::uint8_t*> rowsOf(const BitmapDesc& image) {
    std::vector<std::uint8_t*> rows(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = image.row(y);
    return rows;
}

void libraryWritesJpeg(std::FILE* file) {
    jpeg_error_mgr errors;
    // The error handler must be set before the struct is created, because creating it can already
    // report an error. The standard handler prints a message and ends the process, so the calls
    // below need no checks.
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = kPhotoWidth;
    jpeg.image_height = kPhotoHeight;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Picks its defaults by the input colour space, so that has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    jpeg_write_scanlines(&jpeg, rowsOf(libraryPhoto<3>()).data(), kPhotoHeight);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

void libraryReadsJpeg(std::FILE* file) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    jpeg_start_decompress(&jpeg);
    // The decoder writes every pixel, so the buffer needs no starting value.
    const Bitmap image = Bitmap::create(kPhotoWidth, kPhotoHeight, 24, Init::Undefined);
    std::vector rows = rowsOf(image);
    // One call may deliver fewer rows than asked for, so the loop moves on by the count that it
    // returns.
    for (JDIMENSION done = 0; done < kPhotoHeight;)
        done += jpeg_read_scanlines(&jpeg, &rows[done], kPhotoHeight - done);
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
}

template <int Channels>
void libraryWritesPng(std::FILE* file) {
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, kPhotoWidth, kPhotoHeight, 8,
                 Channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rowsOf(libraryPhoto<Channels>()).data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

void libraryReadsPng(std::FILE* file) {
    png_struct* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    // The depth follows the file: three channels give 24 bits, four give 32.
    const Bitmap image =
        Bitmap::create(kPhotoWidth, kPhotoHeight, 8 * png_get_channels(png, info), Init::Undefined);
    png_read_image(png, rowsOf(image).data());
    png_destroy_read_struct(&png, &info, nullptr);
}

// Measures the processor time of this process, not the time on the wall. The rewind lets each job
// start at the first byte, wherever the last one stopped.
double secondsFor(Job job, std::FILE* file) {
    const std::clock_t start = std::clock();
    std::rewind(file);
    job(file);
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The two take turns and count with their best times, so that a busy machine treats them alike. `makeFile`
/// runs first and is not timed.
void files(benchmark::State& state, Job makeFile, Job editor, Job library) {
    // An unnamed file in memory, opened for both reading and writing, since the same stream serves
    // `makeFile` and both jobs.
    const Stream file(fdopen(memfd_create("photo", 0), "w+b"));
    makeFile(file.get());
    // Larger than any measurement, so the first round always replaces it.
    double editorBest = HUGE_VAL;
    double libraryBest = HUGE_VAL;
    for (auto _ : state) {
        editorBest = std::min(editorBest, secondsFor(editor, file.get()));
        libraryBest = std::min(libraryBest, secondsFor(library, file.get()));
    }
    state.counters["editor_ms"] = 1000 * editorBest;
    state.counters["library_ms"] = 1000 * libraryBest;
    // Below 1 the editor is faster. With 230 ms against 200 ms the ratio is 1.15, just at the
    // limit.
    state.counters["ratio"] = editorBest / libraryBest;
}

// The jobs stand in the order `makeFile`, editor, library. The read rows let the library write the
// file, so both readers get the same bytes.
BENCHMARK_CAPTURE(files, jpeg_read, libraryWritesJpeg, editorReadsJpeg, libraryReadsJpeg)->Iterations(20);
BENCHMARK_CAPTURE(files, jpeg_write, libraryWritesJpeg, editorWritesJpeg, libraryWritesJpeg)->Iterations(20);
BENCHMARK_CAPTURE(files, png_read, libraryWritesPng<3>, editorReadsPng, libraryReadsPng)->Iterations(7);
BENCHMARK_CAPTURE(files, png_write, libraryWritesPng<3>, editorWritesPng, libraryWritesPng<3>)->Iterations(2);
BENCHMARK_CAPTURE(files, png_alpha_read, libraryWritesPng<4>, editorReadsPng, libraryReadsPng)->Iterations(7);
BENCHMARK_CAPTURE(files, png_alpha_write, libraryWritesPng<4>, editorWritesPngAlpha, libraryWritesPng<4>)
    ->Iterations(2);

}  // namespace
}  // namespace kv::bench
