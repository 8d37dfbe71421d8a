#pragma once

#include <functional>

#include "window/picture_window.h"

namespace kv {

/// Where the result of an operation goes.
enum class Destination { InPlace, NewWindow };

constexpr Destination destinationFor(bool newWindow) {
    return newWindow ? Destination::NewWindow : Destination::InPlace;
}

/// What sets one whole-picture operation apart from the others.
struct Operation {
    /// Gets content that shares the window's pixels, and replaces the layers that it changes. False when it
    /// cannot.
    std::function<bool(PictureContent&)> work;
    /// The `LayerBit`s that count as modified in a new window, as far as it has these layers.
    int modifies = kAllLayers;
    /// The `LayerBit`s that undoing it in place brings back.
    int undoes = kAllLayers;
    /// A new window proposes the source's file type when it is saved.
    bool keepsFileType = false;
    /// A new window also gets a lasso that is still being drawn.
    bool takesOpenLasso = false;
    /// A new window's number is taken before anything can fail, and so used up by a failure too. Otherwise
    /// it is taken once the result is there.
    bool numbersFirst = false;
};

/// Gives the window that shows the result. On failure that is null, and nothing has changed. A new window
/// shares no pixels with its source.
PictureWindow* runOperation(PictureWindow& window, Destination destination, const Operation& operation);

/// Replaces the picture, and the mask if there is one, by what `make` gives for it. False as soon as that is
/// no bitmap.
[[nodiscard]] bool replaceLayers(PictureContent& content, const std::function<Bitmap(Layer)>& make);

}  // namespace kv
