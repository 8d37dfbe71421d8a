/*
 * Times a brush stroke and a flood fill on the photo. Both pass their job to `timeOnPhoto`, which
 * replaces the window while the clock stands still, so no run sees the changes of another.
 */
#include <benchmark/benchmark.h>

#include "config/settings.h"
#include "photo.h"
#include "window/picture_window.h"
#include "window/tools/brush_set.h"
#include "window/tools/flood_fill.h"

namespace kv::bench {
namespace {

constexpr Color kPaint = Color::rgb(200, 120, 40);

/// Times `job` on a window without a frame, which is fresh for each run and has no history yet.
template <typename Job>
void timeOnPhoto(benchmark::State& state, Job job) {
    // Lives outside the loop so that `emplace` destroys the old window and builds the new one,
    // both within the pause.
    std::optional<PictureWindow> window;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        window.emplace(PictureContent{.picture = photo().clone(), .kind = PicKind::Color24}, "photo");
        state.ResumeTiming();
        job(*window);
    }
}

void stroke(benchmark::State& state) {
    // The dabs lie 15 pixels apart. The last one is at 1000 + 199 * 12 = 3388 and 1000 + 199 * 9 =
    // 2791, well inside the photo.
    constexpr int kDabs = 200;
    constexpr Point kStep{12, 9};
    ConfigState configuration;
    BrushSet brushes;
    brushes.setCurrentParams({.size = 150, .opacity = 80, .gradient = 100});
    timeOnPhoto(state, [&](PictureWindow& window) {
        if (!window.clearTempMask()) return state.SkipWithError("out of memory");
        Point point{1000, 1000};
        for (int i = 0; i < kDabs; ++i, point = point + kStep) brushes.paintAt(window, point, kPaint);
    });
}
BENCHMARK(stroke)->Unit(benchmark::kMillisecond);

/// Finds the region, which is the whole picture.
void floodFill(benchmark::State& state) {
    ConfigState configuration;
    FloodFill tool;
    tool.setColorMode(ColorMode::Rgb);
    tool.setTolerance(60);
    timeOnPhoto(state, [&](PictureWindow& window) {
        // Smaller bounds would mean less work, and a time that cannot be compared.
        if (tool.fill(window, {kPhotoWidth / 2, kPhotoHeight / 2}) != window.picture.bounds())
            state.SkipWithError("the flood stopped short");
    });
}
BENCHMARK(floodFill)->Name("flood_fill")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
