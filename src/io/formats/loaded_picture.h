#pragma once

#include <utility>

#include "picture/bitmap.h"
#include "picture/palette.h"

namespace kv {

/// What a reader makes of a picture file.
struct LoadedPicture {
    Bitmap image;
    PicKind kind = PicKind::None;
    /// For 8-bit colour only, and then of 256 entries.
    Palette palette;
    /// A PNG file's alpha channel, when it was asked for. Only an editable kind has one.
    Bitmap alpha;
};

/// The kind in which a file is delivered.
enum class WantedKind {
    AsStored,
    /// Always 8-bit gray.
    Mask,
    /// Black/white becomes gray, and 8-bit colour 24-bit colour ("CONFIG_FILEEXPAND").
    Editable,
};

struct LoadOptions {
    WantedKind wanted = WantedKind::AsStored;
    /// Deliver a PNG file's alpha channel instead of dropping it ("CONFIG_PNGALPHA2MASK").
    bool alphaToMask = false;
    /// Blend a PNG file with the background colour that it names; no alpha remains ("CONFIG_PNGBACKGROUND").
    bool pngBackground = false;
};

/// Why there is no picture, and what the user is to be shown.
enum class LoadError {
    None,
    /// Missing, no regular file, of no known type, damaged or too large. It has no box of its own: the Load
    /// dialog shows "bildladen" / "Bild konnte nicht geladen werden"; a file that was named at the start,
    /// dropped or scanned fails silently.
    Unreadable,
    /// The user has been told already.
    OutOfMemory,

    // Each of these has an error box titled "NichtUnterstuetzteBildart", whoever asked for the file.
    BmpIcon,          ///< "BMPLADEN_FALSCHEBILDART_ICON"
    BmpPointer,       ///< "BMPLADEN_FALSCHEBILDART_POINTER"
    BmpColorIcon,     ///< "BMPLADEN_FALSCHEBILDART_COLORICON"
    BmpColorPointer,  ///< "BMPLADEN_FALSCHEBILDART_COLORPOINTER"
    BmpCompression,   ///< "BMPLADEN_FALSCHEBILDART_COMPRESSED"
    BmpDepth,         ///< "BMPLADEN_FALSCHEFARBTIEFE %d", with `LoadResult::number`
    BmpPlanes,        ///< "BMPLADEN_FALSCHEPLANEANZAHL %d", with `LoadResult::number`
};

/// A picture, or the reason why there is none.
struct [[nodiscard]] LoadResult {
    LoadResult(LoadedPicture picture) : picture(std::move(picture)) {}
    LoadResult(LoadError error, int number = 0) : error(error), number(number) {}

    explicit operator bool() const { return error == LoadError::None; }

    LoadedPicture picture;
    LoadError error = LoadError::None;
    /// The depth or the plane count that was refused.
    int number = 0;
};

}  // namespace kv
