/*
 * Registers the benchmarks of operations that go over the whole photo. `addJob` takes jobs that
 * return a new bitmap, `addJobInPlace` those that change the one they get. The small factories
 * `convertedTo`, `rotatedBy` and `scaledTo` bind the settings and return a job for `addJob`. All
 * of it happens in the initializer of `kRegistered`.
 */
#include <cstring>

#include <benchmark/benchmark.h>

#include "photo.h"
#include "picture/brightness.h"
#include "picture/color_replace.h"
#include "picture/convert.h"
#include "picture/resample.h"
#include "picture/rotate.h"

namespace kv::bench {
namespace {

/// Times a job that makes a new bitmap from the photo, its allocation included.
template <typename Job>
void addJob(const char* name, Job job) {
    // The job is captured by value, because the benchmark runs long after this function has
    // returned.
    benchmark::RegisterBenchmark(name, [job](benchmark::State& state) {
        const Bitmap& source = photo();
        for (auto _ : state) {
            // The result is a temporary, so freeing it is timed too.
            if (!job(source)) state.SkipWithError("no result");
        }
    })->Unit(benchmark::kMillisecond);
}

/// Times a job that changes its picture; every round starts from the untouched photo.
template <typename Job>
void addJobInPlace(const char* name, Job job) {
    benchmark::RegisterBenchmark(name, [job](benchmark::State& state) {
        // A const `Bitmap` still lets its pixels be changed, which is how the jobs can write to
        // it.
        const Bitmap picture = photo().clone();
        const Bitmap& mask = rampMask();
        for (auto _ : state) {
            job(picture, mask);
            state.PauseTiming();
            // Copies the pixels back while the clock stands still. The clone has the photo's
            // layout, so one copy of all the bytes will do.
            std::memcpy(picture.bits, photo().bits, picture.byteCount());
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
}

auto convertedTo(PicKind kind, BlackWhiteRule rule = {}) {
    return [=](const Bitmap& source) { return convertImage(source, PicKind::Color24, {}, kind, rule).image; };
}

auto rotatedBy(int degrees) {
    return [=](const Bitmap& source) { return rotateBitmap(source, degrees, kWhite); };
}

auto scaledTo(int percent) {
    return [=](const Bitmap& source) {
        // Multiplies before it divides, as 37 / 100 alone would be 0. 37 percent gives 2220 by
        // 1480.
        return resampleBitmap(source, Bitmap::create(source.width * percent / 100,
                                                     source.height * percent / 100, 24, Init::Undefined));
    };
}

constexpr BrightnessContrast kLivelier{.brightness = 20, .contrast = 25};
constexpr ColorReplacement kGreenToOrange{
    .search = Color::rgb(60, 200, 90), .replacement = Color::rgb(230, 140, 40), .tolerance = 40};

// Its initializer runs before `main`, so the jobs are registered by the time the benchmarks are
// started. The value itself is never read.
[[maybe_unused]] const bool kRegistered = [] {
    addJobInPlace("brightness",
                  [](const Bitmap& picture, const Bitmap&) { brightnessContrastBitmap(picture, kLivelier); });
    addJobInPlace("brightness_masked", [](const Bitmap& picture, const Bitmap& mask) {
        brightnessContrastBitmap(picture, kLivelier, mask);
    });
    addJobInPlace("colour_replace",
                  [](const Bitmap& picture, const Bitmap&) { colorReplaceBitmap(picture, kGreenToOrange); });
    addJobInPlace("mirror",
                  [](const Bitmap& picture, const Bitmap&) { mirrorBitmap(picture, Mirror::Horizontal); });
    addJob("gray", convertedTo(PicKind::Gray8));
    addJob("dither", convertedTo(PicKind::Color8));
    addJob("diffuse", convertedTo(PicKind::BlackWhite, {.diffuse = true}));
    addJob("rotate90", rotatedBy(90));
    addJob("rotate45", rotatedBy(45));
    addJob("halve", scaledTo(50));
    addJob("scale37", scaledTo(37));
    addJob("double", scaledTo(200));
    return true;
}();

}  // namespace
}  // namespace kv::bench
