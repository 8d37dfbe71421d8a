/*
 * Works out the layout and kind of a tiled picture and composes it. compose creates the result
 * first, then fits a clone of each picture to its planned tile and pastes it at the corner with
 * the same index.
 */
#include "ops/multi_picture.h"

namespace kv {
namespace {

constexpr int kQuarterTurn = 90;

[[nodiscard]] bool makeTile(Picture& picture, PicKind kind, const TilePlan& plan, Color background) {
    if (!picture.convertKind(kind)) return false;
    // The turn comes before scaling, because plan.scaled is the size that the tile has after it.
    if (plan.turned && !picture.rotate(kQuarterTurn, background)) return false;
    if (!picture.scale(plan.scaled)) return false;
    // The canvas is enlarged with background only where the scaled picture does not already fill
    // its tile.
    return plan.scaled == plan.tile || picture.resizeCanvas(plan.tile, background);
}

}  // namespace

TileLayout MultiPicture::layout() const {
    std::vector<Size> sizes;
    for (const NamedPicture* picture : *this) sizes.push_back(picture->size());
    return layOutTiles(sizes, options);
}

PicKind MultiPicture::resultKind() const {
    if (count() == 0) return PicKind::None;
    const bool hasColor = std::ranges::any_of(*this, [](const NamedPicture* picture) {
        return picture->kind() == PicKind::Color8 || picture->kind() == PicKind::Color24;
    });
    return hasColor ? PicKind::Color24 : PicKind::Gray8;
}

std::optional<PictureContent> MultiPicture::compose(Color background) const {
    const TileLayout tiles = layout();
    // Must precede the narrowing to int below.
    if (!tiles.fits()) return std::nullopt;
    Picture result({int(tiles.width), int(tiles.height)}, resultKind());
    if (!result.isValid()) return std::nullopt;

    for (int index = 0; index < count(); ++index) {
        // Converting, turning and scaling act on this clone, so the listed picture keeps its kind
        // and size.
        const Ref<Picture> tile = getAt(index)->clone(Picture::Pixels::Shared);
        if (!makeTile(*tile, result.kind(), planTile(tile->size(), options), background) ||
            !result.paste(*tile, tiles.corners[index]))
            return std::nullopt;
    }
    return PictureContent{result.image(), result.kind(), result.palette()};
}

}  // namespace kv
