#pragma once

#include <span>
#include <vector>

#include "picture/bitmap.h"

namespace kv {

/// The numbers are stored in the configuration.
enum class TileFormat { Unchanged = 1, Landscape = 2, Portrait = 3 };

struct TileOptions {
    /// Every tile gets `tileSize`, rather than the size of its picture.
    bool sameSize = true;
    /// A picture that is scaled into its tile keeps its shape.
    bool proportional = true;
    Size tileSize{64, 64};
    int columns = 999;
    TileFormat format = TileFormat::Unchanged;
};

/// How a picture becomes a tile: it may be turned by a quarter, then is scaled, then centred on the tile.
struct TilePlan {
    bool turned = false;
    Size scaled;
    Size tile;
};
TilePlan planTile(Size picture, const TileOptions& options);

/// Rows of tiles from the bottom up, each from the left. The whole may be far too large for a picture.
struct TileLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    /// The lower left corner of each tile, provided that the layout `fits`.
    std::vector<Point> corners;

    bool fits() const { return width <= kMaxPictureSide && height <= kMaxPictureSide; }
};
TileLayout layOutTiles(std::span<const Size> pictures, const TileOptions& options);

}  // namespace kv
