#pragma once

#include "picture/bitmap.h"
#include "picture/palette.h"

namespace kv {

/// What a writer is given. A mask is saved on its own as `{.image = mask, .kind = PicKind::Gray8}`.
struct SavedPicture {
    /// Must exist and have the depth of `kind`.
    BitmapDesc image;
    PicKind kind = PicKind::None;
    /// Looked at for 8-bit colour only.
    Palette palette;
    /// Optional; only PNG has a use for it.
    BitmapDesc mask;
};

struct BmpOptions {
    /// The 2.x header in place of the 1.x header ("CONFIG_WRITEOS2BMPS"). A picture with a side above 65535
    /// always gets it.
    bool version2 = true;
};

struct JpegOptions {
    int quality = 75;          ///< 0 to 100 ("CONFIG_JPEGFACTOR")
    bool progressive = false;  ///< "CONFIG_JPEGPROGRESSIVE"
};

struct PngOptions {
    bool maskToAlpha = true;  ///< for the editable kinds ("CONFIG_PNGMASK2ALPHA")
    bool interlaced = false;  ///< "CONFIG_PNGADAM7"
    int compression = -1;     ///< 0 to 9, or -1 for the library's choice ("CONFIG_PNGCOMPRESSION")
};

struct SaveOptions {
    BmpOptions bmp;
    JpegOptions jpeg;
    PngOptions png;
};

/// How a save ended, and what the user is to be shown. Every failure ends in the error box
/// "FEHLERBEIMSPEICHER" / "BILD_NICHT_GESICHERT" or "MASKE_NICHT_GESICHERT"; a box named here comes first.
enum class [[nodiscard]] SaveResult{
    Saved,
    WriteFailed,
    /// The user has been told already that memory ran out.
    OutOfMemory,
    /// For JPEG alone: an error box without a title, "can't open %s" with the path.
    CannotCreate,

    // Each of these has an error box titled "fehler beim speichern".
    /// "1-Bit tiefe Bitmaps können nicht als JPEG gesichert werden."
    JpegOfBlackWhite,
    /// "es koennen nur 1-Bit tiefe Bitmaps im IMG-Format gesichert werden."
    ImgNeedsBlackWhite,
    /// "bild groesser als 65535 pixel"
    ImgTooLarge,
};

}  // namespace kv
