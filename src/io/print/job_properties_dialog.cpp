/*
 * Runs a modal dialog that offers one printer's papers and the two orientations. ask() starts it,
 * initDialog() fills the controls from the printer's current properties, and wmCommand() reads
 * them into chosen_, which ask() hands back if the dialog ended with kOk. The printer itself is
 * not changed here.
 */
#include "io/print/job_properties_dialog.h"

namespace kv {
namespace {

enum Control {
    kDialog = 960,
    kOk = 961,
    kCancel = 962,
    kPaperLabel = 963,
    kPaper = 964,
    kOrientationLabel = 965,
    kPortrait = 966,
    kLandscape = 967,
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "PRT_JOB_PANEL"},      {kOk, "PRT_JOB_OK"},
    {kCancel, "PRT_JOB_CANCEL"},     {kPaperLabel, "PRT_JOB_TXT_PAPER"},
    {kPaper, "PRT_JOB_PAPER"},       {kOrientationLabel, "PRT_JOB_TXT_ORIENTATION"},
    {kPortrait, "PRT_JOB_PORTRAIT"}, {kLandscape, "PRT_JOB_LANDSCAPE"},
};

}  // namespace

JobPropertiesDialog::JobPropertiesDialog(const Printer& printer)
    : ModalDialog(kControls), printer_(printer) {}

std::optional<JobProperties> JobPropertiesDialog::ask() {
    return run() ? std::optional(chosen_) : std::nullopt;
}

void JobPropertiesDialog::initDialog() {
    std::vector<std::string> names(printer_.papers().size());
    std::ranges::transform(printer_.papers(), names.begin(), &Paper::name);
    // The rows keep the order of papers(), so a row's index and the paper number in JobProperties
    // are the same, both here and in wmCommand().
    window().list(kPaper).setItems(names);
    window().list(kPaper).select(printer_.properties().paper);
    checkRadioButton(printer_.properties().orientation == Orientation::Portrait ? kPortrait : kLandscape);
}

bool JobPropertiesDialog::wmCommand(int id) {
    // Read for kCancel as well; ask() then drops it.
    chosen_ = {window().list(kPaper).selection(),
               getCheckBox(kPortrait) ? Orientation::Portrait : Orientation::Landscape};
    dismiss(id == kOk);
    return false;
}

}  // namespace kv
