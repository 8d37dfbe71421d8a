#pragma once

#include <functional>
#include <memory>

#include "mem/block.h"
#include "mem/slice.h"
#include "window/window_list.h"

namespace kv {

class BrushDialog;
class BrushSet;
class DLGFontPanel;
class FloodFill;
class FloodFillDialog;
class FreeStamp;
class LassoDialog;
class StampDialog;
class StatusPanel;
class TextTool;
class ToolPanel;

/// This floor's share of the application: the open pictures, the tools and their panels.
struct Workspace : Slice<Workspace> {
    Workspace();
    ~Workspace();

    WindowList windowList;
    PictureWindow* activePicture = nullptr;
    /// While the windows are being arranged, activating one leaves the list's order alone.
    bool arranging = false;
    /// Where the next window goes, from the upper left corner of the main window's client area.
    Point cascadePosition;
    int newWindowCounter = 1;
    /// Every picture is painted through this buffer.
    Block<> displayBuffer;

    std::unique_ptr<BrushSet> brushSet;
    std::unique_ptr<TextTool> textTool;
    std::unique_ptr<FreeStamp> freeStamp;
    std::unique_ptr<FloodFill> floodFill;

    std::unique_ptr<BrushDialog> brushDialog;
    std::unique_ptr<DLGFontPanel> fontPanel;
    std::unique_ptr<StampDialog> stampDialog;
    std::unique_ptr<FloodFillDialog> floodFillDialog;
    std::unique_ptr<LassoDialog> lassoDialog;

    std::unique_ptr<ToolPanel> toolPanel;
    std::unique_ptr<StatusPanel> statusPanel;

    /// Gets the messages of every picture window's frame and canvas.
    std::function<void(PictureWindow&, const Message&)> pictureWindowProc;
    /// Says whether dragged files may be dropped.
    std::function<bool(const std::vector<std::string>&)> acceptsFiles;
    /// Reads dropped files as the pixels of a free stamp; none when that fails.
    std::function<Bitmap(const std::vector<std::string>&)> loadStamp;
};

inline Workspace& workspace() {
    return Workspace::current();
}

/// Makes a window, or none, the one that commands, dialogs and panels act on.
void activatePicture(PictureWindow* window);
/// Makes the main window's menu and the panels show the state of the active picture.
void refreshPanels();
/// Gives the keyboard to the active picture, or to the main window.
void returnFocusToPicture();

/// "new_1", "new_2" ...: each call uses a number up.
std::string nextNewWindowName();

}  // namespace kv
