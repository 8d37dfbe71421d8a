/*
 * Lets the user pick one of several brushes and edit its form, size, gradient and opacity, with
 * live previews. Data flows two ways: `selectBrush` copies the chosen brush into the controls, and
 * `updateBrush` reads the controls back into the current brush. The previews keep no brush of
 * their own but ask the `BrushSet` whenever they draw, so a change needs only an invalidate. The
 * step is separate, a general setting that all brushes share.
 */
#include "window/panels/brush_dialog.h"

#include "config/settings.h"

namespace kv {
namespace {

// The small previews and their places are numbered upwards from the first id. There is room for
// four: a fifth would get 1115 + 4 = 1119 and 1121 + 4 = 1125, the ids of the large preview.
enum Control {
    kOpacityLabel = 1105,
    kSizeLabel = 1106,
    kGradientLabel = 1107,
    kCircle = 1111,
    kSquare = 1112,
    kFormLabel = 1113,
    kFirstPreviewPlace = 1115,
    kLargePreviewPlace = 1119,
    kFirstPreview = 1121,
    kLargePreview = 1125,
    kDialog = 1900,
    kStepLabel = 1919,
};
constexpr SliderControls kSize{
    .placeholder = 1912, .id = 1915, .decrease = 1910, .increase = 1911, .valueText = 1916};
constexpr SliderControls kGradient{
    .placeholder = 1904, .id = 1914, .decrease = 1905, .increase = 1906, .valueText = 1917};
constexpr SliderControls kOpacity{
    .placeholder = 1907, .id = 1913, .decrease = 1908, .increase = 1909, .valueText = 1918};
constexpr SliderControls kStep{
    .placeholder = 1920, .id = 1924, .decrease = 1921, .increase = 1922, .valueText = 1923};

// The dialog's entry has to stay first, because `PanelPage::getTitle` takes the title from the
// front of the table.
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "DLGBRUSH"},
    {kLargePreview, "DLGBrushPreview"},
    {kFirstPreview, "DLGBrushPreview1"},
    {kFirstPreview + 1, "DLGBrushPreview2"},
    {kFirstPreview + 2, "DLGBrushPreview3"},
    {kFirstPreview + 3, "DLGBrushPreview4"},
    {kFormLabel, "DLGBrushTextForm"},
    {kCircle, "DLGBrushRadioCircle"},
    {kSquare, "DLGBrushRadioSquare"},
    {kSizeLabel, "DLGBrushTextSize"},
    {kSize.id, "DLG_BRUSH_SLIDERVIEW_SIZE"},
    {kSize.decrease, "DLG_BRUSH_SIZE_MINUS"},
    {kSize.increase, "DLG_BRUSH_SIZE_PLUS"},
    {kSize.valueText, "DLG_BRUSH_VALUE_SIZE"},
    {kGradientLabel, "DLGBrushTextVerlauf"},
    {kGradient.id, "DLG_BRUSH_SLIDERVIEW_VERLAUF"},
    {kGradient.decrease, "DLG_BRUSH_VERLAUF_MINUS"},
    {kGradient.increase, "DLG_BRUSH_VERLAUF_PLUS"},
    {kGradient.valueText, "DLG_BRUSH_VALUE_VERLAUF"},
    {kOpacityLabel, "DLGBrushTextIntens"},
    {kOpacity.id, "DLG_BRUSH_SLIDERVIEW_INTENS"},
    {kOpacity.decrease, "DLG_BRUSH_INTENS_MINUS"},
    {kOpacity.increase, "DLG_BRUSH_INTENS_PLUS"},
    {kOpacity.valueText, "DLG_BRUSH_VALUE_INTENS"},
    {kStepLabel, "DLGBrushTextStep"},
    {kStep.id, "DLG_BRUSH_SLIDERVIEW_STEP"},
    {kStep.decrease, "DLG_BRUSH_STEP_MINUS"},
    {kStep.increase, "DLG_BRUSH_STEP_PLUS"},
    {kStep.valueText, "DLG_BRUSH_VALUE_STEP"},
};

constexpr int kPreviewBorder = 2;
constexpr BorderColors kCurrentBrushBorder{kBlack, kShadowGray};

/// The largest brush fills the preview.
void drawPreview(const BitmapDesc& preview, BrushParams brush) {
    // `brush` is a copy, so scaling leaves the stored brush alone. In a preview half as wide as
    // `kShapeSide`, size 50 is drawn as 25. Multiplying comes first, as the integer division would
    // otherwise cut the ratio to 0 there.
    brush.size = brush.size * preview.width / BrushSet::kShapeSide;
    renderShape(preview, brush);
}

}  // namespace

// The base class has loaded the window by the time the members are built, so they can look up
// their placeholders in it.
BrushDialog::BrushDialog(BrushSet& brushes)
    : PanelPage(kControls),
      brushes_(brushes),
      largePreview_(window().item(kLargePreviewPlace), kLargePreview, kPreviewBorder),
      size_(window(), kSize, BrushSet::kSizeRange, brushes.getSize()),
      gradient_(window(), kGradient, BrushSet::kGradientRange, brushes.getCurrentParams().gradient),
      opacity_(window(), kOpacity, kOpacityRange, brushes.getCurrentParams().opacity),
      step_(window(), kStep, kStepRange, settings().brushStep) {
    for (int i = 0; i < BrushSet::kCount; ++i) addPreview(i);
    largePreview_.setReturnFocus(true);
    largePreview_.onDraw = [this](const BitmapDesc& bitmap) {
        drawPreview(bitmap, brushes_.getCurrentParams());
    };
    // These three describe the current brush, and each change stores all of its parameters.
    for (Slider* slider : {&size_, &gradient_, &opacity_}) {
        slider->setReturnFocus(true);
        slider->onValueChanged = [this](int) { updateBrush(); };
    }
    step_.setReturnFocus(true);
    // The step goes straight to the settings. No preview depends on it, so nothing is redrawn.
    step_.onValueChanged = [](int percent) { settings().brushStep = percent; };
    // This comes last because it needs every preview and slider to exist.
    selectBrush(brushes.getCurrent());
}

void BrushDialog::addPreview(int index) {
    // The vector holds pointers, so this reference and the control's address stay valid when it
    // grows.
    BitmapControl& preview = *previews_.emplace_back(std::make_unique<BitmapControl>(
        window().item(kFirstPreviewPlace + index), kFirstPreview + index, kPreviewBorder));
    preview.setReturnFocus(true);
    // `index` is captured by value, as the handlers run long after this call. The preview shows
    // its own brush, whether or not that is the current one.
    preview.onDraw = [this, index](const BitmapDesc& bitmap) {
        drawPreview(bitmap, brushes_.getParams(index));
    };
    preview.onButton1Down = [this, index](Point) { selectBrush(index); };
}

void BrushDialog::show() {
    // The setting may have changed while the page was hidden, so the slider is brought up to date
    // at each show.
    step_.showValue(settings().brushStep);
    PanelPage::show();
}

// Which control sent the event does not matter, as `updateBrush` reads them all again.
bool BrushDialog::wmControl(const ControlEvent&) {
    updateBrush();
    return true;
}

void BrushDialog::selectBrush(int index) {
    // The selection has to change before anything else: `getCurrentParams` below and the large
    // preview both go by the brush that is current in the set.
    brushes_.select(index);
    const BrushParams& brush = brushes_.getCurrentParams();
    checkRadioButton(brush.form == BrushForm::Circle ? kCircle : kSquare);
    size_.showValue(brush.size);
    gradient_.showValue(brush.gradient);
    opacity_.showValue(brush.opacity);
    // Every border is set anew, which also takes the mark off the brush that was current before.
    for (int i = 0; i < BrushSet::kCount; ++i)
        previews_[i]->setBorderColors(i == index ? kCurrentBrushBorder : kRaisedBorder);
    largePreview_.invalidate();
}

void BrushDialog::updateBrush() {
    // The form has just two values, so the circle button alone decides: unchecked means square.
    brushes_.setCurrentParams({.form = getCheckBox(kCircle) ? BrushForm::Circle : BrushForm::Square,
                               .size = size_.getValue(),
                               .opacity = opacity_.getValue(),
                               .gradient = gradient_.getValue()});
    // Only the current brush has changed, so the other small previews need no redraw.
    previews_[brushes_.getCurrent()]->invalidate();
    largePreview_.invalidate();
}

}  // namespace kv
