#include "ui/dialogs/color_dialog.h"

#include "config/language.h"
#include "picture/color_model.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1010,
    kRgb = 1011,
    kLargeField = 1021,
    kCancel = 1022,
    kLargePlaceholder = 1023,
    kHsb = 1024,
    kOk = 1025,
    kFirstUserPlaceholder = 1026,
    kFirstUserField = 1046,
    kUserGroup = 1066,
};

constexpr SliderControls kSliders[] = {
    {.placeholder = 1067, .id = 1068, .decrease = 1070, .increase = 1071, .valueText = 1020},
    {.placeholder = 1072, .id = 1075, .decrease = 1012, .increase = 1014, .valueText = 1019},
    {.placeholder = 1073, .id = 1076, .decrease = 1013, .increase = 1074, .valueText = 1018},
};

constexpr const char* kUserGroupKey = "COL_TXT_COLORS";

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "COL_PANEL"},
    {kOk, "COL_OK"},
    {kCancel, "COL_CANCEL"},
    {kRgb, "COL_RGB"},
    {kHsb, "COL_HIS"},
    {kSliders[0].id, "COL_SLIDVIEW_RED"},
    {kSliders[1].id, "COL_SLIDVIEW_GREEN"},
    {kSliders[2].id, "COL_SLIDVIEW_BLUE"},
    {kSliders[0].valueText, "COL_VAL_RED"},
    {kSliders[1].valueText, "COL_VAL_GREEN"},
    {kSliders[2].valueText, "COL_VAL_BLUE"},
    {kUserGroup, kUserGroupKey},
    {kLargeField, "COL_VIEWID"},
    {kFirstUserField, "COL_VIEWID1"},
    {kFirstUserField + 1, "COL_VIEWID2"},
    {kFirstUserField + 2, "COL_VIEWID3"},
    {kFirstUserField + 3, "COL_VIEWID4"},
    {kFirstUserField + 4, "COL_VIEWID5"},
    {kFirstUserField + 5, "COL_VIEWID6"},
    {kFirstUserField + 6, "COL_VIEWID7"},
    {kFirstUserField + 7, "COL_VIEWID8"},
    {kFirstUserField + 8, "COL_VIEWID9"},
    {kFirstUserField + 9, "COL_VIEWID10"},
    {kFirstUserField + 10, "COL_VIEWID11"},
    {kFirstUserField + 11, "COL_VIEWID12"},
    {kFirstUserField + 12, "COL_VIEWID13"},
    {kFirstUserField + 13, "COL_VIEWID14"},
    {kFirstUserField + 14, "COL_VIEWID15"},
    {kFirstUserField + 15, "COL_VIEWID16"},
    {kFirstUserField + 16, "COL_VIEWID17"},
    {kFirstUserField + 17, "COL_VIEWID18"},
    {kFirstUserField + 18, "COL_VIEWID19"},
    {kFirstUserField + 19, "COL_VIEWID20"},
    {kSliders[0].decrease, "COL_RED_MINUS"},
    {kSliders[0].increase, "COL_RED_PLUS"},
    {kSliders[1].decrease, "COL_GREEN_MINUS"},
    {kSliders[1].increase, "COL_GREEN_PLUS"},
    {kSliders[2].decrease, "COL_BLUE_MINUS"},
    {kSliders[2].increase, "COL_BLUE_PLUS"},
};

constexpr const char* kModeKey = "COLORPANEL_COLORMODE";
constexpr int kFieldBorder = 2;

constexpr int kUserColorCount = 20;
/// The second row is black.
constexpr Color kDefaultUserColors[kUserColorCount] = {
    kWhite,
    Color::gray(200),
    Color::gray(128),
    kBlack,
    Color::rgb(0, 0, 255),
    Color::rgb(0, 255, 0),
    Color::rgb(255, 0, 0),
    Color::rgb(255, 255, 0),
    Color::rgb(255, 0, 255),
    Color::rgb(0, 255, 255),
};

std::string userColorKey(int index) {
    return format("COLORPANEL_COLORS_%d", index + 1);
}

}  // namespace

ColorDialog::ColorDialog() : ModalDialog(kControls) {}

std::optional<Color> ColorDialog::open(Color start) {
    if (window()) return std::nullopt;
    currentColor_ = start;
    return run() ? std::optional(currentColor_) : std::nullopt;
}

void ColorDialog::initDialog() {
    largeField_.emplace(window().item(kLargePlaceholder), kLargeField, currentColor_, kFieldBorder);
    largeField_->setEditable(false);
    for (int index = 0; index < kUserColorCount; ++index) addUserColor(index);
    for (const SliderControls& controls : kSliders) {
        sliders_.emplace_back(window(), controls).onValueChanged = [this](int) { valueChanged(); };
    }

    const bool rgb = config().getInt(kModeKey, int(Mode::Rgb)) == int(Mode::Rgb);
    checkRadioButton(rgb ? kRgb : kHsb);
    setMode(rgb ? Mode::Rgb : Mode::Hsb);
}

void ColorDialog::exitDialog() {
    for (int index = 0; index < kUserColorCount; ++index)
        config().setColor(userColorKey(index), userFields_[index].getColor());
    config().setInt(kModeKey, int(workingMode_));
    largeField_.reset();
    userFields_.clear();
    sliders_.clear();
}

bool ColorDialog::wmCommand(int id) {
    if (id == kOk || id == kCancel) dismiss(id == kOk);
    return false;
}

bool ColorDialog::wmControl(const ControlEvent& event) {
    if (event.id == kRgb) setMode(Mode::Rgb);
    if (event.id == kHsb) setMode(Mode::Hsb);
    return false;
}

void ColorDialog::addUserColor(int index) {
    ColorField& field = userFields_.emplace_back(
        window().item(kFirstUserPlaceholder + index), kFirstUserField + index,
        config().getColor(userColorKey(index), kDefaultUserColors[index]), kFieldBorder);
    field.setEditable(false);
    field.onButton1Down = [this, &field](Point) { setColor(field.getColor()); };
    field.onButton2Down = [this, &field](Point) { field.setColor(currentColor_); };
    field.onMouseMove = [this, &field](const MouseMove&) {
        const Color color = field.getColor();
        setItemText(kUserGroup, format("R:%d G:%d B:%d", color.red, color.green, color.blue));
    };
    field.onMouseLeave = [this] { setItemTextByKey(kUserGroup, kUserGroupKey); };
}

void ColorDialog::setMode(Mode mode) {
    workingMode_ = mode;
    updateSliders();
}

void ColorDialog::setColor(Color color) {
    if (color == currentColor_) return;
    currentColor_ = color;
    largeField_->setColor(color);
    updateSliders();
}

void ColorDialog::updateSliders() {
    const bool rgb = workingMode_ == Mode::Rgb;
    sliders_[0].showChannel(rgb ? ColorChannel::Red : ColorChannel::Hue, currentColor_);
    sliders_[1].showChannel(rgb ? ColorChannel::Green : ColorChannel::Saturation, currentColor_);
    sliders_[2].showChannel(rgb ? ColorChannel::Blue : ColorChannel::Brightness, currentColor_);
    if (!rgb) sliders_[1].setHue(sliders_[0].getValue());
}

void ColorDialog::valueChanged() {
    const int first = sliders_[0].getValue();
    const int second = sliders_[1].getValue();
    const int third = sliders_[2].getValue();
    if (workingMode_ == Mode::Rgb) {
        currentColor_ = Color::rgb(first, second, third);
    } else {
        currentColor_ = hsvToRgbInt({first, second, third});
        sliders_[1].setHue(first);
    }
    largeField_->setColor(currentColor_);
}

std::optional<Color> chooseColor(Color start) {
    return ui().colorDialog->open(start);
}

void editColor(Color& color) {
    if (const std::optional<Color> chosen = chooseColor(color)) color = *chosen;
}

}  // namespace kv
