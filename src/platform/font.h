#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// A face that is not installed shows as the desktop's interface font.
struct Font {
    /// A family, followed by a style unless that is the regular one: "DejaVu Sans Bold".
    std::string face;
    /// In points.
    int size = 9;
};

struct FontMetrics {
    int lineHeight = 0;
    int descender = 0;
};

/// The face of the desktop's interface font.
std::string desktopFontFace();

FontMetrics findFontMetrics(const Font& font);
int textWidth(const Font& font, std::string_view text);

/// Runs the desktop's font dialog. Nothing when it is cancelled.
std::optional<Font> showFontDialog(const Font& initial);

}  // namespace kv
