/*
 * Plans how pictures become tiles and where the tiles go. `layOutTiles` takes each tile's size
 * from `planTile`, so placing and drawing can agree on it.
 */
#include "ops/tile_layout.h"

namespace kv {
namespace {

/// Swaps the sides if that suits the format better.
Size inFormat(Size size, TileFormat format) {
    const bool turns = (format == TileFormat::Landscape && size.width < size.height) ||
                       (format == TileFormat::Portrait && size.width > size.height);
    return turns ? Size{size.height, size.width} : size;
}

Size fittedInto(Size tile, Size picture) {
    if (picture == tile) return tile;
    const double ratio = double(picture.width) / picture.height;
    const double height = tile.width / ratio;
    // Tries the full width first. The fraction is cut, so a height just under one pixel too many
    // still fits. In a tile of 64 by 64, a picture of 200 by 100 becomes 64 by 32; one of 100 by
    // 200 would need 128 and becomes 32 by 64.
    if (height < tile.height + 1) return {tile.width, std::max(int(height), 1)};
    return {std::max(int(tile.height * ratio), 1), tile.height};
}

}  // namespace

TilePlan planTile(Size picture, const TileOptions& options) {
    const Size own = inFormat(picture, options.format);
    const Size tile = options.sameSize ? inFormat(options.tileSize, options.format) : own;
    return {.turned = own != picture,
            .scaled = options.proportional ? fittedInto(tile, own) : tile,
            .tile = tile};
}

TileLayout layOutTiles(std::span<const Size> pictures, const TileOptions& options) {
    TileLayout layout;
    std::int64_t left = 0;
    std::int64_t bottom = 0;
    for (const Size picture : pictures) {
        // The corners count the tiles placed so far, so `columns` must not be 0. A new row starts
        // above the tallest tile yet.
        if (layout.corners.size() % options.columns == 0) {
            left = 0;
            bottom = layout.height;
        }
        layout.corners.push_back({int(left), int(bottom)});
        const Size tile = planTile(picture, options).tile;
        left += tile.width;
        layout.width = std::max(layout.width, left);
        layout.height = std::max(layout.height, bottom + tile.height);
    }
    return layout;
}

}  // namespace kv
