/*
 * Times the filling of a circular lasso around the photo's middle, again and again in one window,
 * so each run paints over the last.
 */
#include <benchmark/benchmark.h>

#include "config/settings.h"
#include "photo.h"
#include "window/tools/lasso_edit.h"

namespace kv::bench {
namespace {

void lassoFill(benchmark::State& state) {
    ConfigState config;
    config.lassoFillIntensity = 50;
    // A clone, because the fill changes pixels that other benchmarks share.
    PictureWindow window({photo().clone(), PicKind::Color24}, "photo");
    window.lasso.setCircle(1900, {kPhotoWidth / 2, kPhotoHeight / 2});
    for ([[maybe_unused]] auto run : state) fillLasso(window, Layer::Picture);
    // Checked once, after all the runs.
    if (!window.isModified(kPictureLayer)) state.SkipWithError("nothing was filled");
}
BENCHMARK(lassoFill)->Name("lasso_fill")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
