/*
 * Runs the real editor on a fiber in the test's own thread and plays its user through Qt events.
 * An action sends its input and calls settle, which resumes the fiber; the editor works until its
 * wait hook finds nothing left to do and pauses, which brings control back to the test. Between
 * actions the editor stands still, so a test can look at its state directly. Code that may wait
 * for the user has to run on the fiber, which is what handing over a task achieves.
 */
#include "support/editor/editor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include "config/text.h"
#include "platform/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"
#include "platform/qt/screen.h"

namespace kv::test {

QWidget* widgetOf(const Window& window) {
    return qt::widgetOf(window);
}

// The order matters: the environment is set before the Desktop exists, the wait hook before the
// editor first waits, and the configuration is saved before the start that passes its folder as
// -CONFIGPATH.
Editor::Editor(const EditorOptions& options) {
    const std::string screens = folder.write(
        "screens.json",
        format(
            R"({"screens": [{"name": "one", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96}]})",
            options.screen.width, options.screen.height));
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);
    // The last 0 keeps a value that is already in the environment, so warnings can be switched on
    // from outside; the other variables are overwritten.
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    // Qt's file dialog keeps its own history.
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    setenv("CUPS_SERVER", options.spooler.c_str(), 1);
    desktop_ = std::make_unique<Desktop>();
    qt::pretendScreenColors(options.screenColors);
    qt::setWaitHook([this] { whileIdle(); });

    Dictionary stored(folder / "Kestr200.cfg");
    for (const auto& [key, value] : options.config) stored.setString(key, value);
    stored.save();
    start(options.arguments);
}

// The hook goes last, since the editor still waits through it while it quits, and it must not
// outlive `this`, which it captures.
Editor::~Editor() {
    quit();
    qt::setWaitHook(nullptr);
}

void Editor::start(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"kestrovane", "-CONFIGPATH", folder.path()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The lambda copies the arguments because the fiber goes on after this function has returned.
    fiber_ = std::make_unique<Fiber>([all] { runEditor(all); });
    settle();
}

void Editor::quit() {
    memoryManager().failAllocation(0);
    // A close may bring up a question, which the next round cancels before it tries again. The
    // limit turns an editor that will not quit into a failed expectation instead of an endless
    // loop.
    for (int tries = 0; isRunning() && tries < 10; ++tries) {
        cancelAll();
        // Cancelling may already have let the editor end, hence the second look before its main
        // frame is touched.
        if (isRunning()) widgetOf(app().mainFrame)->close();
        settle();
    }
    EXPECT_FALSE(isRunning());
}

void Editor::restart(const std::vector<std::string>& arguments) {
    quit();
    start(arguments);
}

/// Runs on the editor's stack, in place of its wait for events.
void Editor::whileIdle() {
    // Off the fiber there is nobody to pause to: the test that should answer is itself the caller
    // and would wait forever.
    if (!fiber_->running()) {
        ADD_FAILURE()
            << "The editor waits for the user in a direct call; make that call through Editor::run.";
        std::abort();
    }
    // One round of Qt's events may cause the next.
    constexpr int kRoundsUntilQuiet = 3;
    // Each call does one thing: pending messages go back to the editor's loop first, then a
    // waiting task runs, and only with neither does a round count as quiet. From a count of 0, the
    // third quiet round pauses the fiber.
    QCoreApplication::processEvents();
    if (qt::hasMessages()) {
        quietRounds_ = 0;
    } else if (task_) {
        // Emptied before the call, because a task that opens a dialog comes back here while it
        // still runs and would otherwise be started again.
        std::exchange(task_, nullptr)();
    } else if (++quietRounds_ == kRoundsUntilQuiet) {
        quietRounds_ = 0;
        fiber_->pause();
    }
}

// Does nothing once the editor has ended, since a finished fiber is not resumed.
void Editor::settle() {
    fiber_->resume();
}

void Editor::wait(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    static_cast<void>(waitUntil([&] { return deadline.hasExpired(); }));
}

bool Editor::waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(30'000);
    // Settles before the first test of the condition, so one that holds by then costs no sleep.
    // The short sleeps let real time pass for timers.
    for (settle(); !done() && !deadline.hasExpired(); settle()) QTest::qSleep(2);
    return done();
}

// The task starts only when no messages are pending. If it opens a dialog, this returns with the
// task still unfinished on the fiber, and later actions carry it on.
void Editor::run(std::function<void()> task) {
    task_ = std::move(task);
    settle();
}

PictureWindow& Editor::open(const BitmapDesc& pixels, PicKind kind, const std::string& name) {
    // Without a kind the depth decides: 1 bit gives BlackWhite, 8 bits Gray8, anything else
    // Color24. Another kind has to be named by the caller.
    if (kind == PicKind::None) {
        kind = pixels.bitsPerPixel == 1   ? PicKind::BlackWhite
               : pixels.bitsPerPixel == 8 ? PicKind::Gray8
                                          : PicKind::Color24;
    }
    PictureWindow& window = createPictureWindow({Bitmap::copyOf(pixels), kind}, name);
    settle();
    return window;
}

QAction* Editor::menuItem(int command) {
    const PictureWindow* active = app().activePicture;
    QAction* item = qt::widgetOf<qt::FrameMenus>(app().mainFrame)->action(command);
    // The main window's item wins; the active picture's menu is asked only when the main one lacks
    // the command. The result is null when neither has it.
    return item || !active ? item : qt::widgetOf<qt::FrameMenus>(active->frame())->action(command);
}

bool Editor::isEnabled(int command) {
    return menuItem(command) && menuItem(command)->isEnabled();
}

void Editor::choose(int command) {
    // A failed ASSERT leaves only this function, not the test, which goes on with its next action.
    ASSERT_TRUE(isEnabled(command)) << "command " << command;
    menuItem(command)->trigger();
    settle();
}

void Editor::key(Qt::Key key, Qt::KeyboardModifiers keys, const Window& target) {
    QWidget* widget = widgetOf(target);
    // A dialog in which nothing has the focus gets the key itself.
    if (!widget && modal()) widget = modal()->focusWidget() ? modal()->focusWidget() : modal();
    if (!widget)
        widget =
            widgetOf(app().activePicture ? Window(app().activePicture->canvas()) : Window(app().mainFrame));
    QTest::keyClick(widget, key, keys);
    settle();
}

QWidget* Editor::modal() const {
    return qt::topModal();
}

int Editor::modalId() const {
    // The number follows a prefix of two characters, so "id120" gives 120. A name with no number
    // after it gives 0, the same as no dialog.
    return modal() ? modal()->objectName().mid(2).toInt() : 0;
}

std::string Editor::message() const {
    const auto* box = qobject_cast<QMessageBox*>(modal());
    return box ? qt::fromQt(box->text()) : "";
}

void Editor::answer(Answer which) {
    const auto* box = qobject_cast<QMessageBox*>(modal());
    ASSERT_TRUE(box) << "no message box is open";
    QAbstractButton* button = box->button(which == kOk    ? QMessageBox::Ok
                                          : which == kYes ? QMessageBox::Yes
                                                          : QMessageBox::No);
    ASSERT_TRUE(button) << "no such answer to: " << message();
    button->click();
    settle();
}

void Editor::closeModal() {
    ASSERT_TRUE(modal()) << "nothing modal is open";
    // Through the window, as from the window system: a close that comes from the widget is no user's.
    QCloseEvent close;
    QCoreApplication::sendEvent(modal()->windowHandle(), &close);
    settle();
}

void Editor::cancelAll() {
    // Closing one dialog may reveal or open another, so the top one is looked up anew each time.
    // The limit stops a dialog that keeps coming back.
    for (int tries = 0; isRunning() && modal() && tries < 1000; ++tries) {
        if (const auto* box = qobject_cast<QMessageBox*>(modal())) {
            // Without a No button, OK is tried; `answer` fails the test if that is lacking too.
            answer(box->button(QMessageBox::No) ? kNo : kOk);
        } else if (auto* standard = qobject_cast<QDialog*>(modal())) {
            standard->reject();
        } else {
            // Neither a message box nor any other QDialog, so it is handled as a dialog of the
            // editor's own and ended with 0.
            DialogWindow(qt::windowOf(modal())).dismiss(0);
        }
        settle();
    }
}

void Editor::chooseFile(const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal());
    ASSERT_TRUE(dialog) << "no file dialog is open";
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(qt::toQt(path));
    // QFileDialog makes accept protected while QDialog has it public; the call is virtual, so the
    // file dialog's version still runs.
    static_cast<QDialog*>(dialog)->accept();
    settle();
}

bool Editor::drop(const Window& window, const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& path : paths) urls << QUrl::fromLocalFile(qt::toQt(path));
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent release({1, 1}, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widgetOf(window), &enter);
    // As in a real drag, a widget that refuses the enter event never gets the drop.
    if (enter.isAccepted()) QApplication::sendEvent(widgetOf(window), &release);
    settle();
    return enter.isAccepted();
}

Window Editor::control(int id) {
    const auto found =
        (modal() ? modal() : widgetOf(app().mainFrame))->findChildren<QWidget*>(qt::nameOfId(id));
    const auto visible = std::ranges::find_if(found, &QWidget::isVisible);
    EXPECT_FALSE(found.empty()) << "no control " << id;
    // Several widgets may bear one id: the first visible one wins, else the first found, so a
    // hidden control can still be examined. With none, value(0) gives null.
    return qt::windowOf(visible != found.end() ? *visible : found.value(0));
}

void Editor::click(int id) {
    auto* button = qt::widgetOf<QAbstractButton>(control(id));
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled())
        << "button " << id << " cannot be clicked";
    // A check box answers only on its box and its text.
    drag(control(id), {{std::min(8, button->width() / 2), button->height() / 2}});
}

void Editor::type(int id, const std::string& text) {
    QWidget* field = widgetOf(control(id));
    ASSERT_TRUE(field && field->isVisible() && field->isEnabled()) << "field " << id << " takes no typing";
    field->window()->activateWindow();
    field->setFocus();
    settle();
    // Called by name, so it works for any class with such a slot. It follows the settled focus
    // change, so that this cannot disturb the selection that the first character replaces.
    QMetaObject::invokeMethod(field, "selectAll");
    // An empty text sends no characters, so Backspace has to delete the selection.
    if (text.empty()) key(Qt::Key_Backspace, {}, control(id));
    for (const QChar character : qt::toQt(text)) {
        // The key code is that of the capital, the text the character itself: "a" goes out as
        // Qt::Key_A with the text "a".
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
        settle();
    }
}

void Editor::select(int id, int line, Qt::KeyboardModifiers keys) {
    if (auto* list = qt::widgetOf<QListWidget>(control(id))) {
        ASSERT_LT(line, list->count());
        // The click below needs the line inside the viewport, so a line further down is scrolled
        // into view first.
        list->scrollToItem(list->item(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                          list->visualItemRect(list->item(line)).center());
    } else if (auto* combo = qt::widgetOf<QComboBox>(control(id))) {
        combo->setCurrentIndex(line);
    }
    settle();
}

void Editor::sendMouse(int action, const Window& window, Point point, Mouse mouse) {
    // The window may have gone in mid-drag; the button must come up all the same.
    QWidget* widget = widgetOf(window ? window : Window(app().mainFrame));
    // Turned from y upward to Qt's y downward, then mapped to the top-level window. The event goes
    // to that window, so Qt picks the receiver itself, as with a real mouse.
    const QPoint at = widget->mapTo(widget->window(), qt::toQt(point, widget->height()));
    QTest::mouseEvent(QTest::MouseAction(action), widget->window()->windowHandle(), mouse.button, mouse.keys,
                      at);
    settle();
}

void Editor::press(const Window& window, Point point, Mouse mouse) {
    sendMouse(QTest::MousePress, window, point, mouse);
}

void Editor::move(const Window& window, Point point, Qt::KeyboardModifiers keys) {
    sendMouse(QTest::MouseMove, window, point, {Qt::NoButton, keys});
}

void Editor::release(const Window& window, Point point, Mouse mouse) {
    sendMouse(QTest::MouseRelease, window, point, mouse);
}

void Editor::doubleClick(const Window& window, Point point, Mouse mouse) {
    sendMouse(QTest::MouseDClick, window, point, mouse);
}

// One point makes a plain click, as the first and last are then the same. The list must not be
// empty.
void Editor::drag(const Window& window, const std::vector<Point>& points, Mouse mouse) {
    press(window, points.front(), mouse);
    for (std::size_t i = 1; i < points.size(); ++i) move(window, points[i], mouse.keys);
    release(window, points.back(), mouse);
}

Bitmap Editor::shown(const Window& window) {
    settle();
    // Blue comes first in a 24-bit pixel here, hence BGR; mirrored() turns the image upside down,
    // since y runs upward in the editor's bitmaps.
    QImage image = widgetOf(window)->grab().toImage().convertToFormat(QImage::Format_BGR888).mirrored();
    return Bitmap::copyOf({image.bits(), image.width(), image.height(), image.bytesPerLine(), 24});
}

}  // namespace kv::test
