/*
 * Edits the line of text held by a TextTool. The text, angle and antialias controls are a draft
 * that rebuildText collects and hands over with a font, either on the calculate button or after a
 * font was chosen. Opacity skips the draft and goes to the tool from wmControl. The font itself is
 * kept in the tool, and showFont reads it back for the caption.
 */
#include "window/panels/font_panel.h"

#include "config/text.h"
#include "platform/desktop.h"

namespace kv {
namespace {

enum Control {
    kDialog = 300,
    kText = 301,
    kAntialias = 302,
    kAngleLabel = 304,
    kAngle = 305,
    kIntensityLabel = 306,
    kCalculate = 307,
    kIntensity = 308,
    kFont = 309,
    kTextLabel = 310,
    kFontLabel = 311,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "DLGFontPanel"},         {kTextLabel, "DLGFontPanelText1"},
    {kText, "DLGFontPanelEntryField"}, {kFontLabel, "DLGFontPanelGroup"},
    {kFont, "DLGFontPanelFont"},       {kAngleLabel, "DLGFontPanelText2"},
    {kAngle, "DLGFontAngle"},          {kIntensityLabel, "DLGFontPanelText3"},
    {kIntensity, "DLGFontIntensity"},  {kAntialias, "DLGFontPanelAntialias"},
    {kCalculate, "DLGFontPanelOK"},
};

// A full turn in whole degrees; 360 is left out because it equals 0.
constexpr Range kAngles{0, 359};

}  // namespace

DLGFontPanel::DLGFontPanel(TextTool& textTool) : PanelPage(kControls), textTool_(textTool) {
    setItemText(kText, textTool.line().text);
    initSpinButton(kAngle, kAngles, textTool.line().degrees);
    initSpinButton(kIntensity, kOpacityRange, textTool.opacity());
    setCheckBox(kAntialias, textTool.antialias() == Antialias::On);
    showFont();
}

bool DLGFontPanel::wmCommand(int id) {
    if (id == kCalculate) rebuildText(textTool_.line().font);
    if (id == kFont) {
        // Without a font from the dialog the text stays as it was. A chosen font also brings in
        // pending edits of text, angle and antialiasing.
        if (const std::optional<Font> font = chooseFont()) rebuildText(*font);
    }
    return true;
}

bool DLGFontPanel::wmControl(const ControlEvent& event) {
    if (event.id == kIntensity) textTool_.setOpacity(getSpinValue(kIntensity));
    return event.id == kAntialias;
}

std::optional<Font> DLGFontPanel::chooseFont() const {
    // Lives until the function returns, so it covers the whole time the font dialog is open.
    const OtherDialogsDisabled disabled;
    return showFontDialog(textTool_.line().font);
}

void DLGFontPanel::rebuildText(const Font& font) {
    const WaitPointer waiting;
    textTool_.rebuildText(
        {.text = window().item(kText).text(), .font = font, .degrees = getSpinValue(kAngle)},
        getCheckBox(kAntialias) ? Antialias::On : Antialias::Off);
    showFont();
}

void DLGFontPanel::showFont() const {
    const Font& font = textTool_.line().font;
    // The face is escaped so that an ampersand in its name is not taken for a mnemonic mark.
    setItemText(kFont, format("%s %d", escapeMnemonic(font.face).c_str(), font.size));
}

}  // namespace kv
