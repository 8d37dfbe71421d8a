#pragma once

#include <deque>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "picture/picture_content.h"

namespace kv {

/// What an undo or redo did.
struct UndoResult {
    /// The `LayerBit`s of what changed.
    int layers = 0;
    /// Of restored tiles, in picture pixels.
    Rect area;
    /// Whole layers and the `EditState` were exchanged.
    bool whole = false;
};

/// A step holds the side of a change that the picture does not show. Undo and redo are therefore the same
/// exchange, and neither needs memory.
class UndoStep {
public:
    virtual ~UndoStep() = default;
    virtual void exchange(PictureContent& content, EditState& state, UndoResult& result) = 0;
};

/// The history of one picture: steps, grouped into actions that are undone together. `limit` is always the
/// number of actions to keep; with 0 or less, saving succeeds and keeps nothing.
class UndoStore {
public:
    static constexpr int kTileSide = 128;

    /// Steps saved from now on belong to a new action.
    void beginAction();

    /// Copies whole layers before they are changed in place, as a new action. False when memory runs out; the
    /// history is then as it was.
    [[nodiscard]] bool saveWholePicture(const PictureContent& content, const EditState& state, int layers,
                                        int limit);
    /// Keeps layers that have just been replaced, as a new action.
    void keepReplaced(PictureContent old, const EditState& state, int layers, int limit);
    /// Copies the tiles under `area` that the current action has not saved yet. False when the area misses
    /// the layer, or memory runs out.
    bool saveRegionTiles(const PictureContent& content, Layer layer, const Rect& area, int limit);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < actions_.size(); }
    UndoResult undo(PictureContent& content, EditState& state);
    UndoResult redo(PictureContent& content, EditState& state);

private:
    using Action = std::vector<std::unique_ptr<UndoStep>>;

    void addStep(std::unique_ptr<UndoStep> step, int limit);
    bool isSwitchedOff(int limit);

    /// Oldest first; those from `done_` on can be redone.
    std::deque<Action> actions_;
    std::size_t done_ = 0;
    /// The last of `actions_` takes further steps.
    bool actionOpen_ = false;
    std::set<std::tuple<Layer, int, int>> savedTiles_;
};

}  // namespace kv
