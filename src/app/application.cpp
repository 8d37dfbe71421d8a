/*
 * Runs the editor from its arguments to the saved configuration. `runEditor` owns the
 * `Application`, and the other functions reach it through `app()`, so it must exist before any of
 * them is called. Start-up reads the configuration, sets the callbacks, and then makes menus,
 * windows, dialogs and tools. After the message loop the picture windows are closed, and
 * `shutDown` takes the rest apart in an order that lets each object still store its values.
 */
#include "app/application.h"

#include "app/command_line.h"
#include "app/language_choice.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/picture_closing.h"
#include "app/picture_window_proc.h"
#include "io/dropped_files.h"
#include "io/print/print_dialog.h"
#include "io/scan_dialog.h"
#include "ops/border.h"
#include "ops/brightness_contrast.h"
#include "ops/color_replacement.h"
#include "ops/conversion.h"
#include "ops/mirroring.h"
#include "ops/multi_pic_dialog.h"
#include "ops/new_picture.h"
#include "ops/rotation.h"
#include "ops/scaling.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "ui/bubble_help.h"
#include "ui/debug_panel.h"
#include "ui/dialogs/acc_dialog.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/file_settings_dialog.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/new_window_settings_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/panel_page.h"
#include "window/panels/brush_dialog.h"
#include "window/panels/flood_fill_dialog.h"
#include "window/panels/font_panel.h"
#include "window/panels/lasso_dialog.h"
#include "window/panels/stamp_dialog.h"
#include "window/panels/status_panel.h"
#include "window/panels/tool_panel.h"
#include "window/tools/free_stamp.h"

namespace kv {
namespace {

constexpr const char* kConfigFileName = "Kestr200.cfg";

void readConfiguration(const std::vector<std::string>& arguments) {
    Application& a = app();
    // Not const, because the list of pictures is moved out of it below.
    CommandLine options = parseCommandLine(arguments);
    const std::string home = programDirectory();
    // An empty argument list is allowed and leaves the path empty.
    a.programPath = arguments.empty() ? "" : arguments.front();
    a.loadDir = a.saveDir = a.maskDir = joinPath(home, "");
    a.configDir = options.configDir.value_or(home);
    a.language = options.language;
    a.picturesToOpen = std::move(options.pictures);
    // Needs `configDir`, which the command line may have set, so the options come first.
    a.config = Dictionary(joinPath(a.configDir, kConfigFileName));
    // Assigns only the `Settings` base of the application and leaves its other bases as they are.
    static_cast<Settings&>(a) = Settings::read(a.config);
}

// Needs the menus from `createMenus`. It also runs through `shortcutsChanged`, so it goes through
// every picture window that is open at that moment, and then the main window.
void installShortcuts() {
    for (const PictureWindow* window : app().windowList.all())
        app().pictureMenu->updateTexts(window->frame());
    app().frameMenu->updateTexts(app().mainFrame);
}

/// The few calls that go from a lower floor to a higher one.
void connectFloors() {
    Application& a = app();
    // The only callback here that is kept outside the `Application`, so `shutDown` has to clear it
    // by hand.
    memoryManager().onOutOfMemory = showOutOfMemory;
    a.returnFocus = returnFocusToPicture;
    a.shortcutsChanged = installShortcuts;
    a.pictureWindowProc = pictureWindowProc;
    a.acceptsFiles = holdsPicture;
    a.loadStamp = loadDroppedStamp;
}

// The order matters where a constructor takes another object: the brush set, text tool, flood fill
// and print dialog must come before the dialogs that are given a reference to them. Otherwise an
// empty pointer would be followed.
void createGlobalObjects() {
    Application& a = app();
    a.debugPanel = std::make_unique<DebugPanel>();
    a.bubbleHelp = std::make_unique<BubbleHelp>();
    a.globalDialog = std::make_unique<GlobalDialog>();
    a.brushSet = std::make_unique<BrushSet>();
    a.brushDialog = std::make_unique<BrushDialog>(*a.brushSet);
    a.emptyWindowDialog = std::make_unique<EmptyWindowDialog>();
    a.convertDialog = std::make_unique<ConvertDialog>();
    a.rotateDialog = std::make_unique<RotateDialog>();
    a.mirrorDialog = std::make_unique<MirrorDialog>();
    a.infoDialog = std::make_unique<InfoDialog>();
    a.borderDialog = std::make_unique<BorderDialog>();
    a.sizeDialog = std::make_unique<SizeDialog>();
    a.brightnessContrastDialog = std::make_unique<BrightnessContrastDialog>();
    a.colorReplaceDialog = std::make_unique<ColorReplaceDialog>();
    a.textTool = std::make_unique<TextTool>();
    a.fontPanel = std::make_unique<DLGFontPanel>(*a.textTool);
    a.floodFill = std::make_unique<FloodFill>();
    a.floodFillDialog = std::make_unique<FloodFillDialog>(*a.floodFill);
    a.scanDialog = std::make_unique<ScanDialog>();
    a.lassoDialog = std::make_unique<LassoDialog>();
    a.stampDialog = std::make_unique<StampDialog>();
    a.freeStamp = std::make_unique<FreeStamp>();
    a.printDialog = std::make_unique<PrintDialog>();
    a.colorDialog = std::make_unique<ColorDialog>();
    a.settingsDialog = std::make_unique<SettingsDialog>();
    a.newWindowSettingsDialog = std::make_unique<NewWindowSettingsDialog>();
    a.fileSettingsDialog = std::make_unique<FileSettingsDialog>();
    a.multiPicDialog = std::make_unique<MultiPicDialog>(*a.printDialog);
    a.accDialog = std::make_unique<AccDialog>();
    a.toolPanel = std::make_unique<ToolPanel>();
    a.statusPanel = std::make_unique<StatusPanel>();
}

/// Their destructors store their values in the configuration.
void deleteGlobalObjects() {
    Application& a = app();
    a.bubbleHelp.reset();
    // The panel was given a reference to the text tool, so it goes first. The flood fill dialog
    // and the brush dialog go before their tools in the same way.
    a.fontPanel.reset();
    a.textTool.reset();
    a.floodFillDialog.reset();
    a.floodFill.reset();
    a.scanDialog.reset();
    a.emptyWindowDialog.reset();
    a.convertDialog.reset();
    a.lassoDialog.reset();
    a.freeStamp.reset();
    a.stampDialog.reset();
    a.printDialog.reset();
    a.brushDialog.reset();
    a.brushSet.reset();
    a.colorDialog.reset();
    a.rotateDialog.reset();
    a.mirrorDialog.reset();
    a.infoDialog.reset();
    a.borderDialog.reset();
    a.sizeDialog.reset();
    a.brightnessContrastDialog.reset();
    a.colorReplaceDialog.reset();
    a.toolPanel.reset();
    a.statusPanel.reset();
    a.settingsDialog.reset();
    a.newWindowSettingsDialog.reset();
    a.fileSettingsDialog.reset();
    a.multiPicDialog.reset();
    a.accDialog.reset();
    // The menus come from `createMenus`, not from `createGlobalObjects`, but are released here as
    // well.
    a.frameMenu.reset();
    a.pictureMenu.reset();
}

/// From the last in the list to the first. False when the user cancelled a question, and the rest stay.
bool closePictureWindows() {
    // A reference to the live list, whose count has to fall with each window that closes, or the
    // loop would not end.
    const WindowList& list = app().windowList;
    while (list.count() > 0) {
        // With three windows and a cancelled question at the second to be asked, the third is gone
        // and the first two stay.
        if (!closePictureWindow(*list.getAt(list.count() - 1))) return false;
    }
    return true;
}

// Everything that writes to the configuration must come before `save`: first the destructors, then
// the settings, then the debug panel's display state. A value stored later would not reach the
// file.
void shutDown() {
    Application& a = app();
    deleteGlobalObjects();
    a.Settings::store(a.config);
    a.debugPanel->storeDisplayState();
    a.config.save();

    // The log works to the very end.
    a.debugPanel.reset();
    a.globalDialog.reset();
    // Cleared while the main window still exists, so the callback is not called once that is gone.
    memoryManager().onOutOfMemory = nullptr;
    destroyMainWindow();
}

}  // namespace

// Defined here, where the dialog headers are included. The class header only declares those types,
// and a `unique_ptr` needs the complete type to delete its object.
Application::Application() = default;
Application::~Application() = default;

void runEditor(const std::vector<std::string>& arguments) {
    Application application;
    readConfiguration(arguments);
    connectFloors();
    createMenus();
    chooseLanguage();
    createMainWindow();
    createGlobalObjects();
    showMainWindow();
    // Returns when the user wants to quit, with the picture windows possibly still open.
    runMessageLoop();
    // A cancelled question to save a picture cancels the quitting too.
    while (!closePictureWindows()) runMessageLoop();
    // Reached only when no picture window is left.
    shutDown();
}

}  // namespace kv
