#pragma once

#include "platform/canvas.h"

namespace kv {

/// A key combination and its command. The numbers are those stored in the configuration.
struct Shortcut {
    enum Flag : std::uint16_t {
        kChar = 0x01,
        kVirtualKey = 0x02,
        kShift = 0x08,
        kControl = 0x10,
        kAlt = 0x20
    };

    std::uint16_t flags = 0;
    /// A `VirtualKey`, or a character: upper case with Shift, else lower case.
    std::uint16_t key = 0;
    std::uint16_t command = 0;

    /// The combination that a key press stands for. A modifier alone gives just its flag.
    static Shortcut of(const KeyDown& press);

    bool hasSameKeys(const Shortcut& other) const { return flags == other.flags && key == other.key; }
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

/// A window with a menu bar and shortcuts. Its handler gets their `Command`s, `MenuSelect`, `MenuEnd` and
/// `Close`. In a menu text a tilde marks the mnemonic, and a tab comes before the shortcut.
class Frame : public Window {
public:
    Frame() = default;
    explicit Frame(Window window) : Window(std::move(window)) {}

    static constexpr int kMenuBar = 0;
    void addSubmenu(int parentId, int id) const;
    void addMenuItem(int parentId, int id) const;
    void addMenuSeparator(int parentId) const;
    void setMenuText(int id, std::string_view text) const;
    void setMenuEnabled(int id, bool enabled) const;
    void setMenuChecked(int id, bool checked) const;

    /// The shortcuts of the current child frame, then those of the main frame, work in every window of the
    /// program that is not modal, as long as their menu item is enabled. Plain typing still reaches entry
    /// fields.
    void setShortcuts(std::vector<Shortcut> shortcuts) const;
};

/// The program's one main window. Its client area holds the child frames.
class MainFrame : public Frame {
public:
    using Frame::Frame;
    /// The window starts hidden.
    static MainFrame create(std::string_view title);

    /// Puts a panel along the left edge and one along the bottom. The window never gets too small for them.
    void dock(const Window& left, const Window& bottom) const;
    /// What the client area shows behind the child frames, placed from its lower left corner.
    void setBackdrop(const PixelView& logo, Point logoCorner, std::string_view line, Point lineStart,
                     FontView font) const;
    Size clientSize() const;
};

struct ScrollRange {
    int position = 0;
    int maximum = 0;
    /// How much is in view, in the same unit.
    int visible = 0;
};

/// A movable window inside the main frame's client area, with a canvas and two scroll bars. Its handler also
/// gets `Activated`, `Minimized` and `Scroll`. Child frames keep their distance from the client area's top.
class ChildFrame : public Frame {
public:
    using Frame::Frame;
    static ChildFrame create(const MainFrame& parent);

    Canvas canvas() const;
    /// Nothing disables the bar.
    void setScrollBar(Axis axis, std::optional<ScrollRange> range) const;

    /// In the main frame's client area.
    Rect rect() const;
    void setRect(const Rect& rect) const;
    /// How much larger than its canvas the frame is.
    Size decoration() const;
    int borderWidth() const;
    int titleBarHeight() const;

    /// Restores the frame, brings it to the front and makes it the current one. `Activated` is delivered at
    /// once.
    void select() const;

    /// A minimized frame shows as a thumbnail with its title, which the user can move and click to restore.
    /// `Minimized` is delivered at once.
    void minimize() const;
    Canvas thumbnail() const;
    /// `cell` is the place of thumbnail and title together.
    void placeThumbnail(const Rect& cell, Size pictureSize) const;
    Rect thumbnailCell() const;
};

}  // namespace kv
