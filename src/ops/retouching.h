#pragma once

#include <memory>

#include "ops/operation_dialog.h"
#include "ui/controls/section_preview.h"

namespace kv {

/// What a retouch works on.
struct LayerChoice {
    Layer layer = Layer::Picture;
    /// The mask protects the picture. It never protects itself.
    bool respectMask = false;
};

/// An operation that changes the values of one layer's pixels and leaves them where they are.
struct Retouch {
    /// Changes `layer` in place, weighted by `mask` unless that is false.
    std::function<void(const BitmapDesc& layer, const BitmapDesc& mask)> change;
    /// A new window gets a mask even when its source has none.
    bool newWindowGetsMask = false;
};

/// Refuses a picture that cannot be edited. A mask that is to be worked on is made if there is none, and the
/// result's window displays the changed layer.
bool retouchLayer(PictureWindow& window, Destination destination, LayerChoice choice, const Retouch& retouch);

/// The dialog of a retouch: it offers the choice of layer, and a preview that follows every control.
class RetouchDialog : public OperationDialog {
protected:
    struct RetouchControls {
        int onPicture;
        int onMask;
        int respectMask;
        int previewPlaceholder;
        int preview;
        int zoomIn;
        int zoomReset;
        int zoomOut;
    };
    RetouchDialog(ControlTable controlTable, CommonControls common, RetouchControls controls)
        : OperationDialog(controlTable, common), controls_(controls) {}

    LayerChoice layerChoice() const;
    SectionPreview& preview() const { return *preview_; }

    /// Fills the controls of the retouch itself. The preview exists by then.
    virtual void initValues() = 0;
    /// Applies the values shown to a 24-bit section of the chosen layer, without regard to the mask.
    virtual void processSection(const BitmapDesc& section) const = 0;
    /// Called at the start too.
    virtual void enableControlsFor(Layer layer) const = 0;

    bool wmControl(const ControlEvent& event) override;
    void exitDialog() override;

private:
    bool suits(const PictureWindow& window) const final { return window.editable(); }
    void initControls() final;
    void onButton(int id) final;

    RetouchControls controls_;
    std::unique_ptr<SectionPreview> preview_;
};

}  // namespace kv
