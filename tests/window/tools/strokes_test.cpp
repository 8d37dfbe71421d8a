/*
 * Sends presses, moves, releases and keys to the canvas of a real window and checks what each tool
 * does to picture, mask, lasso, screen, pointer and status line. The fixture opens a gray sheet
 * that is as large as its window, so mouse points serve directly as picture points. Tests read two
 * places: at() gives the stored pixel and shownAt() the one on the screen, which differ where a
 * rubber band or outline is drawn. The last tests run the tools through interruptions, a picture
 * of one pixel and failing allocations.
 */
#include <QTest>

#include "support/editor/editor.h"
#include "support/points.h"
#include "ui/message_box.h"
#include "window/panels/status_panel.h"
#include "window/panels/tool_panel.h"
#include "window/tools/brush_set.h"
#include "window/tools/free_stamp.h"

namespace kv {
namespace {

using test::Points;
using test::pointsOf;
using test::randomBitmap;
using test::samePixels;
using test::widgetOf;

constexpr Size kSize{300, 200};
constexpr Color kPaper = Color::gray(100);
constexpr Color kRed = Color::rgb(255, 0, 0);
constexpr Color kBlue = Color::rgb(0, 0, 255);
// Rubber bands and outlines invert what lies below them, so on the sheet they show as 155.
constexpr Color kInvertedPaper = Color::gray(255 - 100);

constexpr test::Mouse kRight{.button = Qt::RightButton};
constexpr test::Mouse kShift{.keys = Qt::ShiftModifier};
constexpr test::Mouse kCtrl{.keys = Qt::ControlModifier};
constexpr test::Mouse kAlt{.keys = Qt::AltModifier};

// These tools follow the mouse from the press on, so a command or a message box can come in the
// middle of their work.
constexpr Tool kToolsWithLoops[] = {Tool::Brush,         Tool::ColorBrush, Tool::ColorLine,
                                    Tool::StampLine,     Tool::Lasso,      Tool::LassoRect,
                                    Tool::FreeStampLine, Tool::LassoMove,  Tool::LassoCircle};

/// A gray sheet at 1:1 that fills its window, so window and picture points are the same. The colours are red
/// and blue, and the brush is a hard square.
class Strokes : public testing::Test {
protected:
    // The settings are made before the sheet is opened. With the warning off, Cmd::Close closes a
    // changed picture without a question, which tests rely on when they close windows without
    // answering a box.
    Strokes() {
        settings().foreground = kRed;
        settings().background = kBlue;
        settings().pictureModifiedWarning = false;
        setBrushOpacity(100);
        // Gives the free stamp some content, so that its tools have something to put down.
        app().freeStamp->createFromBitmap(Bitmap::filled({9, 9}, 10));
        open(sheet());
    }

    static Bitmap sheet() {
        return test::paintedBitmap(kSize, 24, [](int, int) { return kPaper; });
    }
    static void setBrushOpacity(int percent) {
        // Size 5 covers two pixels on each side of the point, and gradient 0 keeps the edge hard,
        // so tests can expect full colours.
        app().brushSet->setCurrentParams(
            {.form = BrushForm::Square, .size = 5, .opacity = percent, .gradient = 0});
    }
    // Looked up at each call, because tests open and close pictures; there must be an active one.
    static PictureWindow& window() { return *app().activePicture; }
    static Color at(int x, int y) { return test::colorAt(window().picture, x, y); }
    static Points lasso() { return pointsOf(window().lasso.path()); }
    static std::string status() { return app().statusPanel->window().item(502).text(); }

    // Later mouse input goes to the newest canvas, while the windows opened before stay open.
    void open(const BitmapDesc& pixels) { canvas = editor.open(pixels).canvas(); }
    void use(Tool tool) { editor.click(int(tool)); }
    void drag(const Points& points, test::Mouse mouse = {}) { editor.drag(canvas, points, mouse); }
    // Sends the key alone, without any mouse event, and then lets the editor finish its work.
    void holdKey(Qt::Key key, bool down) {
        QTest::keyEvent(down ? QTest::Press : QTest::Release, widgetOf(canvas), key);
        editor.settle();
    }
    // A closed square in the upper left corner, which also reaches the points {20, 20} and {30,
    // 30} used by the tests.
    void giveLasso() {
        window().lasso.setRectangle({0, 0}, {60, 60}, window().picture.size());
        window().drawLasso();
    }

    Color shownAt(int x, int y) { return test::colorAt(editor.shown(canvas), x, y); }
    // True only if nothing is drawn over the picture, neither outline nor lasso. It compares the
    // whole canvas, so it needs 1:1 and a window of the picture's size.
    bool showsOnlyThePicture() { return samePixels(editor.shown(canvas), window().picture); }
    Pointer pointer() const { return Pointer(widgetOf(canvas)->property("shownPointer").toInt()); }

    test::Editor editor;
    Canvas canvas;
};

TEST_F(Strokes, TheBrushJoinsItsMovesAndIsUndoneAsOne) {
    drag({{20, 20}, {200, 20}, {200, 150}});
    // Only the two ends were sent as mouse points, so the columns between show that the moves were
    // joined. The check stops at the first gap.
    for (int x = 20; x <= 200; ++x) ASSERT_EQ(at(x, 20), kRed) << x;
    EXPECT_EQ(at(200, 100), kRed);
    EXPECT_EQ(shownAt(100, 20), kRed);
    EXPECT_TRUE(window().isModified(kPictureLayer));

    // A second, separate stroke: the first undo must take only this one, the second the whole path
    // with its bend.
    drag({{50, 100}});
    editor.choose(Cmd::Undo);
    EXPECT_EQ(at(50, 100), kPaper);
    EXPECT_EQ(at(200, 100), kRed);
    editor.choose(Cmd::Undo);
    EXPECT_TRUE(samePixels(window().picture, sheet()));
}

TEST_F(Strokes, TheBrushChangesItsColourWithShiftInMidStroke) {
    editor.press(canvas, {20, 20});
    editor.move(canvas, {60, 20});
    // Shift comes with this move only, so the piece from 60 to 100 is blue while the one before it
    // keeps its red.
    editor.move(canvas, {100, 20}, Qt::ShiftModifier);
    editor.release(canvas, {100, 20});
    EXPECT_EQ(at(40, 20), kRed);
    EXPECT_EQ(at(80, 20), kBlue);
}

TEST_F(Strokes, AStrokeBuildsUpOnlyWithoutTheTemporaryMask) {
    setBrushOpacity(50);
    // Runs to and fro between columns 20 and 60 within one stroke, so column 40 is crossed once
    // per pass. Each row used lies 20 from the next, far enough for a brush of size 5 not to touch
    // the others.
    const auto redAfter = [&](int y, int passes) {
        Points points;
        for (int i = 0; i <= passes; ++i) points.push_back({i % 2 == 0 ? 20 : 60, y});
        drag(points);
        return int(at(40, y).red);
    };
    const int limit = redAfter(20, 10);
    // Twice as many passes add nothing: within one stroke a pixel is held at the brush's opacity.
    EXPECT_EQ(redAfter(40, 20), limit);
    EXPECT_GT(redAfter(40, 10), limit) << "a new stroke starts afresh";
    // Switches the temporary mask off, and now the passes of a single stroke add up.
    editor.choose(Cmd::UseTempMask);
    EXPECT_GT(redAfter(60, 10), limit + 30);
}

TEST_F(Strokes, ColourToolsPaintAndPickBothColours) {
    for (const Tool tool : {Tool::ColorBrush, Tool::ColorLine, Tool::FloodFill, Tool::ColorText}) {
        SCOPED_TRACE(int(tool));
        use(tool);
        // The left button paints in the foreground colour; Shift or the right button takes the
        // background.
        for (const auto& [mouse, color] :
             {std::pair{test::Mouse(), kRed}, {kShift, kBlue}, {kRight, kBlue}}) {
            drag({{150, 100}}, mouse);
            int strongest = 0;
            // Searches the whole row, because a text need not colour the very pixel that was
            // clicked. The paper has 100 in each channel, so more than 200 can only be paint.
            for (int x = 0; x < kSize.width; ++x)
                strongest = std::max<int>(strongest, color == kRed ? at(x, 100).red : at(x, 100).blue);
            EXPECT_GT(strongest, 200);
            editor.choose(Cmd::Undo);
        }

        // With Ctrl the left button picks the foreground and the right one the background.
        drag({{5, 5}}, kCtrl);
        drag({{5, 5}}, {Qt::RightButton, Qt::ControlModifier});
        // Reads the picked colour and puts the old one back in the same step, so that the next
        // tool starts with red and blue again.
        EXPECT_EQ(std::exchange(settings().foreground, kRed), kPaper);
        EXPECT_EQ(std::exchange(settings().background, kBlue), kPaper);
        EXPECT_TRUE(samePixels(window().picture, sheet()));
    }
}

TEST_F(Strokes, TheMaskIsPaintedInBlackAndWhiteUnlessTheSettingsSayOtherwise) {
    editor.choose(Cmd::EditMask);
    const auto painted = [&](test::Mouse mouse) {
        drag({{50, 50}}, mouse);
        return int(*window().mask.pixel(50, 50));
    };
    EXPECT_EQ(painted({}), 0);
    // The click before left black at this point, so white here is the work of the right button.
    EXPECT_EQ(painted(kRight), 255);
    settings().maskPaintBlackWhite = false;
    // With the setting off the foreground counts again, turned into its gray value.
    EXPECT_EQ(painted({}), grayValue(kRed));
    EXPECT_TRUE(window().isModified(kMaskLayer));
    EXPECT_FALSE(window().isModified(kPictureLayer));
}

TEST_F(Strokes, StampingToolsCopyWhatCtrlTook) {
    const Bitmap original =
        test::paintedBitmap(kSize, 24, [](int, int y) { return y > 100 ? kWhite : kPaper; });
    // The last two columns are the colours expected at the start and in the middle of the drag.
    // The mouse jumps from 20 to 100, so only the tools that stamp along a line reach column 60.
    for (const auto& [tool, atStart, between] : {std::tuple{Tool::Brush, kWhite, kPaper},
                                                 {Tool::StampLine, kWhite, kWhite},
                                                 {Tool::Stamp, kWhite, kPaper},
                                                 {Tool::FreeStampLine, kWhite, kWhite}}) {
        SCOPED_TRACE(int(tool));
        open(original);
        use(tool);
        drag({{150, 30}}, kCtrl);
        // Takes a second time, now from the white part. The later one has to win, or the stamps
        // would be as gray as the paper and leave no mark.
        drag({{150, 170}}, kCtrl);
        if (tool != Tool::StampLine) drag({{20, 20}, {100, 20}}, kRight);
        EXPECT_TRUE(samePixels(window().picture, original));

        drag({{20, 20}, {100, 20}});
        EXPECT_EQ(at(20, 20), atStart);
        EXPECT_EQ(at(60, 20), between);
    }
}

TEST_F(Strokes, ALineIsARubberBandUntilItsRelease) {
    use(Tool::ColorLine);
    editor.press(canvas, {20, 30});
    editor.move(canvas, {20, 150});
    editor.move(canvas, {120, 30});
    EXPECT_EQ(status(), "X1:0020 Y1:0030 X2:0120 Y2:0030 R:100 G:100 B:100   M:255");
    // The band is on the screen only, as 255 - 100; the stored pixel is still paper. At {20, 100}
    // the earlier position of the band has been wiped away.
    EXPECT_EQ(shownAt(70, 30), kInvertedPaper);
    EXPECT_EQ(shownAt(20, 100), kPaper);
    EXPECT_EQ(at(70, 30), kPaper);

    editor.release(canvas, {120, 30});
    EXPECT_EQ(shownAt(70, 30), kRed);
}

TEST_F(Strokes, LinesWithAltShareColourAndMaximumButAreUndoneOneByOne) {
    use(Tool::ColorLine);
    setBrushOpacity(50);
    // Six lines at half opacity on the same row. While Alt lasts they share one maximum, so the
    // line across them can't make their crossing stronger.
    for (int i = 0; i < 6; ++i) drag({{20, 50}, {120, 50}}, kAlt);
    const Color limit = at(70, 50);
    drag({{70, 20}, {70, 120}}, {.keys = Qt::AltModifier | Qt::ShiftModifier});
    EXPECT_EQ(at(70, 50), limit);
    // Shift was held too, yet the line is red: the colour of the first line holds for the series.
    EXPECT_GT(at(70, 100).red, kPaper.red);

    // Releasing Alt ends the series. Only then does Shift give blue, and the new line can cover
    // the old row further.
    holdKey(Qt::Key_Alt, false);
    drag({{40, 20}, {40, 120}}, kShift);
    EXPECT_GT(at(40, 50).blue, limit.blue);

    // Takes back the blue line and then the one in column 70; the row at 50 stays, since each line
    // is an action of its own.
    editor.choose(Cmd::Undo);
    editor.choose(Cmd::Undo);
    EXPECT_EQ(at(70, 100), kPaper);
    EXPECT_EQ(at(70, 50), limit);
}

TEST_F(Strokes, TheZoomToolStepsAboutThePointWithinItsLimits) {
    use(Tool::Zoom);
    drag({{100, 120}});
    // The clicked point moves to the middle of the window, here {150, 100}.
    EXPECT_EQ(window().windowToPicture({kSize.width / 2, kSize.height / 2}), (Point{100, 120}));
    // A click goes one step up and Ctrl one step down, and at 64:1 and 1:64 the zoom stays put.
    for (const auto& [zoom, mouse, text] : {std::tuple{ZoomFactor{3, 1}, test::Mouse(), "4:1"},
                                            {{1, 1}, kCtrl, "1:2"},
                                            {{1, 1}, kRight, "1:1"},
                                            {{64, 1}, {}, "64:1"},
                                            {{1, 64}, kCtrl, "1:64"}}) {
        window().setZoom(zoom);
        drag({{100, 120}}, mouse);
        EXPECT_EQ(zoomText(window().zoom), text);
    }
}

TEST_F(Strokes, ADoubleClickActsOnlyOnItsFirstPress) {
    for (const Tool tool : {Tool::ColorBrush, Tool::FloodFill}) {
        SCOPED_TRACE(int(tool));
        use(tool);
        editor.doubleClick(canvas, {150, 100});
        EXPECT_EQ(at(150, 100), kRed);
        editor.choose(Cmd::Undo);
        EXPECT_TRUE(samePixels(window().picture, sheet()));
        // A second press that painted would leave another action to undo, even where its pixels
        // look the same.
        EXPECT_FALSE(editor.isEnabled(Cmd::Undo)) << "one undo step";
    }
    use(Tool::Zoom);
    editor.doubleClick(canvas, {150, 100});
    // One step from 1:1; had both presses counted, it would be 3:1.
    EXPECT_EQ(zoomText(window().zoom), "2:1");
}

TEST_F(Strokes, TheFreeLassoStaysOpenUntilTheSecondButtonOrAnotherTool) {
    use(Tool::Lasso);
    drag({{20, 20}, {100, 20}});
    // No button is down here: the release didn't end the lasso, and the band runs on from {100,
    // 20}.
    editor.move(canvas, {100, 120});
    EXPECT_EQ(shownAt(100, 70), kInvertedPaper);
    editor.key(Qt::Key_Shift);
    EXPECT_EQ(shownAt(100, 70), kPaper);

    // The press sets {100, 120}, and Backspace takes back the {90, 130} drawn after it. The right
    // button does nothing while the left is held. Then -50 is cut to column 0, and Delete removes
    // {30, 30}.
    editor.press(canvas, {100, 120});
    editor.move(canvas, {90, 130});
    editor.key(Qt::Key_Backspace);
    editor.press(canvas, {90, 130}, kRight);
    editor.release(canvas, {90, 130}, kRight);
    editor.move(canvas, {-50, 120});
    editor.move(canvas, {30, 30});
    editor.release(canvas, {30, 30});
    editor.key(Qt::Key_Delete);
    EXPECT_EQ(lasso(), (Points{{20, 20}, {100, 20}, {100, 120}, {0, 120}}));

    // With the left button up, the right one closes the lasso: the first point is added as the
    // fifth, the clicked one isn't. After that Backspace has no effect.
    drag({{150, 150}}, kRight);
    editor.key(Qt::Key_Backspace);
    EXPECT_EQ(lasso().size(), 5U);
    EXPECT_TRUE(window().lasso.isValid());

    drag({{50, 50}, {60, 70}});
    // Choosing another tool closes the open lasso too, by repeating {50, 50} at the end.
    use(Tool::Zoom);
    EXPECT_EQ(lasso(), (Points{{50, 50}, {60, 70}, {50, 50}}));
}

TEST_F(Strokes, RectanglesAndCirclesAreDraggedInAnyDirectionAndMoved) {
    use(Tool::LassoCircle);
    // Only the last point counts: it is 30 and 40 away from the centre, so the radius is 50. The
    // box ends at 151 because its right and bottom are exclusive.
    drag({{100, 100}, {150, 150}, {70, 60}});
    EXPECT_EQ(status(), "X:0100 Y:0100 R:0050");
    EXPECT_EQ(window().lasso.boundingBox(), (Rect{50, 50, 151, 151}));

    use(Tool::LassoRect);
    // Dragged to the left and down, from 100 to 40 and from 50 to 90. Both ends belong to the
    // rectangle, hence 61 by 41.
    drag({{100, 50}, {150, 20}, {40, 90}});
    EXPECT_EQ(status(), "X:0040 Y:0050 W:0061 H:0041");
    EXPECT_TRUE(window().lasso.isValid() && window().lasso.isRectangle());

    use(Tool::LassoMove);
    // Column 40 is the lasso's left edge and still counts as inside, column 39 doesn't.
    for (const auto& [point, expected] :
         {std::pair{Point{40, 50}, Pointer::Move}, {{39, 50}, Pointer::Arrow}}) {
        editor.move(canvas, point);
        EXPECT_EQ(pointer(), expected);
    }
    // Drawing the rectangle may have set the flag already, so it is cleared to make the check
    // below speak for the move.
    window().setModified(kLassoLayer, false);
    // Start and end differ by {10, -20}, and the box moves by just that. The press lies outside
    // the lasso, which doesn't prevent the move.
    drag({{200, 150}, {250, 100}, {210, 130}});
    EXPECT_EQ(window().lasso.boundingBox(), (Rect{50, 30, 111, 71}));
    EXPECT_EQ(shownAt(80, 30), kInvertedPaper);
    EXPECT_TRUE(window().isModified(kLassoLayer));
}

TEST_F(Strokes, RubberBandsScrollAtTheEdge) {
    for (const Tool tool : {Tool::ColorLine, Tool::LassoRect, Tool::LassoCircle, Tool::Lasso}) {
        // At 2:1 the step equals a tenth of the 300 by 200 window; at 64:1 it equals one picture
        // pixel, 64 points.
        for (const auto& [zoom, step] : {std::pair{2, Point{30, -20}}, {64, {64, -64}}}) {
            use(tool);
            window().setZoom({zoom, 1}, Point{150, 100});
            const Point before = window().scroll();
            editor.press(canvas, {150, 100});
            // The free lasso keeps its band after the release, so it has to scroll with no button
            // down.
            if (tool == Tool::Lasso) editor.release(canvas, {150, 100});
            editor.move(canvas, {160, 100});
            EXPECT_EQ(window().scroll(), before);
            // Close to the right and upper edges, so both directions scroll at once; the move
            // before stayed in the middle and must not scroll.
            editor.move(canvas, {295, 5});
            EXPECT_EQ(window().scroll(), before + step) << int(tool) << " at " << zoom;
            if (tool != Tool::Lasso) editor.release(canvas, {295, 5});
        }
    }
}

TEST_F(Strokes, TheMoveLassoLeavesThePointerAloneWithoutAClosedLasso) {
    use(Tool::FloodFill);
    editor.move(canvas, {30, 30});
    use(Tool::LassoMove);
    editor.move(canvas, {31, 30});
    // The tool leaves the pointer of the flood fill in place, as there is no lasso to move.
    EXPECT_EQ(pointer(), Pointer::FloodFill);

    giveLasso();
    // An open lasso doesn't count either, although the pointer is well within its 60 by 60 square.
    window().lasso.open();
    editor.move(canvas, {30, 30});
    EXPECT_EQ(pointer(), Pointer::FloodFill);
    ASSERT_TRUE(window().lasso.close(kSize));
    editor.move(canvas, {31, 30});
    EXPECT_EQ(pointer(), Pointer::Move);
}

TEST_F(Strokes, PointerAndOutlineFollowCtrlWithoutAMove) {
    struct Case {
        Tool tool;
        Pointer plain;
        Pointer withCtrl;
        bool outline;
        bool outlineWithCtrl;
    };
    for (const Case& each : {Case{Tool::ColorBrush, Pointer::Brush, Pointer::PickColor, true, false},
                             {Tool::StampLine, Pointer::Brush, Pointer::Take, true, true},
                             {Tool::Text, Pointer::Arrow, Pointer::Take, true, true},
                             {Tool::ColorText, Pointer::Arrow, Pointer::PickColor, true, false},
                             {Tool::Stamp, Pointer::Arrow, Pointer::Take, true, true},
                             {Tool::FloodFill, Pointer::FloodFill, Pointer::PickColor, false, false},
                             {Tool::Zoom, Pointer::ZoomIn, Pointer::ZoomOut, false, false}}) {
        SCOPED_TRACE(int(each.tool));
        use(each.tool);
        // The outline of the tool tested before must be gone, or the checks below would see it.
        EXPECT_TRUE(showsOnlyThePicture());
        editor.move(canvas, {150, 100});
        for (const bool ctrl : {true, false}) {
            // The mouse rests, so pointer and outline have to follow from the key alone, when it
            // goes down and again when it comes up.
            holdKey(Qt::Key_Control, ctrl);
            EXPECT_EQ(pointer(), ctrl ? each.withCtrl : each.plain);
            // Unequal means here that the screen differs from the picture exactly when an outline
            // is expected.
            EXPECT_NE(showsOnlyThePicture(), ctrl ? each.outlineWithCtrl : each.outline);
        }
    }
}

TEST_F(Strokes, TheStatusLineShowsThePixelUnderThePointer) {
    drag({{10, 20}});
    // One row below the click, still within the brush's five rows, so the pixel is red.
    editor.move(canvas, {10, 21});
    EXPECT_EQ(status(), "X:0010 Y:0021 R:255 G:000 B:000   M:255");
    editor.choose(Cmd::InvertMask);
    editor.move(canvas, {100, 20});
    EXPECT_EQ(status(), "X:0100 Y:0020 R:100 G:100 B:100   M:000");
    editor.move(app().statusPanel->window(), {5, 5});
    EXPECT_EQ(status(), "");

    editor.move(canvas, {150, 100});
    // At 1:4 the picture takes only 75 by 50 points, and {5, 5} lies beside it: the line is empty
    // though the mouse is on the canvas.
    window().setZoom({1, 4});
    editor.move(canvas, {5, 5});
    EXPECT_EQ(status(), "");
}

TEST_F(Strokes, AClickOnAPictureThatCannotBeEditedOffersToConvertIt) {
    constexpr int kConvertDialog = 1150;
    open(randomBitmap(kSize.width, kSize.height, 1));
    drag({{20, 20}}, kRight);
    // Either button raises the question. No leaves it at that, and only Yes leads on to the
    // dialog.
    editor.answer(editor.kNo);
    EXPECT_FALSE(editor.modal());
    drag({{20, 20}});
    editor.answer(editor.kYes);
    EXPECT_EQ(editor.modalId(), kConvertDialog);
}

TEST_F(Strokes, EveryLoopEndsAtACommandACloseOrAMessageBox) {
    settings().newWinSizing = false;
    const std::function<void()> interruptions[] = {
        [&] { editor.choose(Cmd::Halve); },
        [&] { editor.choose(Cmd::Close); },
        [&] {
            // Goes through the editor's run, as the other modal calls do, so the test can go on to
            // answer the box.
            editor.run([] { showOutOfMemory(); });
            editor.answer(editor.kOk);
        },
    };
    for (const Tool tool : kToolsWithLoops) {
        for (const auto& interrupt : interruptions) {
            SCOPED_TRACE(testing::Message() << int(tool) << ", interruption " << &interrupt - interruptions);
            use(tool);
            open(sheet());
            giveLasso();
            // The interruption falls between press and release, while the tool is still at work.
            editor.press(canvas, {20, 20});
            editor.move(canvas, {50, 40});
            interrupt();

            // After Cmd::Close this is another picture, opened earlier; the fixture's own sheet
            // makes sure that there is one. Pixels and path are taken only now, because the
            // interruption itself may change them.
            const Bitmap pixels = window().picture.clone();
            const Points path = lasso();
            // The late move and release belong to a stroke that has ended, so they must not paint
            // or change the path.
            editor.move(canvas, {90, 80});
            editor.release(canvas, {90, 80});
            EXPECT_TRUE(samePixels(window().picture, pixels));
            EXPECT_EQ(lasso(), path);
            EXPECT_TRUE(window().lasso.isClosed() || tool == Tool::Lasso);
            EXPECT_FALSE(window().showsRubberBand());
            // The canvas is empty if the interruption closed its window; a second close would hit
            // another picture.
            if (canvas) editor.choose(Cmd::Close);
        }
    }
}

TEST_F(Strokes, EveryToolIsHarmlessAroundAPictureOfOnePixel) {
    for (const ToolEntry& entry : kTools) {
        SCOPED_TRACE(int(entry.tool));
        use(entry.tool);
        open(Bitmap::filled({1, 1}, 100));
        // The window is far larger than the picture, so a drag can start and end beside the single
        // pixel.
        window().frame().setRect({0, 0, 500, 400});
        editor.settle();
        giveLasso();
        // Passes beside the pixel without touching it, so the picture must neither change nor
        // count as modified.
        if (entry.tool != Tool::Zoom) drag({{2, 2}, {-3000, 2}});
        EXPECT_EQ(at(0, 0), kPaper);
        EXPECT_FALSE(window().isModified(kPictureLayer));

        // Asked only now, as zoom and scroll decide where the pixel lies in the window.
        const Point pixel = window().pictureToWindow({0, 0});
        for (const test::Mouse mouse : {test::Mouse(), kRight, kCtrl}) {
            // These drags do touch the pixel, once going far out and back and once ending on it.
            // Its colour may change, so only the absence of a message box is checked.
            drag({pixel, {3000, -3000}, pixel}, mouse);
            drag({{2, 2}, pixel}, mouse);
        }
        EXPECT_FALSE(editor.modal());
        editor.choose(Cmd::Close);
    }
}

TEST_F(Strokes, EveryToolStopsWithOneMessageWhenMemoryRunsOut) {
    settings().autoMask = true;
    for (const ToolEntry& entry : kTools) {
        use(entry.tool);
        for (const Layer layer : {Layer::Picture, Layer::Mask}) {
            bool failed = true;
            // Fails the first allocation of the drag, then the second and so on, until a drag gets
            // through without reaching the armed one.
            for (int n = 1; failed; ++n) {
                SCOPED_TRACE(testing::Message() << int(entry.tool) << ", allocation " << n);
                // A new sheet for each round, so nothing that the failed one left behind can
                // influence the next.
                open(sheet());
                window().setEditMode({.editTarget = layer});
                giveLasso();
                editor.move(canvas, {100, 100});
                // Armed after the set-up and the first move, so the failure falls into the stroke
                // itself.
                memoryManager().failAllocation(n);
                drag({{100, 100}, {140, 140}});
                // A failure that is still pending was not reached. It must be read before the next
                // line disarms it.
                failed = !memoryManager().failurePending();
                memoryManager().failAllocation(0);
                // There is a message exactly when an allocation failed, neither a silent failure
                // nor a false alarm.
                ASSERT_EQ(editor.message().empty(), !failed);
                for (int boxes = 0; editor.modal(); ++boxes) {
                    ASSERT_LT(boxes, 2) << "one box for the memory, and at most one for undo";
                    editor.answer(editor.kOk);
                }

                const Bitmap pixels = window().picture.clone();
                // The tool must have let go of the mouse: a further move may not paint or continue
                // the stroke.
                editor.move(canvas, {200, 50});
                EXPECT_TRUE(samePixels(window().picture, pixels));
                EXPECT_TRUE(window().lasso.isClosed() || entry.tool == Tool::Lasso);
                editor.choose(Cmd::Close);
            }
        }
    }
}

}  // namespace
}  // namespace kv
