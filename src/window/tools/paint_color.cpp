/*
 * Picks the colour for painting on a layer, from the foreground and background settings or, if the
 * settings ask for it on the mask, from black and white.
 */
#include "window/tools/paint_color.h"

#include "config/settings.h"

namespace kv {
namespace {

bool takesBlackAndWhite(Layer layer) {
    return layer == Layer::Mask && settings().maskPaintBlackWhite;
}

}  // namespace

Color currentPaintColor(Layer layer, InputState keys) {
    if (choosesBackground(keys)) return backgroundPaintColor(layer);
    return takesBlackAndWhite(layer) ? kBlack : settings().foreground;
}

Color backgroundPaintColor(Layer layer) {
    return takesBlackAndWhite(layer) ? kWhite : settings().background;
}

}  // namespace kv
