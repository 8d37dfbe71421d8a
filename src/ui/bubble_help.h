#pragma once

#include <map>

#include "platform/canvas.h"

namespace kv {

/// The yellow bubble with the help for the control under the pointer, or for the selected menu item. It shows
/// while the setting is on, or while Ctrl and Shift are held. The static functions show and hide nothing
/// while there is no instance.
class BubbleHelp {
public:
    BubbleHelp();
    ~BubbleHelp();
    BubbleHelp(const BubbleHelp&) = delete;
    BubbleHelp& operator=(const BubbleHelp&) = delete;

    /// The bubble shows to the right of the window's dialog, once the pointer has stayed for two seconds; at
    /// once if another one is up. A key without a text registers nothing.
    static void registerWin(const Window& window, std::string_view helpKey);
    /// Also takes the window's bubble away.
    static void unRegisterWin(const Window& window);
    /// Shows a text below an open menu. A key without a text hides the bubble.
    static void showNow(const Rect& menu, std::string_view helpKey);
    static void hide();

    void setFont(const Font& font);
    const Canvas& window() const { return bubble_; }

private:
    void forgetWindow();
    void onHover(const Window& window, const std::string& text);
    void onTimer(int id);
    void showBesideControl();
    /// Wraps the text, and returns the size of its bubble.
    Size layOut();
    /// Moves the place onto the screen that shows `origin`.
    void showAt(const Rect& place, Point origin) const;
    void paint() const;
    int characterWidth(std::string_view character);

    Canvas bubble_;
    Font font_;
    std::map<std::string, int> characterWidths_;
    /// The window whose bubble is shown or awaited; none for a menu item.
    Window currentWindow_;
    std::string text_;
    std::vector<std::string> lines_;
};

}  // namespace kv
