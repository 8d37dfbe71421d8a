/*
 * Compares what a picture window paints with colours worked out independently from the picture,
 * zoom and scroll position, and checks how zooming and scrolling move the view. Tests change the
 * window directly or through keys and commands, then read the painted canvas back with
 * editor.shown(). Vertical positions in the window count from the bottom, while the vertical
 * scroll bar counts from the top.
 */
#include "picture/dither.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::colorAt;
using test::Editor;
using test::randomBitmap;
using test::samePixels;

/// What the window should show, pixel by pixel.
Bitmap expectedView(const PictureWindow& window, const std::function<Color(Point)>& colorOf) {
    const auto [width, height] = window.clientSize();
    Bitmap view = Bitmap::create(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point zoomed = Point{x, y} + window.scroll();
            // Integer division maps a zoomed position back to its picture pixel: at 3:1 the
            // columns 0 to 2 show pixel 0, at 1:3 column 2 shows pixel 6. Outside the zoomed
            // picture the dialog background is expected.
            const Color color = Rect::at({}, window.zoomedSize()).contains(zoomed)
                                    ? colorOf({zoomed.x * window.zoom.down / window.zoom.up,
                                               zoomed.y * window.zoom.down / window.zoom.up})
                                    : dialogBackground();
            // Takes blue and the two bytes after it, so Color has to keep its channels in the
            // order of a 24-bit pixel.
            std::copy_n(&color.blue, 3, view.pixel(x, y));
        }
    }
    return view;
}

Bitmap expectedView(const PictureWindow& window) {
    return expectedView(window, [&](Point at) {
        const Color stored = colorAt(window.picture, at.x, at.y);
        // For an indexed picture colorAt() yields the palette index instead of a colour, and red
        // serves to read it.
        return window.kind == PicKind::Color8 ? window.palette.entries[stored.red] : stored;
    });
}

TEST(Display, ShowsExactlyThePixelsOfEveryKindAtEveryZoom) {
    Editor editor;
    for (const PicKind kind : {PicKind::BlackWhite, PicKind::Gray8, PicKind::Color8, PicKind::Color24}) {
        PictureWindow& window = editor.open(randomBitmap(301, 203, bitsPerPixelOf(kind)), kind);
        EXPECT_EQ(window.clientSize(), window.picture.size());
        for (const ZoomFactor zoom : {ZoomFactor{1, 1}, {1, 3}, {1, 64}, {3, 1}, {64, 1}}) {
            window.setZoom(zoom);
            editor.settle();
            // Moves the view off its first position where there is room; expectedView() reads the
            // scroll position afterwards and so follows.
            editor.key(Qt::Key_Right);
            editor.key(Qt::Key_Down);
            EXPECT_TRUE(samePixels(editor.shown(window.canvas()), expectedView(window)))
                << int(kind) << " at " << zoomText(zoom);
        }
    }
}

TEST(Display, TintsTheMaskAndThenAppliesTheGamma) {
    Editor editor;
    PictureWindow& window = editor.open(Bitmap::filled({200, 150}, 100));
    editor.choose(Cmd::InvertMask);
    // The values fit three tenths of gray 100 plus seven tenths of pure red: 30 + 178.5 gives 208,
    // and 30 remains for green and blue.
    EXPECT_EQ(colorAt(editor.shown(window.canvas()), 9, 9), Color::rgb(208, 30, 30));
    editor.choose(Cmd::ShowMask);
    EXPECT_EQ(colorAt(editor.shown(window.canvas()), 9, 9), Color::rgb(255, 0, 0));
    EXPECT_EQ(window.editTarget, Layer::Mask);

    editor.choose(Cmd::ShowPicture);
    window.setGamma(2);
    // 255 * sqrt(100 / 255) is 159.7, hence 160.
    EXPECT_EQ(colorAt(editor.shown(window.canvas()), 9, 9), Color::gray(160));
    EXPECT_EQ(window.editTarget, Layer::Picture);
}

TEST(Display, DithersWithoutSeamsOnAScreenOf256Colors) {
    Editor editor({.screenColors = 256});
    PictureWindow& window = editor.open(randomBitmap(301, 203, 24));
    const Bitmap indices = Bitmap::create(301, 203, 8);
    ditherRows(window.picture, indices);
    const Palette cube = Palette::cube();

    // Repaints a part whose corner is off the origin. Its dither pattern must still be that of the
    // whole picture, or its edges would show.
    window.layerChanged(Layer::Picture, {13, 21, 99, 170});
    EXPECT_TRUE(samePixels(editor.shown(window.canvas()), expectedView(window, [&](Point at) {
                               return cube.entries[*indices.pixel(at.x, at.y)];
                           })));
}

TEST(Display, TheLassoIsInvertedFollowsTheViewAndLeavesNoTrace) {
    Editor editor;
    PictureWindow& window = editor.open(Bitmap::filled({200, 150}, 10));
    window.lasso.setRectangle({95, 70}, {105, 80}, window.picture.size());
    window.setZoom({4, 1});
    editor.key(Qt::Key_Right);
    const Point onOutline = window.pixelCentreInWindow({100, 70});
    // The repainted strip crosses the outline at column 100. Inverting gives 255 - 10 = 245;
    // inverting twice would bring back 10.
    window.layerChanged(Layer::Picture, {98, 60, 102, 90});
    EXPECT_EQ(colorAt(editor.shown(window.canvas()), onOutline.x, onOutline.y), Color::gray(245));

    window.lasso.clear();
    // With the lasso emptied, this call has to remove the outline still on the screen.
    window.drawLasso();
    EXPECT_TRUE(samePixels(editor.shown(window.canvas()), expectedView(window)));
}

TEST(Display, ZoomStepsEndAt64AndFittingMayGoBeyond) {
    Editor editor;
    PictureWindow& window = editor.open(randomBitmap(2, 2, 24), PicKind::Color24, "tiny");
    // From 1:1 it takes 63 steps to 1:64, and from there 126 to 64:1, so both loops run past the
    // end.
    for (int i = 0; i < 70; ++i) editor.key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window.frame().text(), "... 1:64 - tiny 2*2*24");
    for (int i = 0; i < 140; ++i) editor.key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window.zoom, (ZoomFactor{64, 1}));

    editor.choose(Cmd::FitWindow);
    EXPECT_EQ(window.clientSize(), (Size{128, 128}));
    window.frame().setRect(Rect::at({}, {400, 400}));
    editor.choose(Cmd::FitPicture);
    EXPECT_EQ(window.zoom.up, window.clientSize().height / 2);
}

TEST(Display, AZoomStepPastTheEndLeavesTheViewAlone) {
    Editor editor;
    PictureWindow& large = editor.open(randomBitmap(50, 50, 24));
    large.setZoom({64, 1});
    PictureWindow& tiny = editor.open(randomBitmap(2, 2, 24));
    tiny.frame().setRect(Rect::at({}, {400, 400}));
    editor.choose(Cmd::FitPicture);
    ASSERT_GT(tiny.zoom.up, 64);
    // Above 64:1 the two pixels take up at least 130, so this smaller frame leaves something to
    // scroll.
    tiny.frame().setRect(Rect::at({}, {150, 150}));

    for (PictureWindow* window : {&large, &tiny}) {
        window->frame().select();
        window->onScroll({Axis::Horizontal, ScrollAction::Track, 1});
        window->onScroll({Axis::Vertical, ScrollAction::Track, 0});
        const Point scrolled = window->scroll();
        ASSERT_GT(scrolled.x, 0);
        editor.key(Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(window->scroll(), scrolled) << zoomText(window->zoom);
        editor.choose(Cmd::ZoomIn);
        EXPECT_EQ(window->scroll(), scrolled) << zoomText(window->zoom);
    }
}

TEST(Display, ScrollsByLinesPagesAndPositions) {
    Editor editor;
    PictureWindow& window = editor.open(Bitmap::filled({3000, 3000}, 0));
    const auto [width, height] = window.clientSize();
    window.onScroll({Axis::Vertical, ScrollAction::Track, 0});
    window.onScroll({Axis::Horizontal, ScrollAction::Track, 100});
    EXPECT_EQ(window.scroll(), (Point{100, 3000 - height}));

    window.onScroll({Axis::Vertical, ScrollAction::PageForward});
    window.onScroll({Axis::Vertical, ScrollAction::LineBack});
    window.onScroll({Axis::Horizontal, ScrollAction::PageForward});
    window.onScroll({Axis::Horizontal, ScrollAction::LineBack});
    // A page is four fifths of the client area. A line is 10 pixels sideways, hence 100 - 10 = 90,
    // but 1 pixel vertically. The steps back follow the pages because the vertical position starts
    // at the top.
    EXPECT_EQ(window.scroll(), (Point{90 + width * 4 / 5, 3000 - height - height * 4 / 5 + 1}));
}

TEST(Display, TheVerticalThumbAtAReducedZoomShowsWhatItsPositionSays) {
    Editor editor;
    PictureWindow& window = editor.open(Bitmap::filled({10, 30000}, 0), PicKind::Gray8);
    for (const int n : {2, 3, 7, 16}) {
        window.setZoom({1, n});
        const int hidden = window.zoomedSize().height - window.clientSize().height;
        for (const int position : {1, 2, 3, 7, 100, 1234}) {
            window.onScroll({Axis::Vertical, ScrollAction::Track, position});
            // The position counts picture rows from the top. At 1:3, position 7 lies 2.33 zoomed
            // rows down, and cutting the fraction off hidden - 2.33 gives hidden - 3; an integer
            // division first would give hidden - 2.
            EXPECT_EQ(window.scroll().y, int(hidden - position * (1.0 / n)))
                << "1:" << n << " at " << position;
        }
    }
}

}  // namespace
}  // namespace kv
