/*
 * Times one repaint of the photo under a red mask at intensity 50, zoomed down by 3 and with a
 * gamma table, into a bitmap that is made before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "photo.h"
#include "picture/display_render.h"

namespace kv::bench {
namespace {

void repaint(benchmark::State& state) {
    const Rect area = Rect::at({40, 126}, {1920, 1080});
    const LookupTable gamma = buildGammaTable(1.8);
    const DisplayView view{.layers = {.picture = photo(),
                                      .mask = rampMask(),
                                      .maskColor = Color::rgb(255, 0, 0),
                                      .maskIntensity = 50},
                           .kind = PicKind::Color24,
                           .zoom = {.down = 3},
                           .gamma = &gamma};
    // Its depth follows the view's kind. Each run draws over the pixels of the run before.
    const Bitmap display = Bitmap::create(area.width(), area.height(), displayBitsPerPixel(view.kind));
    for ([[maybe_unused]] auto run : state) {
        if (!renderDisplay(view, area, display)) state.SkipWithError("nothing was rendered");
    }
}
BENCHMARK(repaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
