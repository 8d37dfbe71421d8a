#pragma once

#include <cstdint>
#include <string>

#include "platform/font.h"
#include "platform/geometry.h"

namespace kv {

/// One line of text for a picture.
struct TextLine {
    std::string text;
    /// Its size counts in pixels here.
    Font font;
    /// Counter-clockwise.
    int degrees = 0;
};

/// A size that holds all of the line's ink.
Size roomForText(const TextLine& line);

/// Sets the line's pixels to 255, and leaves the others, in bottom-up 8-bit rows of the size `roomForText`.
/// Neither side may be longer than 32,000 pixels.
void drawTextInto(const TextLine& line, std::uint8_t* bits, std::int64_t bytesPerRow);

}  // namespace kv
