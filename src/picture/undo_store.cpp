/*
 * Records changes as steps that swap saved data with the picture, and replays them in either
 * direction. A step holds either whole layers with the `EditState` or one tile of one layer. The
 * saving functions must run before pixels are changed in place, while `keepReplaced` takes layers
 * already exchanged. All of them go through `addStep`, which opens a new action when none is open
 * and thereby drops what could be redone.
 */
#include "picture/undo_store.h"

#include <cstring>

namespace kv {
namespace {

class PictureUndoStep : public UndoStep {
public:
    // `saved_` is declared before `layers_` and so is initialised first. The lasso must be read
    // from `saved_`, because the parameter has been moved from by then.
    PictureUndoStep(PictureContent saved, const EditState& state, int layers)
        // Where there was no lasso, one that is drawn later outlives the undo.
        : saved_(std::move(saved)),
          state_(state),
          layers_(saved_.lasso.path().empty() ? layers & ~kLassoLayer : layers) {}

    void exchange(PictureContent& content, EditState& state, UndoResult& result) override {
        // The comparison has to come before the swaps; afterwards the step holds the other side.
        result.layers |= content.differencesFrom(saved_) & layers_;
        result.whole = true;
        // Kind and palette travel with the pixels they describe. Layers outside `layers_` were not
        // necessarily copied, so swapping them could put empty ones into the picture.
        if (layers_ & kPictureLayer) {
            std::swap(content.picture, saved_.picture);
            std::swap(content.kind, saved_.kind);
            std::swap(content.palette, saved_.palette);
        }
        if (layers_ & kMaskLayer) std::swap(content.mask, saved_.mask);
        if (layers_ & kLassoLayer) std::swap(content.lasso, saved_.lasso);
        std::swap(state, state_);
    }

private:
    PictureContent saved_;
    EditState state_;
    int layers_;
};

class TileUndoStep : public UndoStep {
public:
    TileUndoStep(Layer layer, Point corner, Bitmap tile)
        : layer_(layer), corner_(corner), tile_(std::move(tile)) {}

    // Swaps bytes inside the existing layer, so the layer must have the size and depth it had when
    // the tile was copied. Running the steps in strict order provides for that.
    void exchange(PictureContent& content, EditState&, UndoResult& result) override {
        const Bitmap& layer = content.layer(layer_);
        const int rowBytes = tile_.width * tile_.channels();
        for (int y = 0; y < tile_.height; ++y) {
            std::swap_ranges(tile_.row(y), tile_.row(y) + rowBytes, layer.pixel(corner_.x, corner_.y + y));
        }
        result.layers |= bitOf(layer_);
        result.area = result.area.united(Rect::at(corner_, tile_.size()));
    }

private:
    Layer layer_;
    Point corner_;
    Bitmap tile_;
};

Bitmap copyTile(const BitmapDesc& layer, const Rect& tile) {
    Bitmap copy = Bitmap::create(tile.width(), tile.height(), layer.bitsPerPixel, Init::Undefined);
    for (int y = 0; y < copy.height; ++y) {
        std::memcpy(copy.row(y), layer.pixel(tile.left, tile.bottom + y), copy.width * copy.channels());
    }
    return copy;
}

/// False when memory runs out; a layer that does not exist needs none.
bool copyLayer(const Bitmap& layer, Bitmap& copy) {
    copy = layer.clone();
    return copy || !layer;
}

}  // namespace

// Creates no action yet: that waits for the first step, so redo stays possible until something is
// really saved. Forgetting the saved tiles lets the next action copy them afresh.
void UndoStore::beginAction() {
    actionOpen_ = false;
    savedTiles_.clear();
}

bool UndoStore::saveWholePicture(const PictureContent& content, const EditState& state, int layers,
                                 int limit) {
    if (isSwitchedOff(limit)) return true;
    // All copying is done before `keepReplaced` touches the history, so an early return leaves it
    // unchanged.
    PictureContent copy{.kind = content.kind, .palette = content.palette};
    if ((layers & kPictureLayer) && !copyLayer(content.picture, copy.picture)) return false;
    if ((layers & kMaskLayer) && !copyLayer(content.mask, copy.mask)) return false;
    if (layers & kLassoLayer) {
        std::optional<Lasso> lasso = content.lasso.clone();
        if (!lasso) return false;
        copy.lasso = std::move(*lasso);
    }
    keepReplaced(std::move(copy), state, layers, limit);
    return true;
}

void UndoStore::keepReplaced(PictureContent old, const EditState& state, int layers, int limit) {
    if (isSwitchedOff(limit)) return;
    beginAction();
    // The action stays open, so tiles saved next join it until `beginAction` is called.
    addStep(std::make_unique<PictureUndoStep>(std::move(old), state, layers), limit);
}

bool UndoStore::saveRegionTiles(const PictureContent& content, Layer layer, const Rect& area, int limit) {
    if (isSwitchedOff(limit)) return true;
    const Bitmap& pixels = content.layer(layer);
    const Rect inside = area.intersected(pixels.bounds());
    if (inside.empty() || !pixels.hasBytePixels()) return false;

    // The right and top edges count as inside here.
    for (int row = inside.bottom / kTileSide; row <= inside.top / kTileSide; ++row) {
        // With an area from 100 to 256, columns 0 to 2 are visited. If the layer is 256 pixels
        // wide, tile 2 is empty and is skipped.
        for (int column = inside.left / kTileSide; column <= inside.right / kTileSide; ++column) {
            const Rect tile = Rect::at({column * kTileSide, row * kTileSide}, {kTileSide, kTileSide})
                                  .intersected(pixels.bounds());
            if (tile.empty() || savedTiles_.contains({layer, column, row})) continue;
            Bitmap copy = copyTile(pixels, tile);
            if (!copy) return false;
            addStep(std::make_unique<TileUndoStep>(layer, tile.corner(), std::move(copy)), limit);
            // Only the first copy in an action shows the pixels as they were before it. The tile
            // is noted after its copy succeeded, so a failed one can be tried again.
            savedTiles_.insert({layer, column, row});
        }
    }
    return true;
}

UndoResult UndoStore::undo(PictureContent& content, EditState& state) {
    UndoResult result;
    if (!canUndo()) return result;
    // Closes the open action, so that what is saved after an undo does not join one that was
    // undone.
    beginAction();
    const Action& action = actions_[--done_];
    // Backwards, because a later step was saved on top of the changes of the earlier ones.
    for (std::size_t left = action.size(); left > 0; --left)
        action[left - 1]->exchange(content, state, result);
    return result;
}

UndoResult UndoStore::redo(PictureContent& content, EditState& state) {
    UndoResult result;
    if (!canRedo()) return result;
    // Needs no `beginAction`: something can be redone only after an undo, which has closed the
    // action.
    for (const auto& step : actions_[done_++]) step->exchange(content, state, result);
    return result;
}

void UndoStore::addStep(std::unique_ptr<UndoStep> step, int limit) {
    if (!std::exchange(actionOpen_, true)) {
        // Drops the undone actions before counting against the limit. With limit 3 and one of
        // three actions undone, two remain, the new one makes three, and the oldest survives. The
        // limit is at least 1 here, so the new action is never dropped.
        actions_.resize(done_);
        actions_.emplace_back();
        while (actions_.size() > std::size_t(limit)) actions_.pop_front();
        done_ = actions_.size();
    }
    actions_.back().push_back(std::move(step));
}

/// Older steps would not fit the picture after a change that was not recorded, so they go too.
bool UndoStore::isSwitchedOff(int limit) {
    if (limit <= 0) *this = {};
    return limit <= 0;
}

}  // namespace kv
