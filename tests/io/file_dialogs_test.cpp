#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

/// A folder as one's pictures are: names of 20 to 30 characters, a few hundred bytes to a few megabytes, the
/// types of the dialogs and a folder among them.
void fillUsualFolder(const test::ScratchDirectory& scratch) {
    ASSERT_TRUE(
        scratch.run("mkdir -p Bilder/'Urlaub an der Ostsee 2024' && cd Bilder && "
                    "head -c 250 /dev/zero >holiday_at_the_lake_2024.bmp && "
                    "head -c 3700 /dev/zero >scanned_letter_from_march.bmp && "
                    "head -c 999000 /dev/zero >portrait_of_grandmother_v2.jpg && "
                    "head -c 4321000 /dev/zero >sunset_over_the_harbour.png && "
                    "head -c 120 /dev/zero >old_town_lasso_outline.las && "
                    "head -c 800 /dev/zero >Sternwarte_bei_Nacht.img"));
}

/// Every column of the folder and the side bar as wide as its contents and its heading, with no need to
/// scroll sideways; and the whole dialog on the screen.
void expectWholeColumns(Editor& editor, QFileDialog& dialog, Size screen) {
    // With every file shown, the type column holds all the dialogs' types.
    dialog.selectNameFilter(dialog.nameFilters().last());
    // QTreeView hides the size hint that its base offers.
    const QAbstractItemView* folder = dialog.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(folder && folder->isVisible()) << "the folder is not shown in detail";
    ASSERT_TRUE(editor.waitUntil([&] { return folder->model()->rowCount(folder->rootIndex()) == 7; }));

    const QHeaderView& header = *static_cast<const QTreeView*>(folder)->header();
    for (int column = 0; column < header.count(); ++column) {
        const QString heading = header.model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header.sectionSize(column), folder->sizeHintForColumn(column)) << heading.toStdString();
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << heading.toStdString();
    }
    EXPECT_LE(header.length(), folder->viewport()->width());

    const auto* sidebar = dialog.findChild<QListView*>("sidebar");
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
    EXPECT_TRUE(QRect(0, 0, screen.width, screen.height).contains(dialog.frameGeometry()))
        << dialog.frameGeometry().width() << " x " << dialog.frameGeometry().height();
}

TEST(FileDialogs, ShowTheColumnsOfAUsualFolderWholeOnASmallScreen) {
    const test::ScratchDirectory pictures;
    fillUsualFolder(pictures);
    const std::string folder = pictures / "Bilder/";
    constexpr Size kScreen{1024, 768};
    for (const char* language : {"-ENGLISH", "-DEUTSCH"}) {
        Editor editor({.arguments = {language},
                       .config = {{"PICTURE_LOADPATH", folder},
                                  {"PICTURE_SAVEPATH", folder},
                                  {"PICTURE_MASKPATH", folder},
                                  {"DICT_LASSOPATH", folder}},
                       .screen = kScreen});
        editor.open(test::randomBitmap(9, 7, 24));
        for (const int command : {Cmd::Open, Cmd::SaveAs, Cmd::LoadMask, Cmd::LassoLoad}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(command));
            editor.choose(command);
            auto* dialog = qobject_cast<QFileDialog*>(editor.modal());
            ASSERT_TRUE(dialog);
            expectWholeColumns(editor, *dialog, kScreen);
            editor.cancelAll();
        }
    }
}

}  // namespace
}  // namespace kv
