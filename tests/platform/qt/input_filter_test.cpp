#include <QTest>

#include "io/formats/file_type.h"
#include "platform/files.h"
#include "platform/qt/convert.h"
#include "support/editor/editor.h"
#include "ui/commands.h"

namespace kv {
namespace {

using test::Editor;
using test::randomBitmap;
using test::samePixels;
using test::widgetOf;

/// Types as the window system does, to whichever widget has the keyboard, while the editor does not run.
void typeAhead(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::keyClick(widgetOf(app().mainFrame)->windowHandle(), key, keys);
}

/// Moves the pointer or a button as the window system does, over a canvas, while the editor does not run.
void mouseAhead(QTest::MouseAction action, const Window& canvas, Point point) {
    QWidget* widget = widgetOf(canvas);
    const QPoint at = widget->mapTo(widget->window(), qt::toQt(point, widget->height()));
    QTest::mouseEvent(action, widget->window()->windowHandle(), Qt::LeftButton, {}, at);
}

TEST(TypedClicks, KeepTheirPlacesWhileLaterInputComes) {
    Editor editor;
    const Bitmap white = Bitmap::filled({200, 150}, 255);
    const std::vector<Point> stroke = {{20, 30}, {60, 40}, {120, 100}};
    PictureWindow& inTurn = editor.open(white);
    editor.drag(inTurn.canvas(), stroke);
    ASSERT_FALSE(samePixels(inTurn.picture, white));

    PictureWindow& ahead = editor.open(white);
    mouseAhead(QTest::MousePress, ahead.canvas(), stroke[0]);
    mouseAhead(QTest::MouseMove, ahead.canvas(), stroke[1]);
    mouseAhead(QTest::MouseMove, ahead.canvas(), stroke[2]);
    mouseAhead(QTest::MouseRelease, ahead.canvas(), stroke[2]);
    editor.settle();
    EXPECT_TRUE(samePixels(ahead.picture, inTurn.picture));
}

TEST(TypedKeys, GoToTheWindowInFrontWhenTheEditorComesToThem) {
    Editor editor;
    std::vector<std::string> files;
    for (const char* name : {"back.bmp", "front.bmp"}) {
        PictureWindow& window = editor.open(randomBitmap(40, 30, 24));
        window.fileName = files.emplace_back(editor.folder / name);
        window.pictureFileType = int(FileType::Bmp);
        window.layerChanged(Layer::Picture);
    }
    for (int twice = 0; twice < 2; ++twice) {
        typeAhead(Qt::Key_S, Qt::ControlModifier);
        typeAhead(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(app().windowList.all().size(), 2U);
    editor.settle();
    EXPECT_TRUE(app().windowList.all().empty());
    for (const std::string& file : files) EXPECT_TRUE(fileExists(file)) << file;
}

TEST(TypedKeys, ReachTheModalDialogThatAnEarlierOneOpened) {
    Editor editor;
    editor.open(randomBitmap(40, 30, 24));
    // The rotation dialog, its angle typed over the selected one, and OK: only the dialog can turn the
    // picture.
    typeAhead(Qt::Key_D, Qt::ControlModifier);
    for (const Qt::Key key : {Qt::Key_9, Qt::Key_0, Qt::Key_Return}) typeAhead(key);
    const auto turned = [] {
        const PictureWindow* active = app().activePicture;
        return active && active->picture.width == 30 && active->picture.height == 40;
    };
    EXPECT_TRUE(editor.waitUntil([&] { return !editor.modal() && turned(); }));
}

TEST(TypedInput, GoesOnInsideAMenuThatAClickBeforeItOpens) {
    enum { kWidth = 1356 };
    Editor editor;
    editor.choose(Cmd::NewPicture);
    // The field's menu runs in a loop of Qt's own. Esc closes it, and the keys behind it change the field and
    // answer the dialog.
    QWidget* field = widgetOf(editor.control(kWidth));
    QWindow* dialog = field->window()->windowHandle();
    QTest::mouseClick(dialog, Qt::RightButton, {}, field->mapTo(field->window(), field->rect().center()));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace,
                              Qt::Key_Backspace, Qt::Key_5, Qt::Key_Return})
        QTest::keyClick(dialog, key);
    editor.settle();
    EXPECT_FALSE(editor.modal());
    ASSERT_TRUE(app().activePicture);
    EXPECT_EQ(app().activePicture->picture.width, 5);
}

}  // namespace
}  // namespace kv
