/*
 * Asks for the kind and size of a blank picture, shows how much memory it would take, and opens it
 * in a new window. The controls hold the choice: chosenSize and chosenLine read them for the
 * estimate as well as for accept, which also stores them for the next opening.
 */
#include "ops/new_picture.h"

#include "ops/conversion.h"
#include "ui/message_box.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1350,
    kKindLabel = 1351,
    kKind = 1352,
    kSizeLabel = 1353,
    kWidthLabel = 1354,
    kHeightLabel = 1355,
    kWidth = 1356,
    kHeight = 1357,
    kMemory = 1358,
    kOk = 1359,
    kCancel = 1360,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "EP_PANEL"},     {kKindLabel, "EP_TEXT_1"},
    {kKind, "EP_KIND"},        {kSizeLabel, "EP_TEXT_2"},
    {kWidthLabel, "EP_TXT_X"}, {kHeightLabel, "EP_TXT_Y"},
    {kWidth, "EP_XRES"},       {kHeight, "EP_YRES"},
    {kMemory, "EP_SIZE"},      {kOk, "EP_OK"},
    {kCancel, "EP_CANCEL"},
};

constexpr const char* kKindKey = "EMPTYWINDOW_PICKIND";
constexpr const char* kWidthKey = "EMPTYWINDOW_XRES";
constexpr const char* kHeightKey = "EMPTYWINDOW_YRES";

/// In the order of the list.
constexpr PicKind kKinds[] = {PicKind::Gray8, PicKind::Color24};
// Derived from kKinds, so every clamped line is a valid index into it.
constexpr Range kLines{0, int(std::size(kKinds)) - 1};
constexpr int kDefaultLine = 1;

constexpr Range kLengths{0, kMaxPictureSide};
constexpr Size kDefaultSize{640, 480};
// Counted in bits, because the estimate multiplies by bits per pixel: 8 * 1048576 = 8388608.
constexpr double kBitsPerMegabyte = 8 << 20;

}  // namespace

EmptyWindowDialog::EmptyWindowDialog() : ModalDialog(kControls) {}

void EmptyWindowDialog::initDialog() {
    // The entries are written out one by one, so another kind in kKinds needs another entry here.
    window().list(kKind).setItems({std::string(kindText(kKinds[0])), std::string(kindText(kKinds[1]))});
    window().list(kKind).select(kLines.clamp(config().getInt(kKindKey, kDefaultLine)));
    initSpinButton(kWidth, kLengths, config().getInt(kWidthKey, kDefaultSize.width));
    initSpinButton(kHeight, kLengths, config().getInt(kHeightKey, kDefaultSize.height));
    showMemoryEstimate();
}

bool EmptyWindowDialog::wmCommand(int id) {
    if (id == kOk) accept();
    if (id == kCancel) dismiss(false);
    return false;
}

bool EmptyWindowDialog::wmControl(const ControlEvent&) {
    showMemoryEstimate();
    return false;
}

Size EmptyWindowDialog::chosenSize() const {
    return {getSpinValue(kWidth), getSpinValue(kHeight)};
}

int EmptyWindowDialog::chosenLine() const {
    return kLines.clamp(window().list(kKind).selection());
}

void EmptyWindowDialog::showMemoryEstimate() const {
    const Size size = chosenSize();
    // Starting in double keeps large sides from overflowing int. For 640 x 480 at 24 bits this is
    // 7372800 bits, shown as 0.88 MB.
    const double bits = double(size.width) * size.height * bitsPerPixelOf(kKinds[chosenLine()]);
    setItemText(kMemory,
                std::string(textOf("speicherbedarf: ")) + format("%4.2lf MB", bits / kBitsPerMegabyte));
}

void EmptyWindowDialog::accept() const {
    const Size size = chosenSize();
    // The spin buttons allow 0, but at least 1 is stored, so a refused empty size does not come
    // back at the next opening.
    config().setInt(kWidthKey, std::max(size.width, 1));
    config().setInt(kHeightKey, std::max(size.height, 1));
    config().setInt(kKindKey, chosenLine());
    // A side of 0 closes the dialog after the message, and no window is created.
    if (size.width == 0 || size.height == 0) {
        showMessageBox("ungueltige bildgroesse", "leeres bild kann nicht erzeugt werden!");
        return dismiss(false);
    }
    dismiss(true);
    const WaitPointer wait;
    newBlankPictureWindow(kKinds[chosenLine()], size, settings().background);
}

}  // namespace kv
