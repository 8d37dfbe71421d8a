/*
 * Runs the print dialog for one picture and sends the job to the chosen printer. print() looks up
 * the printers, runs the dialog, stores the placement in the window and prints. In between,
 * layout_ is the one record of position and size: updateLayout() reads the spin buttons into it,
 * buttons and preview drags change it directly, and showLayout() writes it back to the controls
 * and the preview. accept() saves the copies and the gamma, because printing starts after the
 * dialog has ended.
 */
#include "io/print/print_dialog.h"

#include "io/print/job_properties_dialog.h"
#include "picture/gamma.h"
#include "picture/resample.h"
#include "platform/files.h"
#include "ui/display.h"
#include "ui/message_box.h"

namespace kv {
namespace {

enum Control {
    kDialog = 900,
    kOk = 901,
    kCancel = 902,
    kQueuesLabel = 903,
    kJobProperties = 904,
    kQueues = 905,
    kFullPage = 906,
    kPreview = 907,
    kPixels = 908,
    kPageSize = 909,
    kSizeXLabel = 910,
    kSizeX = 911,
    kSizeY = 912,
    kSizeYLabel = 913,
    kMillimetres = 914,
    kZoomXLabel = 915,
    kZoomX = 916,
    kZoomY = 917,
    kZoomYLabel = 918,
    kPreviewPlace = 919,
    kUnitLabel = 920,
    kPositionXLabel = 921,
    kPositionX = 922,
    kPositionY = 923,
    kPositionYLabel = 924,
    kPositionGroup = 925,
    kShowPicture = 926,
    kCopies = 927,
    kPreviewLabel = 928,
    kBySize = 929,
    kByZoom = 930,
    kProportional = 931,
    kTop = 932,
    kBottom = 933,
    kLeft = 934,
    kRight = 935,
    kSizeGroup = 936,
    kCentre = 937,
    kOwnSize = 938,
    kCopiesGroup = 939,
    kUseGamma = 941,
    kNeutralGamma = 942,
    kMoreGamma = 943,
    kGammaPlace = 944,
    kLessGamma = 945,
    kGammaGroup = 946,
    kGammaSlider = 947,
};

// kPreviewPlace and kGammaPlace have no entry; they are the placeholders where initDialog() puts
// the preview and initGamma() the slider.
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "PRT_PANEL"},
    {kQueuesLabel, "PRT_TXT"},
    {kQueues, "PRT_SELECT"},
    {kOk, "PRT_OK"},
    {kCancel, "PRT_CANCEL"},
    {kJobProperties, "PRT_OPTIONS"},
    {kPageSize, "PRT_TXT_PAGESIZE"},
    {kUnitLabel, "PRT_TXT3"},
    {kMillimetres, "PRT_RADIO_MM"},
    {kPixels, "PRT_RADIO_PIXEL"},
    {kPreviewLabel, "PRT_TXT2"},
    {kPreview, "PRT_PAGEVIEW"},
    {kShowPicture, "PRT_SHOWPIC"},
    {kPositionGroup, "PRT_GROUP_POS"},
    {kPositionXLabel, "PRT_TXT_POSX"},
    {kPositionYLabel, "PRT_TXT_POSY"},
    {kPositionX, "PRT_SPIN_POSX"},
    {kPositionY, "PRT_SPIN_POSY"},
    {kTop, "PRT_PUSH_POSOBEN"},
    {kBottom, "PRT_PUSH_POSUNTEN"},
    {kLeft, "PRT_PUSH_POSLINKS"},
    {kRight, "PRT_PUSH_POSRECHTS"},
    {kCentre, "PRT_PUSH_POSMITTE"},
    {kSizeGroup, "PRT_GROUP_SIZE"},
    {kBySize, "PRT_RADIO_SIZE"},
    {kByZoom, "PRT_RADIO_ZOOM"},
    {kSizeXLabel, "PRT_TXT_SIZEX"},
    {kSizeYLabel, "PRT_TXT_SIZEY"},
    {kSizeX, "PRT_SPIN_SIZEX"},
    {kSizeY, "PRT_SPIN_SIZEY"},
    {kZoomXLabel, "PRT_TXT_ZOOMX"},
    {kZoomYLabel, "PRT_TXT_ZOOMY"},
    {kZoomX, "PRT_SPIN_ZOOMX"},
    {kZoomY, "PRT_SPIN_ZOOMY"},
    {kProportional, "PRT_SWITCH_PROPORTIONAL"},
    {kOwnSize, "PRT_PUSH_100PERCENT"},
    {kFullPage, "PRT_PUSH_FULLPAGE"},
    {kGammaGroup, "PRT_GAMMA_GROUP"},
    {kGammaSlider, "PRT_GAMMA_SLIDER"},
    {kMoreGamma, "PRT_GAMMA_PLUS"},
    {kLessGamma, "PRT_GAMMA_MINUS"},
    {kNeutralGamma, "PRT_GAMMA_1"},
    {kUseGamma, "PRT_GAMMA_APPLY"},
    {kCopiesGroup, "PRT_TXT4"},
    {kCopies, "PRT_COPIES"},
};

/// The spin buttons of one axis.
struct AxisControls {
    Axis axis;
    Control position;
    Control size;
    Control zoom;
};
constexpr AxisControls kAxes[] = {{Axis::Horizontal, kPositionX, kSizeX, kZoomX},
                                  {Axis::Vertical, kPositionY, kSizeY, kZoomY}};

constexpr int kLargestEntry = 99999;
constexpr int kMostCopies = 99;

/// A copy with the gamma applied, reduced to the output size where that takes less memory.
Bitmap gammaCorrected(const Bitmap& picture, double gamma, Size output) {
    Bitmap corrected;
    // Reducing first also leaves fewer pixels to correct. At 24 bits per pixel, 4000 by 3000
    // pixels take 36,000,000 bytes, but an output of 1000 by 750 takes 2,250,000. An output that
    // needs as much memory as the picture or more is left for the printer to stretch.
    if (calcStride(output.width, picture.bitsPerPixel) * output.height < picture.byteCount()) {
        corrected = Bitmap::create(output.width, output.height, picture.bitsPerPixel, Init::Undefined);
        // The empty bitmap makes printPicture() return false before anything is sent to the
        // printer.
        if (!resampleBitmap(picture, corrected)) return {};
    } else {
        // The gamma is applied in place, so it needs a copy to keep the window's picture as it is.
        corrected = picture.clone();
    }
    applyGammaToBitmap(gamma, corrected);
    return corrected;
}

std::string documentName(const PictureWindow& window) {
    const std::string name = fileNameOf(window.fileName);
    return name.empty() ? window.fileName : name;
}

}  // namespace

PrintDialog::PrintDialog() : ModalDialog(kControls) {}

bool PrintDialog::print(PictureWindow& target) {
    if (const WaitPointer wait; !printers_.queryPrinters()) {
        showMessageBox("KeinDrucker", "DruckenNichtMoeglich");
        return false;
    }
    // Set before run(), because initDialog() and initGamma() read the picture through it.
    target_ = &target;
    if (!run()) return false;

    // Stored before printing, so the layout is remembered even if the job fails. After a cancel
    // the old placement stays.
    target.printPlacement = layout_.placement();
    if (printPicture(target)) return true;
    showMessageBox("PRT_PANEL", "PRT_FAILED");
    return false;
}

// Works from its parameter, layout_ and the values saved by accept(), since exitDialog() has
// cleared target_ and the controls' helpers.
bool PrintDialog::printPicture(const PictureWindow& target) {
    const WaitPointer wait;
    const Rect place = layout_.target();
    // Without a correction the picture goes out at its own size. An empty place, such as an output
    // less than one printer pixel wide, gives no size to reduce to, so it skips the correction
    // too.
    const Bitmap pixels = printGamma_ == 1 || place.empty()
                              ? target.picture
                              : gammaCorrected(target.picture, printGamma_, place.size());
    return pixels && printers_.printer().print({.name = documentName(target),
                                                .copies = copies_,
                                                .pixels = viewOf(pixels, target.palette),
                                                .target = place});
}

void PrintDialog::initDialog() {
    window().list(kQueues).setItems(printers_.queueTitles());
    window().list(kQueues).select(printers_.selectedQueue());
    for (const AxisControls& spins : kAxes) {
        window().spin(spins.position).setRange(-kLargestEntry, kLargestEntry);
        window().spin(spins.size).setRange(0, kLargestEntry);
        window().spin(spins.zoom).setRange(0, kLargestEntry);
    }
    window().spin(kCopies).setRange(1, kMostCopies);

    // The order matters from here on: the preview works on the restored layout, the slider's
    // callback needs the preview, and showLayout() needs both.
    layout_ =
        PrintLayout::restore(target_->printPlacement, target_->picture.size(), printers_.printer().page());
    preview_.emplace(window().item(kPreviewPlace), kPreview, *target_, layout_, [this] { showLayout(); });
    initGamma();
    showLayout();
}

void PrintDialog::initGamma() {
    const SliderControls controls{.placeholder = kGammaPlace,
                                  .id = kGammaSlider,
                                  .decrease = kLessGamma,
                                  .increase = kMoreGamma,
                                  .valueText = kGammaGroup};
    gammaSlider_.emplace(window(), controls,
                         GammaTextKeys{.shown = "Gamma: %2.1f", .hidden = "PRT_GAMMA_GROUP"});
    gammaSlider_->setGammaSlider(target_->gamma());
    // Attached after the starting value is set, so that setting it does not redraw the preview
    // through this callback.
    gammaSlider_->onValueChanged = [this](int) { showPreview(); };

    const bool possible = target_->editable();
    gammaSlider_->setVisible(possible);
    enableItems({kUseGamma, kNeutralGamma, kMoreGamma, kLessGamma}, possible);
    // For a picture that is not editable the box stays clear, so gamma() gives 1 and the picture
    // is printed uncorrected.
    setCheckBox(kUseGamma, possible && gammaSlider_->gamma() != 1);
}

void PrintDialog::exitDialog() {
    // The slider goes first, because its callback reaches the preview through showPreview().
    gammaSlider_.reset();
    preview_.reset();
    target_ = nullptr;
}

// The cases that break have changed layout_ and need showLayout(); the others return without
// touching the controls.
bool PrintDialog::wmCommand(int id) {
    switch (id) {
        case kOk: accept(); return false;
        case kCancel: dismiss(false); return false;
        case kNeutralGamma: gammaSlider_->setGammaSlider(1); return false;
        case kJobProperties: editJobProperties(); break;
        case kFullPage: layout_.fillPage(); break;
        // Positions count upwards from the lower left corner, so the top is the end of the y axis.
        case kTop: layout_.y.alignToEnd(); break;
        case kBottom: layout_.y.alignToStart(); break;
        case kLeft: layout_.x.alignToStart(); break;
        case kRight: layout_.x.alignToEnd(); break;
        case kCentre: layout_.centre(); break;
        case kOwnSize: layout_.setZoom(1); break;
        default: return false;
    }
    showLayout();
    return false;
}

bool PrintDialog::wmControl(const ControlEvent& event) {
    switch (event.what) {
        // Enter takes the same way as the OK button, through wmCommand() to accept().
        case Notification::Entered: window().post(Command{kOk}); return false;
        case Notification::Selected: selectQueue(); break;
        case Notification::SpinEnded: onSpinEnded(event.id); break;
        case Notification::Clicked: onClicked(event.id); break;
        default: return false;
    }
    showLayout();
    return false;
}

void PrintDialog::selectQueue() {
    const ListBox queues = window().list(kQueues);
    // If the new queue cannot be selected, the list goes back to the one in use. The page is taken
    // over in both cases.
    if (!printers_.selectQueue(queues.selection())) queues.select(printers_.selectedQueue());
    layout_.setPage(printers_.printer().page());
}

void PrintDialog::editJobProperties() {
    // Entries not yet read would be overwritten by the showLayout() that follows. They must also
    // be read before setPage(), because millimetres are converted with the resolution, which the
    // new properties may change.
    updateLayout();
    Printer& printer = printers_.printer();
    const std::optional<JobProperties> chosen = JobPropertiesDialog(printer).ask();
    if (chosen && !printer.setProperties(*chosen)) beep();
    // Read again even after a cancel or a refusal, so the layout matches whatever page the printer
    // reports.
    layout_.setPage(printer.page());
}

void PrintDialog::accept() {
    // Read before dismissing, as exitDialog() removes the slider that gamma() asks.
    copies_ = getSpinValue(kCopies);
    printGamma_ = gamma();
    dismiss(true);
}

void PrintDialog::onSpinEnded(int id) {
    if (id == kCopies) return;
    for (const AxisControls& spins : kAxes) {
        // Must be set before updateLayout(), whose keepProportions() copies the zoom of this axis
        // to the other. Entering a height makes the width follow; entering a position leaves the
        // leading axis as it was.
        if (id == spins.size || id == spins.zoom) layout_.lastAxis = spins.axis;
    }
    updateLayout();
}

void PrintDialog::onClicked(int id) {
    switch (id) {
        // The entries still show the old unit here, so they must not be read: 300 pixels would
        // turn into 300 millimetres. layout_ does not depend on the unit, and showLayout()
        // converts it afresh.
        case kPixels: unit_ = PrintUnit::Pixels; break;
        case kMillimetres: unit_ = PrintUnit::Millimetres; break;
        case kBySize: mode_ = Mode::Size; break;
        case kByZoom: mode_ = Mode::Zoom; break;
        case kShowPicture: showPicture_ = getCheckBox(kShowPicture); break;
        case kProportional:
            layout_.proportional = getCheckBox(kProportional);
            // The switch is stored first, since keepProportions() does nothing without it.
            // Switching it off leaves both zooms as they are.
            if (layout_.proportional) updateLayout();
            break;
        default: break;
    }
}

void PrintDialog::updateLayout() {
    for (const AxisControls& spins : kAxes) {
        AxisLayout& axis = layout_.along(spins.axis);
        // The unit's length makes this a 64-bit product; 99999 millimetres at 47244 pixels per
        // metre are more than an int holds.
        axis.position = getSpinValue(spins.position) * axis.lengthOf(unit_);
        if (mode_ == Mode::Size) {
            axis.setOutputSize(getSpinValue(spins.size) * axis.lengthOf(unit_));
        } else {
            axis.setZoom(getSpinValue(spins.zoom) * 0.01);
        }
    }
    layout_.keepProportions();
}

void PrintDialog::showLayout() {
    const bool inPixels = unit_ == PrintUnit::Pixels;
    setCheckBox(kProportional, layout_.proportional);
    setCheckBox(kShowPicture, showPicture_);
    checkRadioButton(inPixels ? kPixels : kMillimetres);
    // The choice by size is labelled with the unit its spin buttons use.
    setItemTextByKey(kBySize, inPixels ? "PRT_RADIO_PIXEL" : "PRT_RADIO_MM");
    checkRadioButton(mode_ == Mode::Size ? kBySize : kByZoom);
    // The pair that is switched off still shows values, derived from the other pair.
    enableItems({kSizeX, kSizeY}, mode_ == Mode::Size);
    enableItems({kZoomX, kZoomY}, mode_ == Mode::Zoom);

    for (const AxisControls& spins : kAxes) {
        const AxisLayout& axis = layout_.along(spins.axis);
        setSpinValue(spins.position, axis.inUnits(axis.position, unit_));
        setSpinValue(spins.size, axis.inUnits(axis.outputSize, unit_));
        setSpinValue(spins.zoom, axis.zoomPercent());
    }
    const auto pageSize = [&](const AxisLayout& axis) { return long{axis.inUnits(axis.pageSize, unit_)}; };
    setItemText(kPageSize, formatText("PRT_TXT_PAGESIZE_TEXT", pageSize(layout_.x), pageSize(layout_.y)));
    showPreview();
}

// The box is asked each time, so ticking kUseGamma shows its effect through wmControl() and
// showLayout().
void PrintDialog::showPreview() {
    preview_->show({.showPicture = showPicture_, .gamma = gamma()});
}

double PrintDialog::gamma() const {
    return getCheckBox(kUseGamma) ? gammaSlider_->gamma() : 1;
}

}  // namespace kv
