/*
 * Runs the dialog in which open pictures are gathered as tiles and composed into one picture for a
 * new window or the printer. openPictures_ is the source list and tiles_ the result list; tiles_
 * also owns the options, which the controls write to and from which layout and result figures are
 * worked out. Each change to the tiles or the options ends in updateControls, which keeps the
 * figures and the Create and Print buttons in step. Options are loaded when the dialog opens and
 * saved when it ends.
 */
#include "ops/multi_pic_dialog.h"

#include "io/print/print_dialog.h"
#include "ui/message_box.h"
#include "window/workspace.h"

namespace kv {
namespace {

// wmCommand computes with the ids from kOneColumn to kEightColumns, so these four must stay
// consecutive and in this order.
enum Control {
    kDialog = 2100,
    kOpenPictures = 2101,
    kTiles = 2102,
    kAdd = 2103,
    kTileCount = 2104,
    kRemove = 2105,
    kOpenPicturesLabel = 2106,
    kTilesLabel = 2107,
    kCreate = 2108,
    kPrint = 2109,
    kSizeGroup = 2110,
    kSameSize = 2111,
    kProportional = 2112,
    kTileWidth = 2113,
    kTileHeight = 2114,
    kTileWidthLabel = 2115,
    kTileHeightLabel = 2116,
    kFormatGroup = 2117,
    kUnchanged = 2118,
    kPortrait = 2119,
    kLandscape = 2120,
    kMoveUp = 2121,
    kColumnsGroup = 2122,
    kMegabytes = 2123,
    kOneColumn = 2124,
    kTwoColumns = 2125,
    kFourColumns = 2126,
    kEightColumns = 2127,
    kFewerColumns = 2128,
    kMoreColumns = 2129,
    kColumnsText = 2130,
    kColumnsSlider = 2131,
    kResultGroup = 2132,
    kResultWidth = 2133,
    kMegabytesUnit = 2134,
    kAllOpenPictures = 2135,
    kAllTiles = 2136,
    kColumnsPlace = 2137,
    kResultHeight = 2138,
    kTileCountLabel = 2139,
    kResultKind = 2140,
    kMegabytesLabel = 2141,
    kResultWidthLabel = 2142,
    kResultHeightLabel = 2143,
    kCancel = 2144,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "MULTI_PIC_DIALOG"},
    {kOpenPictures, "MP_LIST_SOURCE"},
    {kTiles, "MP_LIST_DEST"},
    {kAllOpenPictures, "MP_SOURCE_ALL"},
    {kAllTiles, "MP_DEST_ALL"},
    {kAdd, "MP_TAKE"},
    {kRemove, "MP_DELETE"},
    {kMoveUp, "MP_UP"},
    {kOpenPicturesLabel, "MP_TXT_SOURCE"},
    {kTilesLabel, "MP_TXT_DEST"},
    {kSizeGroup, "MP_GRP_SIZE"},
    {kSameSize, "MP_SWITCH_SAMESIZE"},
    {kProportional, "MP_SWITCH_PROPORTIONAL"},
    {kTileWidth, "MP_SPIN_X"},
    {kTileHeight, "MP_SPIN_Y"},
    {kTileWidthLabel, "MP_TXT_X"},
    {kTileHeightLabel, "MP_TXT_Y"},
    {kFormatGroup, "MP_GRP_FORMAT"},
    {kUnchanged, "MP_RADIO_UNCHANGED"},
    {kPortrait, "MP_RADIO_UPEND"},
    {kLandscape, "MP_RADIO_OBLONG"},
    {kColumnsGroup, "MP_GRP_COUNT"},
    {kOneColumn, "MP_COUNT_1"},
    {kTwoColumns, "MP_COUNT_2"},
    {kFourColumns, "MP_COUNT_4"},
    {kEightColumns, "MP_COUNT_8"},
    {kColumnsPlace, "MP_COUNT_FRAME"},
    {kColumnsSlider, "MP_COUNT_SLIDER"},
    {kFewerColumns, "MP_COUNT_MINUS"},
    {kMoreColumns, "MP_COUNT_PLUS"},
    {kColumnsText, "MP_TXT_COUNT"},
    {kResultGroup, "MP_GRP_RESULT"},
    {kResultWidth, "MP_DEST_CX"},
    {kResultHeight, "MP_DEST_CY"},
    {kResultWidthLabel, "MP_TXT_DEST_X"},
    {kResultHeightLabel, "MP_TXT_DEST_CY"},
    {kTileCount, "MP_COUNTPICS"},
    {kTileCountLabel, "MP_TXT_COUNTPICS"},
    {kResultKind, "MP_TXT_KIND"},
    {kMegabytes, "MP_SIZE"},
    {kMegabytesLabel, "MP_TXT_SIZE"},
    {kMegabytesUnit, "MP_TXT_MB"},
    {kCreate, "MP_CREATE"},
    {kPrint, "MP_PRINT"},
    {kCancel, "MP_CLOSE"},
};

// Pairs each format with its radio button, so that initDialog and wmControl translate in both
// directions from the same table.
constexpr std::pair<TileFormat, Control> kFormatButtons[] = {
    {TileFormat::Unchanged, kUnchanged},
    {TileFormat::Portrait, kPortrait},
    {TileFormat::Landscape, kLandscape},
};

constexpr Range kFormats{int(TileFormat::Unchanged), int(TileFormat::Portrait)};
constexpr Range kTileSides{16, 9999};
constexpr Range kColumns{1, 999};
constexpr int kMegabyte = 1 << 20;

constexpr const char* kFormatKey = "CONFIG_singlePicFormat";
constexpr const char* kSameSizeKey = "CONFIG_sameSize";
constexpr const char* kProportionalKey = "CONFIG_proportional";
constexpr const char* kTileWidthKey = "CONFIG_singlePicSize_x";
constexpr const char* kTileHeightKey = "CONFIG_singlePicSize_y";
constexpr const char* kColumnsKey = "CONFIG_columns";

TileOptions loadConfig() {
    // A default-constructed TileOptions supplies the fallback for each key, so the defaults are
    // kept in one place.
    const TileOptions defaults;
    return {.sameSize = config().getInt(kSameSizeKey, defaults.sameSize) != 0,
            .proportional = config().getInt(kProportionalKey, defaults.proportional) != 0,
            .tileSize = {kTileSides.clamp(config().getInt(kTileWidthKey, defaults.tileSize.width)),
                         kTileSides.clamp(config().getInt(kTileHeightKey, defaults.tileSize.height))},
            .columns = kColumns.clamp(config().getInt(kColumnsKey, defaults.columns)),
            .format = TileFormat(kFormats.clamp(config().getInt(kFormatKey, int(defaults.format))))};
}

void saveConfig(const TileOptions& options) {
    config().setInt(kFormatKey, int(options.format));
    config().setInt(kSameSizeKey, options.sameSize);
    config().setInt(kProportionalKey, options.proportional);
    config().setInt(kTileWidthKey, options.tileSize.width);
    config().setInt(kTileHeightKey, options.tileSize.height);
    config().setInt(kColumnsKey, options.columns);
}

// Covers the kinds that MultiPicture::resultKind returns. An empty tile list gives PicKind::None
// and ends in the default.
const char* keyOfResultKind(PicKind kind) {
    switch (kind) {
        case PicKind::Gray8: return "PIC_KIND_GRAY8";
        case PicKind::Color24: return "PIC_KIND_COLOR24";
        default: return "PIC_KIND_UNKNOWN";
    }
}

std::optional<PictureContent> compose(const MultiPicture& tiles) {
    // Stays alive until the function returns, so the wait pointer covers the whole composition.
    const WaitPointer waiting;
    return tiles.compose(settings().background);
}

}  // namespace

MultiPicDialog::MultiPicDialog(PrintDialog& printDialog)
    : ModalDialog(kControls), printDialog_(printDialog) {}

void MultiPicDialog::initDialog() {
    tiles_.bind(window().list(kTiles));
    // Options come first, since the controls below take their starting values from them.
    tiles_.options = loadConfig();
    listOpenPictures();

    const TileOptions& options = tiles_.options;
    setCheckBox(kSameSize, options.sameSize);
    setCheckBox(kProportional, options.proportional);
    initSpinButton(kTileWidth, kTileSides, options.tileSize.width);
    initSpinButton(kTileHeight, kTileSides, options.tileSize.height);
    for (const auto& [format, id] : kFormatButtons) {
        if (format == options.format) checkRadioButton(id);
    }
    // The slider is built anew for each opening, with the loaded column count as its start, and
    // exitDialog destroys it again.
    columnsSlider_.emplace(window(),
                           SliderControls{.placeholder = kColumnsPlace,
                                          .id = kColumnsSlider,
                                          .decrease = kFewerColumns,
                                          .increase = kMoreColumns,
                                          .valueText = kColumnsText},
                           kColumns, options.columns);
    columnsSlider_->setNotifyOnRelease(true);
    columnsSlider_->onValueChanged = [this](int columns) {
        // Columns reach the options by this path alone; wmControl does not read them.
        tiles_.options.columns = columns;
        updateControls();
    };
    updateControls();
}

void MultiPicDialog::exitDialog() {
    // Saves the options without asking how the dialog was closed, so a cancelled dialog keeps its
    // settings too.
    saveConfig(tiles_.options);
    openPictures_.unbind();
    tiles_.unbind();
    columnsSlider_.reset();
}

bool MultiPicDialog::wmCommand(int id) {
    switch (id) {
        case kAllOpenPictures: openPictures_.selectAll(); break;
        case kAllTiles: tiles_.selectAll(); break;
        case kAdd: addSelected(); break;
        case kRemove: removeSelected(); break;
        case kMoveUp: moveUp(); break;
        case kOneColumn:
        case kTwoColumns:
        case kFourColumns:
        // The distance from the first id is the power of two: kFourColumns is 2126, 2126 - 2124 =
        // 2, and 1 << 2 sets 4 columns.
        case kEightColumns: columnsSlider_->setValue(1 << (id - kOneColumn)); break;
        case kCreate: composeToWindow(); break;
        case kPrint: composeToPrinter(); break;
        case kCancel: dismiss(false); break;
        default: break;
    }
    return false;
}

// Reads all option controls again, whichever one sent the event, so the options match the dialog
// as a whole. Only clicks and finished spin changes count; other notifications are passed over.
bool MultiPicDialog::wmControl(const ControlEvent& event) {
    if (event.what != Notification::Clicked && event.what != Notification::SpinEnded) return false;
    TileOptions& options = tiles_.options;
    options.sameSize = getCheckBox(kSameSize);
    options.proportional = getCheckBox(kProportional);
    options.tileSize = {getSpinValue(kTileWidth), getSpinValue(kTileHeight)};
    for (const auto& [format, id] : kFormatButtons) {
        // If no button is checked, the previous format stays.
        if (getCheckBox(id)) options.format = format;
    }
    updateControls();
    return false;
}

void MultiPicDialog::listOpenPictures() {
    openPictures_.bind(window().list(kOpenPictures));
    for (const PictureWindow* picture : workspace().windowList.all()) {
        // The number is the place in the list, counted from 1, and tells apart windows with the
        // same file name.
        const std::string name = format("%2d: %s", openPictures_.count() + 1, picture->fileName.c_str());
        openPictures_.appendItem(*Ref<NamedPicture>::make(name, *picture));
    }
    openPictures_.fillListBox();
}

void MultiPicDialog::updateControls() const {
    const TileLayout layout = tiles_.layout();
    const PicKind kind = tiles_.resultKind();
    // The estimate counts whole rows, stride times height, and the division below drops the
    // fraction. An 800 x 600 picture in 24-bit colour has 2400 * 600 = 1440000 bytes and shows as
    // 1; anything under a megabyte shows as 0.
    const std::int64_t bytes = calcStride(layout.width, bitsPerPixelOf(kind)) * layout.height;
    setItemText(kResultWidth, std::to_string(layout.width));
    setItemText(kResultHeight, std::to_string(layout.height));
    setItemNumber(kTileCount, tiles_.count());
    setItemTextByKey(kResultKind, keyOfResultKind(kind));
    setItemText(kMegabytes, std::to_string(bytes / kMegabyte));
    // Without tiles there is nothing to compose, so both buttons wait for the first one.
    enableItems({kCreate, kPrint}, tiles_.count() > 0);
}

void MultiPicDialog::addSelected() {
    // Selected pictures go to the end in list order. Nothing here stops a picture from being added
    // more than once.
    for (const int index : openPictures_.selections()) tiles_.appendItem(*openPictures_.getAt(index));
    tiles_.fillListBox();
    updateControls();
}

void MultiPicDialog::removeSelected() {
    int removed = 0;
    // Each removal moves the later items up by one, which the count makes good. With 1, 3 and 4
    // selected, the calls remove 1, 2 and 2. This needs the selections in ascending order.
    for (const int index : tiles_.selections()) tiles_.removeAt(index - removed++);
    tiles_.fillListBox();
    updateControls();
}

// Brings the selected tiles to the top of the list, not just one place up, and keeps their order
// among themselves.
void MultiPicDialog::moveUp() {
    int moved = 0;
    // Taking an item out and putting it back further up leaves all later positions unchanged, so
    // the indices need no correction. From a b c d e with 2 and 4 selected, c goes to 0 and e to
    // 1, giving c e a b d.
    for (const int index : tiles_.selections()) tiles_.insertItem(*tiles_.removeAt(index), moved++);
    tiles_.fillListBox();
    updateControls();
}

bool MultiPicDialog::checkSize() const {
    if (tiles_.layout().fits()) return true;
    showMessageBox("ungueltige bildgroesse", "leeres bild kann nicht erzeugt werden!");
    return false;
}

void MultiPicDialog::composeToWindow() {
    if (!checkSize()) return;
    // The dialog is dismissed before the composition starts, so tiles_ must keep its pictures and
    // options beyond this call.
    dismiss(true);
    // No content means that composing failed, and then no window is created.
    if (std::optional<PictureContent> content = compose(tiles_))
        createPictureWindow(std::move(*content), nextNewWindowName());
}

void MultiPicDialog::composeToPrinter() {
    if (!checkSize()) return;
    if (std::optional<PictureContent> content = compose(tiles_)) {
        // A local window that exists just for the print call and is gone after it, so the print
        // dialog must not hold on to it.
        PictureWindow picture(std::move(*content), nextNewWindowName());
        printDialog_.print(picture);
    }
    // Reached whether or not there was a picture to print; only a failed size check leaves the
    // dialog open.
    dismiss(true);
}

}  // namespace kv
