/*
 * Adds margins around a picture, or cuts them off where they are negative. The dialog reads four
 * numbers, corrects each opposite pair until the resulting side is allowed, and hands them to
 * `addBorder`. That builds new picture and mask layers with the same borders and shifts the lasso
 * to match.
 */
#include "ops/border.h"

#include "picture/picture.h"
#include "ui/message_box.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1160,
    kNorthLabel = 1161,
    kNorth = 1162,
    kNewWindow = 1163,
    kSouthLabel = 1165,
    kSouth = 1166,
    kWest = 1167,
    kEast = 1168,
    kEastLabel = 1169,
    kWestLabel = 1180,
    kExplanation = 1181,
    kOk = 1182,
    kCancel = 1183,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "AB_DIALOG"},         {kNorthLabel, "AB_TEXT_N"}, {kNorth, "AB_BORDER_N"},
    {kWestLabel, "AB_TEXT_W"},      {kWest, "AB_BORDER_W"},     {kSouthLabel, "AB_TEXT_S"},
    {kSouth, "AB_BORDER_S"},        {kEastLabel, "AB_TEXT_E"},  {kEast, "AB_BORDER_E"},
    {kExplanation, "AB_TEXT_HELP"}, {kNewWindow, "AB_NEWWIN"},  {kOk, "AB_OK"},
    {kCancel, "AB_CANCEL"},
};

constexpr const char* kNewWindowKey = "ABDIALOG_NEWWIN";

constexpr Range kMargins{-kMaxPictureSide, kMaxPictureSide};

/// Draws two opposite margins in, both alike, until they give a side that a picture may have.
void correctMargins(int side, int& one, int& other) {
    // Only negative margins are raised, as they alone make the side too small. A side of 100 with
    // -80 and -40 would leave -20; eleven rounds give -69 and -29, which leaves 2, since both move
    // in one round.
    while (side + one + other < 1) {
        if (one < 0) ++one;
        if (other < 0) ++other;
    }
    // Ends only if `side` itself is no larger than the maximum: then a sum that is too large means
    // that at least one margin is positive and can still shrink.
    while (side + one + other > kMaxPictureSide) {
        if (one > 0) --one;
        if (other > 0) --other;
    }
}

}  // namespace

bool addBorder(PictureWindow& window, Destination destination, const Borders& borders) {
    const auto bordered = [&](Layer layer) {
        return layer == Layer::Picture
                   ? borderedCopy(window.picture, borders, window.kind, settings().background, window.palette)
                   : borderedCopy(window.mask, borders, PicKind::Gray8, Color::gray(kUnprotected));
    };
    const auto add = [&](PictureContent& content) {
        // Keeps the lasso on the same pixels. Only the west and south margins move it; north and
        // east change the far edges, which leaves its coordinates as they are.
        content.lasso.move({borders.west, borders.south});
        return replaceLayers(content, bordered);
    };
    return runOperation(window, destination,
                        {.work = add, .keepsFileType = true, .takesOpenLasso = true, .numbersFirst = true});
}

BorderDialog::BorderDialog()
    : OperationDialog(
          kControls, {.ok = kOk, .cancel = kCancel, .newWindow = kNewWindow, .newWindowKey = kNewWindowKey}) {
}

void BorderDialog::initControls() {
    for (const int id : {kNorth, kWest, kSouth, kEast}) initSpinButton(id, kMargins, 0);
}

// `correctMargins` relies on this limit. With a larger side and no positive margin its second loop
// would have nothing to reduce and would never end.
bool BorderDialog::canApply() const {
    return std::max(target().picture.width, target().picture.height) <= kMaxPictureSide;
}

void BorderDialog::apply(Destination destination) {
    const Borders wanted{.north = getSpinValue(kNorth),
                         .west = getSpinValue(kWest),
                         .south = getSpinValue(kSouth),
                         .east = getSpinValue(kEast)};
    // The entered values are kept beside the corrected ones, so that the message appears only when
    // a margin was really changed.
    Borders borders = wanted;
    correctMargins(target().picture.width, borders.west, borders.east);
    correctMargins(target().picture.height, borders.south, borders.north);
    if (borders != wanted)
        showMessageBox("ungueltige masse", "werte wurden korrigiert!", BoxStyle::Information);
    addBorder(target(), destination, borders);
}

}  // namespace kv
