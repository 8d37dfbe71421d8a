/*
 * Describes the menu of the main window and that of the picture windows as constant tables and
 * makes a Menu from each. An entry names the id of its parent, its own id and a text key, and
 * where needed a mask of conditions and a help key. The tree arises from the ids alone: an entry
 * whose id others name as their parent is a menu or submenu. Each Menu also gets a string of
 * shortcuts, and the two are stored in the shared ui state, the frame menu first because the
 * picture menu is given a pointer to it.
 */
#include "app/menus.h"

#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/ui_state.h"
#include "window/tools/tool.h"

namespace kv {
namespace {

// The parent of the entries that stand in the menu bar itself.
constexpr int kBar = Frame::kMenuBar;
// The kinds of picture an entry is meant for. The first three masks build on one another:
// kEditable holds gray and 24-bit colour, kBytePixels adds 8-bit colour, and kAnyPicture adds
// black and white. The kinds are alternatives, as a picture is of one kind at a time; a new kind
// has to be added at the right step to reach the wider masks too.
constexpr std::uint32_t kEditable = kGray | kColor24;
constexpr std::uint32_t kBytePixels = kEditable | kColor8;
constexpr std::uint32_t kAnyPicture = kBytePixels | kBlackWhite;
// Not a further kind but a condition on top of the editable ones: the lasso bit is joined to the
// same mask.
constexpr std::uint32_t kWithLasso = kEditable | kNeedsLasso;

// A separator is an entry with nothing but a parent; the id, the text key and the rest keep the
// defaults of MenuItem.
constexpr MenuItem separator(int parentId) {
    return {.parentId = parentId};
}

// The id and the help key come from the tool's own entry, so they are kept in one place and only
// the text key is given here. The flags have to be written out because the help key comes after
// them. As the tables are constexpr, entryOf has to work at compile time.
constexpr MenuItem toolItem(Tool tool, const char* key) {
    return {Cmd::ToolMenu, entryOf(tool).command, key, kAlways, entryOf(tool).helpKey};
}

// The entries of a menu follow the entry that opens it and name its id as their parent. An entry
// without a mask takes the default of MenuItem. The separator at the head of the Window menu parts
// its commands from the numbered window entries, which frameItems puts before it. A new command
// also needs a case in one of the handlers of runFrameCommand, or a place in kTools if it chooses
// a tool; otherwise choosing it does nothing.
constexpr MenuItem kFrameItems[] = {
    {kBar, Cmd::FileMenu, "IDM_DATEI"},
    {Cmd::FileMenu, Cmd::Open, "IDM_OPEN"},
    {Cmd::FileMenu, Cmd::NewPicture, "IDM_EMPTYWINDOW"},
    {Cmd::FileMenu, Cmd::Scan, "IDM_SCAN"},
    {Cmd::FileMenu, Cmd::Quit, "IDM_QUIT"},

    {kBar, Cmd::ColorMenu, "IDM_EDIT1"},
    {Cmd::ColorMenu, Cmd::ForegroundColor, "IDM_EDIT1_FORECOLOR"},
    {Cmd::ColorMenu, Cmd::BackgroundColor, "IDM_EDIT1_BACKCOLOR"},
    {Cmd::ColorMenu, Cmd::SwapColors, "IDM_EDIT1_SWAPCOLORS"},
    separator(Cmd::ColorMenu),
    {Cmd::ColorMenu, Cmd::ModifyHue, "IDM_EDIT1_H", kColor24},
    {Cmd::ColorMenu, Cmd::ModifySaturation, "IDM_EDIT1_S", kColor24},
    {Cmd::ColorMenu, Cmd::ModifyBrightness, "IDM_EDIT1_V", kColor24},

    {kBar, Cmd::ToolMenu, "IDM_TOOLS"},
    toolItem(Tool::ColorBrush, "IDM_TOOL_COLORBRUSH"),
    toolItem(Tool::Brush, "IDM_TOOL_BRUSH"),
    toolItem(Tool::StampLine, "IDM_TOOL_STAMPLINE"),
    toolItem(Tool::ColorLine, "IDM_TOOL_COLORLINE"),
    toolItem(Tool::Stamp, "IDM_TOOL_STAMP"),
    toolItem(Tool::FreeStampLine, "IDM_TOOL_FREESTAMPLINE"),
    toolItem(Tool::ColorText, "IDM_TOOL_COLORTEXT"),
    toolItem(Tool::Text, "IDM_TOOL_TEXT"),
    toolItem(Tool::Lasso, "IDM_TOOL_LASSO"),
    toolItem(Tool::LassoMove, "IDM_TOOL_LASSOMOVE"),
    toolItem(Tool::LassoRect, "IDM_TOOL_LASSORECT"),
    toolItem(Tool::LassoCircle, "IDM_TOOL_LASSOCIRCLE"),
    toolItem(Tool::FloodFill, "IDM_TOOL_FLOODFILL"),
    {Cmd::ToolMenu, Cmd::MultiPicture, "IDM_MULTIPICTURE", kAnyPicture},

    {kBar, Cmd::WindowMenu, "IDM_WINDOW"},
    separator(Cmd::WindowMenu),
    {Cmd::WindowMenu, Cmd::Cascade, "IDM_WINDOW_CASCADE"},
    {Cmd::WindowMenu, Cmd::AllSamePosition, "IDM_WINDOW_ALLSAMEPOS"},
    {Cmd::WindowMenu, Cmd::MinimizeAll, "IDM_WINDOW_MINIMIZEALL"},
    {Cmd::WindowMenu, Cmd::ArrangeMinimized, "IDM_WINDOW_ARRANGE"},

    {kBar, Cmd::SettingsMenu, "IDM_SETTINGS"},
    {Cmd::SettingsMenu, Cmd::Settings, "IDM_CONFIG"},
    {Cmd::SettingsMenu, Cmd::NewWindowSettings, "IDM_CONFIGNEWWIN"},
    {Cmd::SettingsMenu, Cmd::FileSettings, "IDM_CONFIGFILE"},
    {Cmd::SettingsMenu, Cmd::Shortcuts, "IDM_ACCEL"},

    {kBar, Cmd::HelpMenu, "IDM_HELP"},
    {Cmd::HelpMenu, Cmd::About, "IDM_INFO"},
};

// Submenus are ordinary entries whose id serves as a parent further on: ConvertMenu hangs in
// ActionMenu and holds the five conversions. Each conversion takes one kind out of kAnyPicture, so
// that with kAnyPicture & ~kGray there remain 8-bit colour, 24-bit colour, and black and white.
// Undo and Redo join a condition of their own to the kinds. The masks count twice, since onCommand
// asks isEnabled again just before a chosen command runs.
constexpr MenuItem kPictureItems[] = {
    {kBar, Cmd::PictureMenu, "IDM_BILD"},
    {Cmd::PictureMenu, Cmd::Save, "IDM_SAVE"},
    {Cmd::PictureMenu, Cmd::SaveAs, "IDM_SAVE_AS"},
    {Cmd::PictureMenu, Cmd::Print, "IDM_PRINTPICTURE"},
    {Cmd::PictureMenu, Cmd::Close, "IDM_CLOSE"},

    {kBar, Cmd::MaskMenu, "IDM_MASK"},
    {Cmd::MaskMenu, Cmd::DeleteMask, "IDM_DELETEMASK", kEditable},
    {Cmd::MaskMenu, Cmd::InvertMask, "IDM_INVERTMASK", kEditable},
    {Cmd::MaskMenu, Cmd::SaveMask, "IDM_SAVEMASK", kEditable},
    {Cmd::MaskMenu, Cmd::SaveMaskAs, "IDM_SAVEMASK_AS", kEditable},
    {Cmd::MaskMenu, Cmd::LoadMask, "IDM_LOADMASK", kEditable},
    {Cmd::MaskMenu, Cmd::RespectMask, "IDM_MASKUSEMASK", kEditable, "HLP_IDM_USEMASK"},
    {Cmd::MaskMenu, Cmd::MaskColor, "IDM_SETMASKCOLOR", kEditable},

    {kBar, Cmd::LassoMenu, "IDM_LASSO"},
    {Cmd::LassoMenu, Cmd::LassoRemove, "IDM_LASSO_REMOVE", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoFillPicture, "IDM_LASSO_FILLPIC", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoFillMask, "IDM_LASSO_FILLMASK", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoStampFromPicture, "IDM_LASSO_CREATESTAMP", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoStampFromMask, "IDM_LASSO_CREATESTAMP_M", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoCrop, "IDM_LASSO_CROP_OLDWIN", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoCropNewWindow, "IDM_LASSO_CROP_NEWWIN", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoDrawInPicture, "IDM_LASSO_DRAWPATHINPIC", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoDrawInMask, "IDM_LASSO_DRAWPATHINMASK", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoStampInPicture, "IDM_LASSO_STAMPPATHINPIC", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoStampInMask, "IDM_LASSO_STAMPPATHINMASK", kWithLasso},
    {Cmd::LassoMenu, Cmd::LassoLoad, "IDM_LASSO_LOAD", kEditable},
    {Cmd::LassoMenu, Cmd::LassoSave, "IDM_LASSO_SAVE", kWithLasso},

    {kBar, Cmd::EditMenu, "IDM_EDIT"},
    {Cmd::EditMenu, Cmd::Undo, "IDM_UNDO", kAnyPicture | kNeedsUndo},
    {Cmd::EditMenu, Cmd::Redo, "IDM_REDO", kAnyPicture | kNeedsRedo},
    separator(Cmd::EditMenu),
    {Cmd::EditMenu, Cmd::EditPicture, "IDM_EDIT_PIC", kEditable},
    {Cmd::EditMenu, Cmd::EditMask, "IDM_EDIT_MASK", kEditable},
    separator(Cmd::EditMenu),
    {Cmd::EditMenu, Cmd::UseMask, "IDM_USEMASK", kEditable},
    separator(Cmd::EditMenu),
    {Cmd::EditMenu, Cmd::UseTempMask, "IDM_USETMPMASK", kEditable},

    {kBar, Cmd::ActionMenu, "IDM_MODIFY"},
    {Cmd::ActionMenu, Cmd::ConvertMenu, "IDM_KONVERTSUBMENU"},
    {Cmd::ConvertMenu, Cmd::ConvertThreshold, "IDM_KONVERT2BIT1", kAnyPicture & ~kBlackWhite},
    {Cmd::ConvertMenu, Cmd::ConvertDiffused, "IDM_KONVERT2BIT1FS", kAnyPicture & ~kBlackWhite},
    {Cmd::ConvertMenu, Cmd::ConvertGray, "IDM_KONVERT2BIT8G", kAnyPicture & ~kGray},
    {Cmd::ConvertMenu, Cmd::ConvertColor8, "IDM_KONVERT2BIT8C", kAnyPicture & ~kColor8},
    {Cmd::ConvertMenu, Cmd::ConvertColor24, "IDM_KONVERT2BIT24", kAnyPicture & ~kColor24},
    {Cmd::ActionMenu, Cmd::RotateMenu, "IDM_ROTATESUBMENU"},
    {Cmd::RotateMenu, Cmd::Rotate, "IDM_ROTATE"},
    {Cmd::RotateMenu, Cmd::Rotate45, "IDM_ROTATE45", kBytePixels},
    {Cmd::RotateMenu, Cmd::Rotate90, "IDM_ROTATE90", kBytePixels},
    {Cmd::RotateMenu, Cmd::Rotate180, "IDM_ROTATE180", kBytePixels},
    {Cmd::RotateMenu, Cmd::Rotate270, "IDM_ROTATE270", kBytePixels},
    {Cmd::ActionMenu, Cmd::MirrorMenu, "IDM_MIRRORSUBMENU", kBytePixels},
    {Cmd::MirrorMenu, Cmd::MirrorHorizontal, "IDM_MIRRORHORIZ", kBytePixels},
    {Cmd::MirrorMenu, Cmd::MirrorVertical, "IDM_MIRRORVERT", kBytePixels},
    {Cmd::ActionMenu, Cmd::Border, "IDM_BORDER", kBytePixels},
    {Cmd::ActionMenu, Cmd::ScaleMenu, "IDM_SIZEPICSUBMENU"},
    {Cmd::ScaleMenu, Cmd::Scale, "IDM_SIZEPIC", kBytePixels},
    {Cmd::ScaleMenu, Cmd::ScaleLastPixels, "IDM_SIZEPIC_LASTVALUESPIXEL", kBytePixels},
    {Cmd::ScaleMenu, Cmd::ScaleLastPercent, "IDM_SIZEPIC_LASTVALUESZOOM", kBytePixels},
    {Cmd::ScaleMenu, Cmd::Halve, "IDM_SIZEPIC_WHHALF", kBytePixels},
    {Cmd::ScaleMenu, Cmd::Double, "IDM_SIZEPIC_WHDOUBLE", kBytePixels},
    {Cmd::ActionMenu, Cmd::BrightnessMenu, "IDM_KONTRAST_SUBMENU"},
    {Cmd::BrightnessMenu, Cmd::BrightnessContrast, "IDM_KONTRAST", kEditable},
    {Cmd::BrightnessMenu, Cmd::BrightnessContrastAgain, "IDM_KONTRAST_LASTVALUES", kEditable},
    {Cmd::BrightnessMenu, Cmd::ContrastPlus25, "IDM_KONTRAST_KPLUS25", kEditable},
    {Cmd::BrightnessMenu, Cmd::ContrastPlus100, "IDM_KONTRAST_KPLUS100", kEditable},
    {Cmd::BrightnessMenu, Cmd::ContrastMinus25, "IDM_KONTRAST_KMINUS25", kEditable},
    {Cmd::BrightnessMenu, Cmd::ContrastMinus100, "IDM_KONTRAST_KMINUS100", kEditable},
    {Cmd::BrightnessMenu, Cmd::BrightnessPlus25, "IDM_KONTRAST_HPLUS25", kEditable},
    {Cmd::BrightnessMenu, Cmd::BrightnessPlus100, "IDM_KONTRAST_HPLUS100", kEditable},
    {Cmd::BrightnessMenu, Cmd::BrightnessMinus25, "IDM_KONTRAST_HMINUS25", kEditable},
    {Cmd::BrightnessMenu, Cmd::BrightnessMinus100, "IDM_KONTRAST_HMINUS100", kEditable},
    {Cmd::ActionMenu, Cmd::ReplaceColor, "IDM_COLORREPLACE", kEditable},

    {kBar, Cmd::ViewMenu, "IDM_DIVERS"},
    {Cmd::ViewMenu, Cmd::ZoomOut, "IDM_ZOOM_MINUS"},
    {Cmd::ViewMenu, Cmd::Zoom100, "IDM_ZOOM_100"},
    {Cmd::ViewMenu, Cmd::ZoomIn, "IDM_ZOOM_PLUS"},
    {Cmd::ViewMenu, Cmd::FitWindow, "IDM_ZOOM_SIZEWINDOW"},
    {Cmd::ViewMenu, Cmd::FitPicture, "IDM_ZOOM_SIZEPIC"},
    separator(Cmd::ViewMenu),
    {Cmd::ViewMenu, Cmd::ShowPicture, "IDM_SHOWPIC"},
    {Cmd::ViewMenu, Cmd::ShowMask, "IDM_SHOWMASK"},
    {Cmd::ViewMenu, Cmd::ShowPictureAndMask, "IDM_SHOW_PICANDMASK"},
};

// In the stored form: the count, then flags, key and command of each entry.
constexpr std::string_view kFrameShortcuts =
    "000d 0000 "
    ">0011 006c 006e<>0011 006e 0078<>0011 0071 0082<>0021 0031 03f3<>0021 0032 03f4<>0021 0033 03f5<"
    ">0021 0034 03f6<>0021 0035 03f7<>0021 0036 03f8<>0021 0037 03f9<>0021 0038 03fa<>0021 0039 03fb<"
    ">0021 0030 03fc<";
// The numbers are hexadecimal, and the count at the front states how many entries follow: 0018 is
// 24, for four rows of six. An added entry makes it 0019. The commands stand here as numbers and
// not as Cmd names, so renumbering a Cmd constant leaves its shortcut on the old number. The rows
// are joined into one string without any character between them.
constexpr std::string_view kPictureShortcuts =
    "0018 0000 "
    ">0011 0073 2724<>0019 0053 272e<>0011 0070 2738<>0019 0051 2742<>0021 0069 2bd4<>0021 0073 2bde<"
    ">0029 0053 2be8<>0021 0062 2bfc<>0021 006c 2bca<>0009 0045 2cf6<>0009 0042 2d00<>0009 004d 2d14<"
    ">0009 0053 2d1e<>0009 004e 2d32<>0009 004c 2d3c<>0011 007a 2846<>0019 005a 2850<>0011 0062 2864<"
    ">0011 006d 286e<>0019 004d 2882<>0011 006f 2a9e<>0011 0031 2aa8<>0011 0069 2ab2<>0011 0064 297d<";

/// The Window menu begins with one numbered entry for each of the most recent pictures.
std::vector<MenuItem> frameItems() {
    std::vector<MenuItem> items;
    for (const MenuItem& item : kFrameItems) {
        items.push_back(item);
        // Every entry is copied, and only the one that opens the Window menu goes on to the loop
        // below. The numbered entries therefore come directly after it, ahead of all that the
        // table lists for that menu.
        if (item.id != Cmd::WindowMenu) continue;
        // Both ends belong to the range, as in runWindowCommand, which turns the id back into an
        // index; the two have to agree. These entries share one help key and carry kUnmanaged in
        // place of a mask.
        for (int id = Cmd::FirstWindow; id <= Cmd::LastWindow; ++id)
            items.push_back({item.id, id, "", kUnmanaged, "HLP_IDM_WINDOW_00"});
    }
    return items;
}

}  // namespace

void createMenus() {
    // The frame menu has no menu behind it and gets nullptr where the picture menu gets the frame
    // menu.
    ui().frameMenu = std::make_unique<Menu>(frameItems(), "CONFIG_FRAMEACCTABLE", kFrameShortcuts, nullptr);
    // The last argument is a plain pointer; the frame menu still belongs to the unique_ptr in
    // ui(). In the other order get() would yield null here at the first call. The table is copied
    // into a vector, the form in which frameItems also delivers its entries.
    ui().pictureMenu =
        std::make_unique<Menu>(std::vector(std::begin(kPictureItems), std::end(kPictureItems)),
                               "CONFIG_CLIENTACCTABLE", kPictureShortcuts, ui().frameMenu.get());
}

}  // namespace kv
