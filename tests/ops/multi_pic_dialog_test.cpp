/*
 * Works the dialog that tiles several open pictures into one new picture. tileAllPictures opens it
 * and adds a tile for each open picture; tileNames and figures read back the list and the computed
 * result. The tests compare these, and the pixels of the created picture, with values worked out
 * by hand, including sizes that must be refused and allocations that fail.
 */
#include <QListWidget>

#include "picture/rotate.h"
#include "platform/controls.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::colorAt;
using test::Editor;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;
using testing::ElementsAre;

enum Control {
    kDialog = 2100,
    kOpenPictures = 2101,
    kTiles = 2102,
    kAdd = 2103,
    kTileCount = 2104,
    kRemove = 2105,
    kCreate = 2108,
    kPrint = 2109,
    kSameSize = 2111,
    kTileWidth = 2113,
    kPortrait = 2119,
    kMoveUp = 2121,
    kMegabytes = 2123,
    kTwoColumns = 2125,
    kResultWidth = 2133,
    kAllOpenPictures = 2135,
    kAllTiles = 2136,
    kResultHeight = 2138,
    kResultKind = 2140,
};

// Leaves the dialog open with the source pictures still selected, so another click on kAdd appends
// them again.
void tileAllPictures(Editor& editor) {
    editor.choose(Cmd::MultiPicture);
    editor.click(kAllOpenPictures);
    editor.click(kAdd);
}

std::vector<std::string> tileNames(Editor& editor) {
    const auto* list = qobject_cast<QListWidget*>(test::widgetOf(editor.control(kTiles)));
    std::vector<std::string> names;
    for (int row = 0; row < list->count(); ++row) names.push_back(list->item(row)->text().toStdString());
    return names;
}

// The order is width, height, tile count, megabytes, kind; the expectations below rely on it.
std::vector<std::string> figures(Editor& editor) {
    std::vector<std::string> texts;
    for (const int id : {kResultWidth, kResultHeight, kTileCount, kMegabytes, kResultKind})
        texts.push_back(editor.control(id).text());
    return texts;
}

TEST(TiledPicture, TilesAreAddedMovedAndRemoved) {
    Editor editor;
    // Opened in reverse because the dialog lists the newest picture first, which makes "a" number
    // 1.
    for (const char* name : {"c", "b", "a"}) editor.open(randomBitmap(9, 9, 8), PicKind::Gray8, name);
    tileAllPictures(editor);
    editor.select(kOpenPictures, 0);
    editor.click(kAdd);
    EXPECT_THAT(tileNames(editor), ElementsAre(" 1: a", " 2: b", " 3: c", " 1: a"));
    // Four tiles of 64 by 64 in one row. 256 * 64 = 16,384 bytes, which shows as 0 MB.
    EXPECT_THAT(figures(editor), ElementsAre("256", "64", "4", "0", "8 Bit Gray"));

    editor.select(kTiles, 2);
    // Rows 1 and 2 move up together and keep their order, which pushes the first "a" from row 0 to
    // row 2.
    editor.select(kTiles, 1, Qt::ControlModifier);
    editor.click(kMoveUp);
    EXPECT_THAT(tileNames(editor), ElementsAre(" 2: b", " 3: c", " 1: a", " 1: a"));
    editor.select(kTiles, 0);
    editor.select(kTiles, 2, Qt::ControlModifier);
    editor.click(kRemove);
    EXPECT_THAT(tileNames(editor), ElementsAre(" 3: c", " 1: a"));

    editor.click(kAllTiles);
    editor.click(kRemove);
    EXPECT_THAT(figures(editor), ElementsAre("0", "0", "0", "0", "-----"));
    EXPECT_FALSE(editor.control(kCreate).isEnabled());
    EXPECT_FALSE(editor.control(kPrint).isEnabled());
}

TEST(TiledPicture, MixedKindsAreTurnedAndPlacedFromTheBottomLeft) {
    Editor editor;
    const Bitmap third = editor.open(randomBitmap(7, 9, 1)).picture;
    const Bitmap second = editor.open(randomBitmap(30, 10, 24)).picture;
    const Bitmap first = editor.open(randomBitmap(5, 20, 8), PicKind::Gray8).picture;
    tileAllPictures(editor);
    // Equal tile sizes are on at first, as the 64 by 64 tiles above show, so this click lets
    // pictures keep their own size.
    for (const int id : {kSameSize, kPortrait, kTwoColumns, kCreate}) editor.click(id);

    const Bitmap turned = rotateBitmap(second, 90, kBlack);
    // Only the 30 by 10 picture is wider than tall and gets turned, to 10 by 30. The first row is
    // then 5 + 10 = 15 wide and 30 high; the third picture's 9 rows follow, which makes 39. What
    // no picture covers is black.
    const Bitmap expected = paintedBitmap({15, 39}, 24, [&](int x, int y) {
        if (y >= 30) return x < 7 ? colorAt(third, x, y - 30) : kBlack;
        if (x >= 5) return colorAt(turned, x - 5, y);
        return y < 20 ? colorAt(first, x, y) : kBlack;
    });
    EXPECT_EQ(editor.modal(), nullptr);
    EXPECT_EQ(workspace().activePicture->fileName, "new_1");
    EXPECT_TRUE(samePixels(workspace().activePicture->picture, expected));
}

TEST(TiledPicture, APictureIsCentredOnATileOfTheSizeJustTypedWhichIsRemembered) {
    Editor editor;
    editor.open(Bitmap::filled({100, 50}, 90), PicKind::Gray8);
    tileAllPictures(editor);
    editor.type(kTileWidth, "40");
    // Return comes while the width field still has the focus, so the typed 40 must be taken over
    // before the picture is made.
    editor.key(Qt::Key_Return);
    // 100 by 50 shrinks to 40 by 20 to fit the tile, and (64 - 20) / 2 = 22 white rows lie before
    // it.
    EXPECT_TRUE(samePixels(workspace().activePicture->picture, paintedBitmap({40, 64}, 8, [](int, int y) {
                               return y >= 22 && y < 42 ? Color::gray(90) : kWhite;
                           })));
    editor.choose(Cmd::MultiPicture);
    EXPECT_EQ(SpinButton(editor.control(kTileWidth)).value(), 40);
    EXPECT_THAT(tileNames(editor), ElementsAre());
}

TEST(TiledPicture, OneThatIsTooLargeShowsItsTrueFiguresAndIsRefused) {
    Editor editor({.config = {{"CONFIG_singlePicSize_x", "99999"}, {"CONFIG_singlePicSize_y", "9999"}}});
    editor.open(randomBitmap(9, 9, 24));
    tileAllPictures(editor);
    for (int more = 0; more < 15; ++more) editor.click(kAdd);
    // The configured width is limited to 9999, and 16 tiles make 159984. At 3 bytes a pixel that
    // is 4,799,040,048 bytes, or 4576 whole MB: more than 32 bits can hold, so the figure also
    // shows that the size does not wrap.
    EXPECT_THAT(figures(editor), ElementsAre("159984", "9999", "16", "4576", "24 Bit Color"));
    for (const int id : {kCreate, kPrint}) {
        editor.click(id);
        EXPECT_EQ(editor.message(), "The requested new picture can not be created.");
        editor.answer(Editor::kOk);
        EXPECT_EQ(editor.modalId(), kDialog);
    }
}

TEST(TiledPicture, NoWindowOpensWhenAnyAllocationFails) {
    Editor editor({.config = {{"CONFIG_singlePicFormat", "3"}}});
    editor.open(randomBitmap(100, 50, 1));
    int failing = 0;
    // Each pass lets a later allocation fail, until one creation gets through and a second window
    // ends the loop.
    while (workspace().windowList.count() == 1) {
        tileAllPictures(editor);
        // Armed after the dialog is filled, so that counting begins with the creation itself.
        memoryManager().failAllocation(++failing);
        editor.click(kCreate);
        editor.cancelAll();
    }
    // Disarms the failure that the successful pass never reached; it would otherwise hit a later
    // allocation.
    memoryManager().failAllocation(0);
    EXPECT_GT(failing, 5);
    // 100 by 50 becomes 64 by 32 in a 64 by 64 tile, so the corner belongs to the background.
    EXPECT_EQ(colorAt(workspace().activePicture->picture, 0, 0), kWhite);
}

TEST(TiledPicture, TheDialogIsTidy) {
    test::expectTidyEverywhere([](Editor& editor) {
        // The long path gives the list an entry that could spoil the layout.
        editor.open(randomBitmap(9, 9, 24), PicKind::Color24, "/photos/2026/summer/by the lake/evening.png");
        tileAllPictures(editor);
        return editor.modal();
    });
}

}  // namespace
}  // namespace kv
