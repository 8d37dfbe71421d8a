#pragma once

#include "picture/picture_content.h"
#include "platform/message.h"

namespace kv {

/// The second mouse button and Shift choose the background colour.
constexpr bool choosesBackground(InputState keys) {
    return keys.button2 || keys.shift;
}

/// What an action paints on a layer: the foreground colour unless the keys choose the other. On the mask,
/// black and white may stand in for the two.
Color currentPaintColor(Layer layer, InputState keys = {});
Color backgroundPaintColor(Layer layer);

}  // namespace kv
