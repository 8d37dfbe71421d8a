/*
 * Places picture frames and thumbnails in the main window's client area. Frame places are counted
 * from the upper left corner and turned into bottom-up rectangles just before they are set.
 * Opening a window and cascading them all step the same place, which is kept in the workspace. One
 * kind of walk yields the thumbnail cells, whether a single window needs a free one or all are
 * lined up afresh.
 */
#include "config/settings.h"
#include "ui/ui_state.h"
#include "window/workspace.h"

namespace kv {
namespace {

constexpr int kSmallestFrame = 100;
constexpr int kCascadeStep = 16;
constexpr int kThumbnailSide = 60;
constexpr int kThumbnailPitch = 80;

/// Walks the places for thumbnails: rows from the lower left, and over again, shifted, when the area is full.
class ThumbnailPlaces {
public:
    // A place is tested when it is handed out, not when it is stepped to. In an area 300 wide x
    // runs 15, 95, 175; a cell at 255 would end at 335, so a new row begins.
    Point next() {
        if (place_.x + kThumbnailPitch > area_.width) place_ = {start_, place_.y + kThumbnailPitch};
        if (place_.y + kThumbnailPitch > area_.height) {
            start_ += 10;
            place_ = {start_, start_};
        }
        return std::exchange(place_, place_ + Point{kThumbnailPitch, 0});
    }

private:
    Size area_ = ui().mainFrame.clientSize();
    int start_ = 15;
    Point place_{start_, start_};
};

Point freeThumbnailPlace() {
    const auto taken = [](Point place) {
        return std::ranges::any_of(workspace().windowList.all(), [&](const PictureWindow* window) {
            return window->minimized() && window->frame().thumbnailCell().corner() == place;
        });
    };
    ThumbnailPlaces places;
    Point place = places.next();
    while (taken(place)) place = places.next();
    return place;
}

/// `place` counts from the client area's upper left corner.
Rect frameRect(Point place, Size size) {
    // With a client height of 600, a frame 200 high at y 20 gets its lower edge at 380 and its top
    // at 580.
    return Rect::at({place.x, ui().mainFrame.clientSize().height - size.height - place.y}, size);
}

Size limited(Size size, Size room) {
    // The minimum is applied last and so beats the room: a room of 60 still gives 100.
    return {std::max(kSmallestFrame, std::min(room.width, size.width)),
            std::max(kSmallestFrame, std::min(room.height, size.height))};
}

std::vector<PictureWindow*> windowsFromTheBack() {
    std::vector<PictureWindow*> windows = workspace().windowList.all();
    std::ranges::reverse(windows);
    return windows;
}

}  // namespace

void PictureWindow::fitFrame(Point place, Size room) {
    const Size area = ui().mainFrame.clientSize();
    const Size around = frame_.decoration();
    const Size size = limited({zoomedSize().width + around.width, zoomedSize().height + around.height}, room);
    // The lower bounds are applied last, so a frame too large for the area keeps its upper left
    // corner in view.
    frame_.setRect(frameRect({std::max(-frame_.borderWidth(), std::min(place.x, area.width - size.width)),
                              std::max(0, std::min(place.y, area.height - size.height))},
                             size));
}

void PictureWindow::fitFrameToPicture() {
    const Size area = ui().mainFrame.clientSize();
    fitFrame({frame_.rect().left, area.height - frame_.rect().top}, area);
}

void PictureWindow::cascade(Cascade how) {
    const Size area = ui().mainFrame.clientSize();
    Point& place = workspace().cascadePosition;
    if (workspace().windowList.count() == 1 || place.x > area.width / 3 || place.y > area.height / 3)
        place = {-frame_.borderWidth(), 0};

    const Size room{area.width - place.x, area.height - place.y};
    if (how == Cascade::KeepSize) {
        frame_.setRect(frameRect(place, limited(frame_.rect().size(), room)));
    } else {
        fitFrame(place, room);
        // zoomToFit measures against the client size, so the frame is laid out before it. A new
        // zoom changes the zoomed size, hence the second fit.
        if (settings().zoomNewPicture) {
            zoomToFit(Enlarge::No);
            fitFrame(place, room);
        }
    }
    frame_.select();
    place = place + Point{kCascadeStep, frame_.titleBarHeight()};
}

void PictureWindow::onMinimized(bool minimized) {
    // The place is sought while minimized_ is still false, so the window's own old cell does not
    // count as taken. A repeated message leaves the thumbnail where it is.
    if (minimized && !minimized_) placeThumbnail(freeThumbnailPlace());
    minimized_ = minimized;
    updateTitle();
}

void PictureWindow::placeThumbnail(Point corner) {
    const auto side = [](std::int64_t own, std::int64_t other) {
        // A picture of 400 by 200 gives 120, cut to 60, and 30. One of 10 by 1000 gives a width of
        // 0, raised to 3 so that it stays visible.
        return int(std::clamp<std::int64_t>(kThumbnailSide * own / other, 3, kThumbnailSide));
    };
    frame_.placeThumbnail(Rect::at(corner, {kThumbnailPitch - 1, kThumbnailPitch - 1}),
                          {side(picture.width, picture.height), side(picture.height, picture.width)});
    frame_.thumbnail().invalidate();
}

void cascadeWindows(CascadeStep step) {
    Workspace& work = workspace();
    if (work.windowList.count() == 0) return;
    work.cascadePosition = {};
    work.arranging = true;
    // Each cascade selects its window, so going from the back leaves the front window selected
    // last.
    for (PictureWindow* window : windowsFromTheBack()) {
        if (step == CascadeStep::SamePosition) work.cascadePosition = {};
        if (!window->minimized()) window->cascade(PictureWindow::Cascade::KeepSize);
    }
    work.arranging = false;
}

void arrangeMinimizedWindows() {
    ThumbnailPlaces places;
    for (PictureWindow* window : workspace().windowList.all()) {
        if (window->minimized()) window->placeThumbnail(places.next());
    }
}

void minimizeAllWindows() {
    // From the back, so that no window is activated on the way.
    for (const PictureWindow* window : windowsFromTheBack()) window->frame().minimize();
    arrangeMinimizedWindows();
}

}  // namespace kv
