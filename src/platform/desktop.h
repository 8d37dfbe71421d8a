#pragma once

#include <memory>
#include <string_view>

#include "platform/message.h"

namespace kv {

/// The connection to the window system; it outlives every window. Without a display it says so in one line
/// and ends the program with a failure status.
class Desktop {
public:
    Desktop();
    ~Desktop();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

/// Of the primary screen, whose lower left corner is the origin of all screen coordinates.
Size screenSize();
/// The screen that shows a point, or the primary one.
Rect screenAround(Point point);
int screenColors();
Color dialogBackground();

/// The language of the desktop's own texts, such as a message box's buttons: "de" or "en".
void setDesktopLanguage(std::string_view language);

/// The modifiers as of the last input. Where a message carries them, use those.
InputState currentInput();
void beep();

/// Shows the wait pointer everywhere while it lives.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

enum class BoxStyle {
    /// OK, with the error icon.
    Error,
    /// OK, with the information icon.
    Information,
    /// Yes or No, with the error icon. Esc and the window's close button mean No.
    ErrorYesNo,
    /// Yes or No, with the question icon. Esc and the window's close button mean No.
    Question,
    /// A question whose No loses work, so that only its two buttons answer it. Esc does nothing, and the
    /// window's close button cancels what it was asked for.
    Decision,
};

/// OK counts as Yes. Only a `BoxStyle::Decision` gives `Cancel`.
enum class Answer { Yes, No, Cancel };

/// Shows the texts as they are.
Answer runMessageBox(std::string_view title, std::string_view text, BoxStyle style);

}  // namespace kv
