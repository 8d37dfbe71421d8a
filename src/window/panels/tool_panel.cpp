/*
 * Runs the tool column and keeps it in step with the active picture. Presses reach wmCommand,
 * which selects tools, toggles the colour channels and passes layer and gamma commands to
 * runEditingCommand; check box and zoom spin events reach wmControl. The chosen tool is kept here,
 * the channel mask in the settings, and zoom, gamma and layers in the picture. updateControls
 * copies the picture's state back to the controls and copes with there being no picture.
 */
#include "window/panels/tool_panel.h"

#include "config/settings.h"
#include "config/text.h"
#include "picture/raster.h"
#include "platform/desktop.h"
#include "ui/bubble_help.h"
#include "ui/ui_state.h"
#include "window/panels/brush_dialog.h"
#include "window/panels/flood_fill_dialog.h"
#include "window/panels/font_panel.h"
#include "window/panels/lasso_dialog.h"
#include "window/panels/stamp_dialog.h"
#include "window/tools/free_stamp.h"
#include "window/tools/lasso_edit.h"
#include "window/workspace.h"

namespace kv {
namespace {

enum Control {
    kPanel = 1000,
    kHue = 1002,
    kZoom = 1003,
    kZoom100 = 1004,
    kSaturation = 1005,
    kBrightness = 1006,
    kGammaPlace = 1007,
    kGamma = 1008,
    kGammaPlus = 1009,
    kGammaMinus = 1069,
    kGammaGroup = 1077,
    kApplyGamma = 1078,
    kNeutralGamma = 1079,
    kColorPairPlace = 3000,
    kColorPair = 3001,
    kToolGrid = 3100,
    kShowPicture = 5001,
    kShowMask = 5002,
    kViewGroup = 5004,
    kEditGroup = 5005,
    kEditPicture = 5006,
    kEditMask = 5007,
    kMaskGroup = 5008,
    kUseMask = 5009,
    kMaskColor = 5010,
    kMaskColorPlace = 5011,
};
constexpr ControlKeyEntry kControls[] = {
    {kPanel, ""},
    {kColorPair, "TOOL_DOUBLECOLORVIEW"},
    {kViewGroup, "MD_GROUP_SHOW"},
    {kShowPicture, "MD_RADIO_B"},
    {kShowMask, "MD_RADIO_M"},
    {kZoom, "ZOOMSPIN_2"},
    {kZoom100, "ZOOM100_2"},
    {kEditGroup, "MD_GROUP_WORK"},
    {kHue, "MD_PUSH_H"},
    {kSaturation, "MD_PUSH_S"},
    {kBrightness, "MD_PUSH_V"},
    {kEditPicture, "MD_RADIO_MODIFY_B"},
    {kEditMask, "MD_RADIO_MODIFY_M"},
    {kGammaGroup, "GAMMA_GROUP"},
    {kGammaMinus, "GAMMA_MINUS"},
    {kGammaPlus, "GAMMA_PLUS"},
    {kGamma, "GAMMA_SLIDER"},
    {kNeutralGamma, "GAMMA_1"},
    {kApplyGamma, "GAMMA_APPLY"},
    {kMaskGroup, "MD_GROUP_MASK"},
    {kMaskColor, "MD_MASKCOLORVIEW"},
    {kUseMask, "MD_SWITCH_MASK"},
};

// Links a bit of the keep mask to the two places that display it, the panel button and the menu
// command.
struct Channel {
    int bit;
    int button;
    int command;
};
constexpr Channel kChannels[] = {
    {kKeepHue, kHue, Cmd::ModifyHue},
    {kKeepSaturation, kSaturation, Cmd::ModifySaturation},
    {kKeepValue, kBrightness, Cmd::ModifyBrightness},
};

constexpr Size kToolButtonSize{47, 40};
/// A lower screen gets three columns of tools.
constexpr int kLowestScreenForTwoColumns = 800;
constexpr std::size_t kLongestZoomText = 5;

// Each page is reached through the workspace, so the dialogs must exist before a tool with a page
// is selected.
void showOptions(ToolPage page) {
    const Workspace& work = workspace();
    switch (page) {
        case ToolPage::None: return;
        case ToolPage::Brush: return work.brushDialog->show();
        case ToolPage::Stamp: return work.stampDialog->show();
        case ToolPage::Text: return work.fontPanel->show();
        case ToolPage::Lasso: return work.lassoDialog->show();
        case ToolPage::FloodFill: return work.floodFillDialog->show();
    }
}

/// Hiding the only layer that is displayed shows the other one.
void toggleDisplay(PictureWindow& picture, LayerBit layer) {
    // With both layers shown, toggling the mask leaves the picture. With only the picture shown,
    // toggling it gives 0, and both bits without the picture's bit leave the mask.
    const int toggled = picture.displayBits ^ layer;
    picture.setEditMode({.displayBits = toggled != 0 ? toggled : (kPictureLayer | kMaskLayer) ^ layer});
}

/// Makes the display gamma part of the pixels, as one undo action. False when memory runs out.
bool applyGammaToPicture(PictureWindow& picture) {
    const WaitPointer wait;
    // The undo copy has to be taken while the pixels are still the old ones. If it fails, nothing
    // has been changed.
    if (!picture.saveWholePicture(kPictureLayer)) return false;
    // A gamma of 1 would leave the pixels as they are, so the table is skipped, and the call still
    // counts as a success.
    if (picture.gamma() != 1) {
        applyLookupTable(buildGammaTable(picture.gamma()), picture.picture, picture.protection());
        picture.layerChanged(Layer::Picture);
    }
    return true;
}

}  // namespace

ToolPanel::ToolPanel() : Dialog(kControls) {
    // The window must be loaded first: the tool buttons and the three controls made below are
    // placed in it.
    loadWindow(DialogWindow::Kind::Embedded, kGiveFocusBack);
    addToolButtons();
    colorPair_.emplace(window().item(kColorPairPlace), kColorPair, settings().foreground,
                       settings().background);

    gammaSlider_.emplace(window(),
                         SliderControls{.placeholder = kGammaPlace,
                                        .id = kGamma,
                                        .decrease = kGammaMinus,
                                        .increase = kGammaPlus,
                                        .valueText = kGammaGroup},
                         GammaTextKeys{.shown = "Gamma:%2.1f", .hidden = "GAMMA_GROUP"});
    // The active picture is looked up at each event instead of being captured, so the slider
    // follows a change of picture and does nothing when there is none.
    gammaSlider_->onValueChanged = [](int position) {
        if (PictureWindow* active = workspace().activePicture)
            active->setGamma(GammaSlider::gammaOfPosition(position));
    };

    maskColorField_.emplace(window().item(kMaskColorPlace), kMaskColor, settings().defaultMaskColor);
    maskColorField_->onEdited = [](Color color) {
        if (PictureWindow* active = workspace().activePicture) active->setMaskColor(color);
    };

    registerBubbleHelp();
    updateToolButtons();
    updateKeepHsv();
}

void ToolPanel::addToolButtons() {
    // A screen height of 800 still gets two columns, 799 gets three.
    const int columns = screenSize().height >= kLowestScreenForTwoColumns ? 2 : 3;
    for (int i = 0; i < int(kTools.size()); ++i) {
        const ToolEntry& entry = kTools[i];
        // Two columns follow the order of the table, three use the place stored in the entry.
        // Place 5 is row 2, column 1 with two columns, and row 1, column 2 with three.
        const int place = columns == 2 ? i : entry.widePlace;
        // The tool's number doubles as the control id, which is how wmCommand and
        // updateToolButtons find the button again. It must therefore not collide with an id in
        // Control.
        const Button button = window().addIconButton(kToolGrid, int(entry.tool), entry.icon, kToolButtonSize,
                                                     place / columns, place % columns);
        BubbleHelp::registerWin(button, entry.helpKey);
        if (entry.page == ToolPage::Stamp) acceptStamps(button, entry.tool);
    }
}

void ToolPanel::acceptStamps(const Button& button, Tool tool) {
    button.acceptDrops(workspace().acceptsFiles);
    // The handler runs long after this call, so the tool is captured by value; the panel itself
    // must outlive the handler.
    button.setHandler([this, tool](const Message& message) {
        match(message, [&](const FilesDropped& drop) {
            if (Bitmap image = workspace().loadStamp(drop.paths))
                workspace().freeStamp->createFromBitmap(std::move(image));
            // Outside the condition: a drop that yields no image still selects the tool and keeps
            // the present stamp.
            selectTool(tool);
        });
    });
}

void ToolPanel::selectTool(Tool tool) {
    // The exchange stores the new tool before anything else, as updateToolButtons reads it, and
    // hands back the old one for the comparison. Selecting the lasso again does not count as
    // leaving it.
    const bool leavesLasso = std::exchange(currentTool_, tool) == Tool::Lasso && tool != Tool::Lasso;
    // An outline drawn for the previous tool would otherwise stay in the picture windows.
    eraseOutline();
    updateToolButtons();
    showOptions(entryOf(tool).page);
    if (leavesLasso && workspace().activePicture) closeLasso(*workspace().activePicture);
}

void ToolPanel::toggleKeepHsv(int channel) {
    const int toggled = settings().keepHsvMask ^ channel;
    // A set bit means the channel is kept, so all three set would leave nothing to paint. With hue
    // and saturation kept, toggling the value gives that mask and is dropped.
    if (toggled != (kKeepHue | kKeepSaturation | kKeepValue)) settings().keepHsvMask = toggled;
    // Needed after a refused toggle too, so that button and menu show the unchanged setting.
    updateKeepHsv();
}

bool ToolPanel::wmCommand(int id) {
    for (const ToolEntry& entry : kTools) {
        if (id == int(entry.tool)) selectTool(entry.tool);
    }
    for (const Channel& channel : kChannels) {
        if (id == channel.button) toggleKeepHsv(channel.bit);
    }
    PictureWindow* active = workspace().activePicture;
    // Resetting the zoom needs only an active picture, while the commands on the next line also
    // need an editable one.
    if (active && id == kZoom100 && active->zoom != ZoomFactor()) active->setZoom({});
    if (active && active->editable()) runEditingCommand(*active, id);
    return true;
}

void ToolPanel::runEditingCommand(PictureWindow& picture, int id) {
    switch (id) {
        case kShowPicture: return toggleDisplay(picture, kPictureLayer);
        case kShowMask: return toggleDisplay(picture, kMaskLayer);
        // Both buttons do the same: a press on either switches to the layer that is not being
        // edited.
        case kEditPicture:
        case kEditMask:
            return picture.setEditMode(
                {.editTarget = picture.editTarget == Layer::Mask ? Layer::Picture : Layer::Mask});
        case kApplyGamma:
            // Once the gamma is in the pixels, the display has to return to 1 or it would be
            // applied twice. On failure the slider stays where it is.
            if (applyGammaToPicture(picture)) gammaSlider_->setGammaSlider(1);
            return;
        case kNeutralGamma: return gammaSlider_->setGammaSlider(1);
        default: return;
    }
}

bool ToolPanel::wmControl(const ControlEvent& event) {
    PictureWindow* active = workspace().activePicture;
    if (active && event.id == kUseMask) active->setEditMode({.useMask = getCheckBox(kUseMask)});
    // Spin events are taken as zoom steps without a look at the id, so a second spin button on
    // this panel would need a test here.
    if (active && (event.what == Notification::SpinUp || event.what == Notification::SpinDown)) {
        const ZoomFactor zoom =
            event.what == Notification::SpinUp ? zoomedIn(active->zoom) : zoomedOut(active->zoom);
        // A step that leaves the zoom as it was does not touch the picture.
        if (zoom != active->zoom) active->setZoom(zoom);
    }
    return true;
}

void ToolPanel::updateControls() {
    const PictureWindow* active = workspace().activePicture;
    const bool editable = active && active->editable();
    colorPair_->followColors();
    updateLayerButtons(active);
    refreshZoomAndGamma(active);
    // The channel buttons apply to colour pixels, so they are off for other kinds of picture and
    // while the mask is edited.
    enableItems({kHue, kSaturation, kBrightness},
                active && active->kind == PicKind::Color24 && active->editTarget == Layer::Picture);
    maskColorField_->window().setVisible(editable);
    if (editable) maskColorField_->setColor(active->maskColor());
}

void ToolPanel::updateToolButtons() const {
    for (const ToolEntry& entry : kTools) setCheckBox(int(entry.tool), entry.tool == currentTool_);
}

void ToolPanel::updateKeepHsv() const {
    for (const Channel& channel : kChannels) {
        // The buttons show the reverse of the mask: checked means the channel is painted, not
        // kept.
        const bool changes = (settings().keepHsvMask & channel.bit) == 0;
        setCheckBox(channel.button, changes);
        ui().mainFrame.setMenuChecked(channel.command, changes);
    }
}

void ToolPanel::updateLayerButtons(const PictureWindow* active) const {
    const bool editable = active && active->editable();
    enableItems({kShowPicture, kEditPicture}, active != nullptr);
    enableItems({kShowMask, kEditMask, kUseMask}, editable);

    // A picture that cannot be edited has its one layer, and nothing to switch.
    const int plain = active ? kPictureLayer : 0;
    // An editable picture supplies its own bits, another one counts as picture layer only, and no
    // picture gives 0, which leaves every box below unchecked.
    const int displayed = editable ? active->displayBits : plain;
    const int edited = editable ? bitOf(active->editTarget) : plain;
    setCheckBox(kShowPicture, (displayed & kPictureLayer) != 0);
    setCheckBox(kShowMask, (displayed & kMaskLayer) != 0);
    setCheckBox(kEditPicture, edited == kPictureLayer);
    setCheckBox(kEditMask, edited == kMaskLayer);
    setCheckBox(kUseMask, editable && active->useMask);
}

void ToolPanel::refreshZoomAndGamma(const PictureWindow* active) {
    window().spin(kZoom).showText(active ? cutText(zoomText(active->zoom), kLongestZoomText) : "-:-");
    const bool editable = active && active->editable();
    enableItems({kGammaMinus, kGammaPlus, kNeutralGamma, kApplyGamma}, editable);
    // The value is set before the slider becomes visible, so it does not appear with the gamma of
    // another picture.
    if (editable) gammaSlider_->setGammaSlider(active->gamma());
    gammaSlider_->setVisible(editable);
}

}  // namespace kv
