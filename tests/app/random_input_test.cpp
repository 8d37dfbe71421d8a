// A user without a plan. KESTROVANE_RANDOM_SEED and KESTROVANE_RANDOM_INPUTS turn the short fixed runs into
// others.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <random>

#include "io/formats/picture_file.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/node.h"
#include "support/editor/editor.h"
#include "ui/menu.h"

namespace kv {
namespace {

using test::Editor;
using test::widgetOf;

// Text that is not a number counts as 0, which as the number of inputs means a run without any.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// Owns an editor and gives it one random input at a time, then checks that the open pictures are
// still consistent. All choices come from one generator, so an extra draw anywhere changes
// everything that follows for a given seed.
class RandomUser {
public:
    // Seeds that leave 3 when divided by 4 run with 256 screen colours.
    RandomUser(unsigned seed, bool allocationsFail)
        : random_(seed),
          allocationsFail_(allocationsFail),
          editor_({.screenColors = seed % 4 == 3 ? 256 : 0}) {
        // Huge pictures are asked for all the time; refusing them keeps the run quick.
        memoryManager().limitBlockSize(1 << 20);
        for (const FileTypeInfo& type : kFileTypes) {
            const PicKind kind = type.type == FileType::Img ? PicKind::BlackWhite : PicKind::Color24;
            const std::string path = editor_.folder / (std::string("file.") + type.extension);
            EXPECT_EQ(
                saveBitmapFile(path, type.type, {test::randomBitmap(33, 21, bitsPerPixelOf(kind)), kind}),
                SaveResult::Saved);
            files_.push_back(path);
        }
        files_.push_back(editor_.folder.write("file.LAS", "not yet a lasso"));
    }

    void giveOneInput() {
        // An earlier input may have ended the editor. The noted pictures belonged to that run and
        // are forgotten before the next one starts.
        if (!editor_.isRunning()) {
            pictures_.clear();
            editor_.restart();
        }
        // Undo can lead back to the first pixels only if no step has been dropped. It is set
        // before each input because a restart or an input may have changed it.
        settings().maxUndoSteps = INT_MAX;
        // Pictures that the previous input opened are noted before this one can paint on them.
        noteNewPictures();
        // The draw can also give 0, the value that ends the failures below.
        if (allocationsFail_ && oneIn(8)) memoryManager().failAllocation(upTo(6));
        if (editor_.modal()) {
            workModal();
        } else {
            workMainWindow();
        }
        // Ends a failure that the input did not use up, which would otherwise hit the checks or
        // the copies of new pictures.
        memoryManager().failAllocation(0);
        if (editor_.isRunning()) expectSoundPictures();
    }

private:
    // A picture window's frame with the pixels it had when it was first noted, which undoing
    // everything must bring back.
    struct Watched {
        Window frame;
        Bitmap firstPixels;
    };

    // Gives 0 to `last`, both included. A `last` of -1, as an empty list would produce, divides by
    // zero, so lists must have an entry.
    int upTo(int last) { return int(random_() % (last + 1)); }
    bool oneIn(int n) { return upTo(n - 1) == 0; }
    template <typename List>
    auto oneOf(const List& list) {
        return *std::next(std::begin(list), upTo(int(std::size(list)) - 1));
    }
    template <typename T>
    T oneOf(std::initializer_list<T> list) {
        return list.begin()[upTo(int(list.size()) - 1)];
    }

    Qt::KeyboardModifiers someModifiers() {
        return oneIn(4) ? oneOf({Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) : Qt::NoModifier;
    }

    void workMainWindow() {
        const PictureWindow* active = app().activePicture;
        // Drawn once and compared with rising limits, so each line gets the share between its
        // limit and the one before: 20 to 27 chooses from the main window's menu, and 45 to 99
        // works the mouse. While a button is held, 34 to 43 pass the control line by and drop a
        // file.
        const int dice = upTo(99);
        if (!active || (dice < 1 && app().windowList.count() < 5)) return openPicture();
        // With more than six windows one is closed whatever the dice says, which keeps their
        // number bounded.
        if (app().windowList.count() > 6 || dice < 2) return close(oneOf(app().windowList.all())->frame());
        if (dice < 20) return chooseCommand(*app().pictureMenu, active->frame());
        if (dice < 28) return chooseCommand(*app().frameMenu, app().mainFrame);
        if (dice < 34) return pressKey();
        if (dice < 44 && !held_) return workControl(widgetOf(app().mainFrame));
        if (dice < 45) return void(editor_.drop(active->canvas(), {oneOf(files_)}));
        workMouse((oneIn(30) ? oneOf(app().windowList.all()) : active)->canvas());
    }

    void workModal() {
        // A button still down from before the dialog is released first; the empty window tells
        // `workMouse` to do so.
        if (held_) return workMouse({});
        // Message boxes are dialogs too, so they have to be recognised before the general case.
        if (const auto* box = qobject_cast<QMessageBox*>(editor_.modal())) {
            oneOf(box->buttons())->click();
        } else if (auto* standard = qobject_cast<QDialog*>(editor_.modal())) {
            if (qobject_cast<QFileDialog*>(standard) && !oneIn(4)) return editor_.chooseFile(oneOf(files_));
            // A file dialog that gets here is cancelled; other standard dialogs are accepted half
            // of the time.
            standard->done(!qobject_cast<QFileDialog*>(standard) && oneIn(2));
        } else if (oneIn(20)) {
            close(qt::windowOf(editor_.modal()));
        } else {
            oneIn(6) ? pressKey() : workControl(editor_.modal());
        }
        editor_.settle();
    }

    void openPicture() {
        // Cancels a failure planned for this input, so that opening has its memory in the failing
        // runs too.
        memoryManager().failAllocation(0);
        const PicKind kind = oneOf({PicKind::BlackWhite, PicKind::Color8, PicKind::Gray8, PicKind::Gray8,
                                    PicKind::Color24, PicKind::Color24});
        // About a third of the sides are only 1 to 3 pixels long; the others reach up to 261.
        const auto side = [&] { return 1 + upTo(oneIn(3) ? 2 : 260); };
        const int width = side();
        editor_.open(test::randomBitmap(width, side(), bitsPerPixelOf(kind), random_()), kind);
    }

    void close(const Window& window) {
        widgetOf(window)->close();
        editor_.settle();
    }

    void chooseCommand(const Menu& menu, const Window& frame) {
        std::vector<int> commands{Cmd::Mirror};
        for (const int submenu : menu.listItems())
            std::ranges::copy(menu.listItems(submenu), std::back_inserter(commands));
        const int command = oneOf(commands);
        // Nine out of ten quits are skipped, since each one that succeeds costs a restart and the
        // undo history of all pictures.
        if (command == Cmd::Quit && !oneIn(10)) return;
        if (command == Cmd::Mirror) frame.post(Command{command});
        editor_.isEnabled(command) ? editor_.choose(command) : editor_.settle();
    }

    void pressKey() {
        // The letter stands twice among twelve entries, so one key in six is a letter.
        const Qt::Key letter = Qt::Key(Qt::Key_A + upTo(25));
        const Qt::Key key =
            oneOf({letter, letter, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                   Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Control});
        // Alt and a letter would open a menu, whose items are chosen without it.
        editor_.key(key, someModifiers() & ~Qt::AltModifier);
    }

    void workControl(const QWidget* root) {
        QList<QWidget*> controls = root->findChildren<QWidget*>();
        // Keeps the visible, enabled widgets that carry an id in their name and take input. A
        // canvas counts even if it does not accept the focus.
        controls.removeIf([](const QWidget* each) {
            const bool takesInput = qobject_cast<const QAbstractButton*>(each) ||
                                    each->focusPolicy() != Qt::NoFocus ||
                                    dynamic_cast<const qt::CanvasWidget*>(each);
            return !each->objectName().startsWith("id") || !each->isVisible() || !each->isEnabled() ||
                   !takesInput;
        });
        if (controls.empty()) return;
        QWidget* control = oneOf(controls);
        // A name such as "id3101" gives 3101.
        const int id = control->objectName().mid(2).toInt();
        if (qobject_cast<QSpinBox*>(control) && oneIn(3)) {
            editor_.key(oneOf({Qt::Key_Up, Qt::Key_Down}), {}, qt::windowOf(control));
        } else if (qobject_cast<QSpinBox*>(control) || qobject_cast<QLineEdit*>(control)) {
            editor_.type(id,
                         std::to_string(oneOf({0, 1, upTo(20), upTo(200), upTo(200), -upTo(200), 99999})));
        } else if (const int lines = control->property("count").toInt(); lines > 0) {
            // Combo boxes and list widgets have a `count` property. Where it is missing the number
            // is 0, so other widgets, and lists without entries, go on to the next branches.
            editor_.select(id, upTo(lines - 1), someModifiers());
        } else if (const Window window = qt::windowOf(control); qobject_cast<QAbstractButton*>(control)) {
            // A drag with a single point serves as a click. It stays near the left edge, where
            // check boxes and radio buttons have their mark: x is 8 in a button 100 wide, and 5 in
            // one 10 wide.
            editor_.drag(window, {{std::min(8, control->width() / 2), control->height() / 2}});
        } else {
            const Point from{upTo(control->width() - 1), upTo(control->height() - 1)};
            editor_.drag(window, {from, pointAround(window)},
                         {oneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton}), someModifiers()});
        }
    }

    // The point may lie up to 20 pixels outside, so that strokes also leave the window: for a
    // width of 100, x runs from -20 to 120.
    Point pointAround(const Window& window) {
        constexpr int kMargin = 20;
        const int x = upTo(window.size().width + 2 * kMargin);
        return Point{x, upTo(window.size().height + 2 * kMargin)} - Point{kMargin, kMargin};
    }

    /// A button stays down over the following inputs, so commands and closes arrive in mid-stroke.
    void workMouse(const Window& canvas) {
        if (held_ && (!canvas || oneIn(3))) {
            // The release goes to the canvas that got the press, whichever picture is active by
            // now. `held_` is emptied before the call.
            editor_.release(heldOn_, pointAround(heldOn_),
                            {*std::exchange(held_, std::nullopt), someModifiers()});
        } else if (!held_ && canvas.isVisible() && !oneIn(3)) {
            held_ = oneIn(5) ? Qt::RightButton : Qt::LeftButton;
            heldOn_ = canvas;
            const int x = upTo(canvas.size().width - 1);
            editor_.press(canvas, {x, upTo(canvas.size().height - 1)}, {*held_, someModifiers()});
        } else {
            editor_.move(canvas, pointAround(canvas), someModifiers());
        }
    }

    void noteNewPictures() {
        // A frame tests false once its window is gone.
        std::erase_if(pictures_, [](const Watched& each) { return !each.frame; });
        for (const PictureWindow* window : app().windowList.all()) {
            // A picture already noted keeps its first pixels, however much it has changed since.
            if (std::ranges::count(pictures_, window->frame(), &Watched::frame) > 0) continue;
            pictures_.push_back({window->frame(), window->picture.clone()});
        }
    }

    void expectSoundPictures() {
        for (PictureWindow* window : app().windowList.all()) {
            // A failed assertion leaves only this function; the loop in the test then stops
            // because it asks `HasFailure`.
            ASSERT_EQ(window->picture.bitsPerPixel, bitsPerPixelOf(window->kind));
            ASSERT_TRUE(!window->mask || window->mask.isMaskFor(window->picture));
            // Undo is tried only with no stroke under way and no dialog open, and not in runs with
            // failing allocations, where a step may be absent.
            if (!allocationsFail_ && !held_ && !editor_.modal() && oneIn(100))
                expectUndoGivesTheFirstPixels(*window);
        }
    }

    void expectUndoGivesTheFirstPixels(PictureWindow& window) {
        const auto watched = std::ranges::find(pictures_, window.frame(), &Watched::frame);
        if (watched == pictures_.end()) return;
        // Through the menu's own road, which first ends a line sequence that Alt may have kept going.
        window.frame().post(Command{});
        editor_.settle();

        const Bitmap now = window.picture.clone();
        // Counts the steps taken back, so that as many redos restore the present state and the run
        // continues with the picture as it was.
        int actions = 0;
        for (; window.menuContext().canUndo; ++actions) window.undo();
        ASSERT_TRUE(test::samePixels(window.picture, watched->firstPixels));
        while (actions-- > 0) window.redo();
        ASSERT_TRUE(test::samePixels(window.picture, now));
    }

    std::mt19937 random_;
    bool allocationsFail_;
    Editor editor_;
    std::vector<std::string> files_;
    std::vector<Watched> pictures_;
    // The button that is down between inputs, if any; `heldOn_` matters only while this is set.
    std::optional<Qt::MouseButton> held_;
    Window heldOn_;
};

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, BreaksNothing) {
    // The variable shifts the whole range: 10 gives the seeds 10 to 15.
    const int seed = numberFromEnvironment("KESTROVANE_RANDOM_SEED", 0) + GetParam();
    const int inputs = numberFromEnvironment("KESTROVANE_RANDOM_INPUTS", 2500);
    {
        // Of the fixed seeds 0 to 5, allocations fail with 2 and 5.
        RandomUser user(seed, seed % 3 == 2);
        // Qt's own drop-down buttons wait in a loop of theirs until the user has chosen.
        QTimer leaveMenus;
        leaveMenus.callOnTimeout([] {
            if (QThread::currentThread()->loopLevel() > 0 && QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
        });
        leaveMenus.start(1000);
        for (int input = 0; input < inputs && !HasFailure(); ++input) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", input " << input);
            user.giveOneInput();
        }
    }
    // Counted after `user` is gone, because its editor and the noted bitmaps hold blocks until
    // then.
    EXPECT_EQ(memoryManager().blockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(0, 6));

}  // namespace
}  // namespace kv
