#pragma once

#include <QAction>
#include <QWidget>

#include <gmock/gmock.h>

#include "app/application.h"
#include "platform/desktop.h"
#include "support/bitmaps.h"
#include "support/editor/fiber.h"
#include "support/scratch_directory.h"
#include "ui/commands.h"

namespace kv::test {

struct EditorOptions {
    std::vector<std::string> arguments = {"-ENGLISH"};
    /// Put into the configuration file before the start.
    std::vector<std::pair<std::string, std::string>> config;
    Size screen{1280, 1024};
    /// 0 for the screen's real number.
    int screenColors = 0;
    /// The socket of the print spooler. No test may reach a real one.
    std::string spooler = "/nonexistent";
};

struct Mouse {
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers keys = Qt::NoModifier;
};

/// The real editor, started as by `main` on a screen that does not exist, and a user who works it. Every
/// action returns when the editor is idle again, be that in its main loop, in a modal dialog or in
/// mid-stroke. Controls are named by id and looked for in the modal dialog, or else in whatever is visible.
class Editor {
public:
    explicit Editor(const EditorOptions& options = {});
    /// Cancels whatever is open and quits, saving nothing.
    ~Editor();

    /// Holds the configuration file; also free for a test's own files.
    const ScratchDirectory folder;

    void quit();
    /// Quits, and starts again with the stored configuration.
    void restart(const std::vector<std::string>& arguments = {});
    bool isRunning() const { return !fiber_->finished(); }

    /// Lets the editor handle all that waits.
    void settle();
    void wait(int milliseconds);
    /// Gives up after half a minute.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done);
    /// Calls editor code that may open a dialog or a message box. Other code can be called directly.
    void run(std::function<void()> task);

    /// Opens a window on a copy of the pixels.
    PictureWindow& open(const BitmapDesc& pixels, PicKind kind = PicKind::None,
                        const std::string& name = "picture");
    /// Chooses an item of the main window's menu or the active picture's; fails the test if it is disabled.
    void choose(int command);
    bool isEnabled(int command);
    QAction* menuItem(int command);
    /// To the modal dialog, else to the active picture or the main window; or to `target`.
    void key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier, const Window& target = {});

    /// Null when none is open.
    QWidget* modal() const;
    /// The template number of the open modal dialog, or 0.
    int modalId() const;
    /// The text of the open message box; empty when there is none.
    std::string message() const;
    enum Answer { kOk, kYes, kNo };
    void answer(Answer which);
    /// As the close button in the modal window's title bar, or the window manager's close.
    void closeModal();
    /// Closes every open message box and modal dialog, with No or Cancel.
    void cancelAll();

    /// Types a path into the open file dialog and presses its main button.
    void chooseFile(const std::string& path);
    /// Drags files from another program onto a window and lets go; false when the window refuses them.
    bool drop(const Window& window, const std::vector<std::string>& paths);

    Window control(int id);
    void click(int id);
    /// Replaces a field's text by typing.
    void type(int id, const std::string& text);
    /// Clicks a line of a list, or picks it in a combo box.
    void select(int id, int line, Qt::KeyboardModifiers keys = Qt::NoModifier);

    // Points are in the window's coordinates, y upward, and may lie outside it.
    void press(const Window& window, Point point, Mouse mouse = {});
    void move(const Window& window, Point point, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void release(const Window& window, Point point, Mouse mouse = {});
    /// Presses and releases twice, as quickly as a double click.
    void doubleClick(const Window& window, Point point, Mouse mouse = {});
    /// Presses at the first point, moves through the others and releases at the last.
    void drag(const Window& window, const std::vector<Point>& points, Mouse mouse = {});

    /// What the user sees in a window, overlays included, in 24 bits.
    Bitmap shown(const Window& window);

private:
    void start(const std::vector<std::string>& arguments);
    void whileIdle();
    void sendMouse(int action, const Window& window, Point point, Mouse mouse);

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Fiber> fiber_;
    std::function<void()> task_;
    int quietRounds_ = 0;
};

/// No text in the dialog or in its window's title is clipped and no two controls overlap; at the default font
/// it also fits 1024 x 768. With KESTROVANE_SCREENSHOTS set to a folder, a picture of the dialog is saved
/// there.
testing::AssertionResult isTidy(QWidget* dialog);

/// Starts the editor in both languages, at the default dialog font and at 14 points, and expects the dialog
/// that `open` leaves on the screen and returns to be tidy.
void expectTidyEverywhere(const std::function<QWidget*(Editor&)>& open, EditorOptions options = {});

QWidget* widgetOf(const Window& window);

}  // namespace kv::test
