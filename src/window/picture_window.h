#pragma once

#include <string>

#include "picture/undo_store.h"
#include "platform/frames.h"
#include "window/zoom.h"

namespace kv {

struct MenuContext;

/// The switches that `PictureWindow::setEditMode` is to change.
struct EditMode {
    std::optional<int> displayBits;
    std::optional<Layer> editTarget;
    std::optional<bool> useMask;
    std::optional<bool> useTempMask;
};

/// Where and how large the picture was last laid out for printing.
struct PrintPlacement {
    /// In printer pixels.
    Point position;
    double zoomX = 1;
    double zoomY = 1;
};

/// An open picture: its layers, its history and its frame in the main window.
///
/// An edit takes one of two roads. It builds new layers and hands them to `replaceContent`; or it saves undo,
/// changes pixels in place and reports them with `layerChanged`.
class PictureWindow : public PictureContent, public EditState {
public:
    /// A picture without a frame; see `createPictureWindow`.
    PictureWindow(PictureContent content, std::string name);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    /// Makes the frame, places it and activates it.
    void createFrame();
    const ChildFrame& frame() const { return frame_; }
    const Canvas& canvas() const { return canvas_; }

    bool editable() const { return isEditable(kind); }
    /// The mask where it protects the picture; none while that is switched off.
    BitmapDesc protection() const { return useMask ? BitmapDesc(mask) : BitmapDesc(); }

    /// The layer that is edited is always displayed, so changing one of the two may change the other.
    void setEditMode(const EditMode& mode);
    /// Makes `tempMask` all zero, at the picture's size. False when memory runs out.
    [[nodiscard]] bool clearTempMask();
    /// Limited to 0.1 ... 9.9. It changes the display only.
    void setGamma(double value);
    double gamma() const { return gamma_; }
    void setMaskColor(Color color);
    Color maskColor() const { return maskColor_; }

    // Changes and their history (picture_history.cpp)

    /// Swaps in new layers as one undo action, marks those that differ as modified, and shows them. Start
    /// from `share()`. It needs no memory, so an edit that gets here is complete. Undo brings back `layers`,
    /// which must include all that differ.
    void replaceContent(PictureContent content, int layers = kAllLayers);
    /// Saves `LayerBit`s as a new action. On failure the user has been told, and the edit must not happen.
    [[nodiscard]] bool saveWholePicture(int layers);
    /// Saves into the current action. False when the area misses the layer or memory runs out.
    bool saveRegionTiles(Layer layer, const Rect& area);
    void beginAction() { undoStore_.beginAction(); }
    /// Marks the layer as modified, and repaints an area, given in picture pixels, if the layer is displayed.
    void layerChanged(Layer layer, const Rect& area);
    void layerChanged(Layer layer) { layerChanged(layer, picture.bounds()); }
    void undo();
    void redo();

    void setModified(int layers, bool modified);
    bool isModified(LayerBit layer) const { return (modifiedLayers_ & layer) != 0; }

    /// Brings the title, the menus and the panels up to date.
    void refresh();
    MenuContext menuContext() const;

    // Zoom and scrolling (picture_view.cpp)

    /// The zoomed pixel at the canvas's lower left corner; negative where a small picture is centred.
    Point scroll() const { return scroll_; }
    Size clientSize() const { return clientSize_; }
    Size zoomedSize() const { return {toZoomed(picture.width, zoom), toZoomed(picture.height, zoom)}; }
    Point windowToPicture(Point point) const;
    Point pictureToWindow(Point point) const;
    /// The window pixel at the centre of a picture pixel.
    Point pixelCentreInWindow(Point point) const;

    /// Moves `fixed`, or the point now at the centre, to the centre as far as the picture allows.
    void setZoom(ZoomFactor factor, std::optional<Point> fixed = {});
    enum class Enlarge { No, Yes };
    void zoomToFit(Enlarge enlarge);
    /// As far as the picture allows.
    void scrollTo(Point offset);
    void onScroll(const Scroll& message);
    void onResized(Size size);

    // Display (picture_display.cpp)

    void paintPicture(const Rect& damaged);
    /// Shows the lasso as it is now. Zooming and scrolling do that themselves.
    void drawLasso() const;
    /// Shows the outline of a brush, stamp or text of this size, centred on a picture point, until
    /// `eraseOutline`.
    void drawOutline(Point centre, const PointList& outline, Size shape) const;
    /// Shows a line between two picture points, until `eraseOutline`.
    void drawRubberBand(Point from, Point to);
    bool showsRubberBand() const { return showsRubberBand_; }

    // Placing the frame (picture_frame.cpp)

    void fitFrameToPicture();
    enum class Cascade { KeepSize, FitSize };
    void cascade(Cascade how);
    bool minimized() const { return minimized_; }
    void onMinimized(bool minimized);
    /// Gives the thumbnail the picture's shape, at this corner of the main window's client area.
    void placeThumbnail(Point corner);

    std::string fileName;
    std::string maskFileName;
    /// The `FileType` last used for each layer; -1 for none.
    int pictureFileType = -1;
    int maskFileType = -1;
    /// The coverage of the current stroke, or the region of a flood fill.
    Bitmap tempMask;
    PrintPlacement printPlacement;
    /// The click that activated the window is still held, and its moves mean nothing.
    bool activatingClick = false;
    /// The window point at which the current tool is shown.
    std::optional<Point> pointerAt;

private:
    friend void eraseOutline();

    void stepThroughHistory(UndoResult (UndoStore::*step)(PictureContent&, EditState&));
    void showNewContent(Point centre);
    Point centreOfView() const { return windowToPicture({clientSize_.width / 2, clientSize_.height / 2}); }
    void updateTitle() const;
    void updateScrollBars() const;
    void paintThumbnail() const;
    /// `place` counts from the client area's upper left corner; `room` limits the size.
    void fitFrame(Point place, Size room);

    ChildFrame frame_;
    Canvas canvas_;
    UndoStore undoStore_;
    int modifiedLayers_ = 0;
    Color maskColor_;
    int maskIntensity_;
    double gamma_ = 1;
    LookupTable gammaTable_ = buildGammaTable(1);
    Point scroll_;
    Size clientSize_;
    bool minimized_ = false;
    bool showsRubberBand_ = false;
};

/// Opens a window on the content, which it takes over, and makes it the active one.
PictureWindow& createPictureWindow(PictureContent content, std::string name);
/// The same for a new picture of one colour, under the next new-window name. Null when memory runs out.
PictureWindow* newBlankPictureWindow(PicKind kind, Size size, Color fill);
/// Closes the window without a question.
void destroyPictureWindow(PictureWindow& window);

/// Removes the tool outline and the rubber band, wherever they are shown.
void eraseOutline();

/// The main window's commands.
enum class CascadeStep { Stepped, SamePosition };
void cascadeWindows(CascadeStep step);
void arrangeMinimizedWindows();
void minimizeAllWindows();

}  // namespace kv
