#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// A font whose face is kept elsewhere, such as in the configuration: it is valid as long as that text is.
struct FontView {
    std::string_view face;
    int size = 9;
};

/// A face that is not installed shows as the desktop's interface font.
struct Font {
    /// A family, followed by a style unless that is the regular one: "DejaVu Sans Bold".
    std::string face;
    /// In points.
    int size = 9;

    static Font of(FontView font) { return {std::string(font.face), font.size}; }
    operator FontView() const { return {face, size}; }
};

struct FontMetrics {
    int lineHeight = 0;
    int descender = 0;
};

/// The face of the desktop's interface font.
std::string desktopFontFace();

FontMetrics findFontMetrics(FontView font);
int textWidth(FontView font, std::string_view text);

/// Runs the desktop's font dialog. Nothing when it is cancelled.
std::optional<Font> showFontDialog(FontView initial);

}  // namespace kv
