/*
 * Opens the program's file dialogs on prepared folders and inspects the Qt widgets inside them.
 * One test measures that columns, side bar and dialog fit a small screen in both languages; the
 * other tries to rename, delete and create through the dialog and then looks at the disk. Both
 * reach the widgets by Qt's internal object names, such as "treeView" and "sidebar", and have to
 * wait for the file model to fill before they can judge anything. Bystander answers whatever Qt
 * opens meanwhile.
 */
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

/// A folder as one's pictures are: names of 20 to 30 characters, a few hundred bytes to a few megabytes, the
/// types of the dialogs and a folder among them.
void fillUsualFolder(const test::ScratchDirectory& scratch) {
    // Zero bytes are enough, since only names, types and sizes are shown and no file is opened.
    // Six files and one folder make the seven rows that expectWholeColumns() waits for.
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
    // QFileSystemModel reads the folder in the background. Measured before all seven rows are
    // there, the columns might seem wide enough merely because the longest name was still missing.
    ASSERT_TRUE(editor.waitUntil([&] { return folder->model()->rowCount(folder->rootIndex()) == 7; }));

    // header() belongs to QTreeView, not to the base class through which the size hints are read,
    // so the pointer is cast back.
    const QHeaderView& header = *static_cast<const QTreeView*>(folder)->header();
    for (int column = 0; column < header.count(); ++column) {
        const QString heading = header.model()->headerData(column, Qt::Horizontal).toString();
        // The hint for a column covers its contents and the hint for a section its heading; either
        // can be the wider one.
        EXPECT_GE(header.sectionSize(column), folder->sizeHintForColumn(column)) << heading.toStdString();
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << heading.toStdString();
    }
    // The length is the sum of all sections. If it passes the viewport's width, the view has to
    // scroll sideways.
    EXPECT_LE(header.length(), folder->viewport()->width());

    const auto* sidebar = dialog.findChild<QListView*>("sidebar");
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
    // The frame geometry includes the title bar and borders, which must fit as well.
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
            // The checks sit in a shared helper, so a failure there needs the language and the
            // command to tell which round it came from.
            SCOPED_TRACE(std::string(language) + " " + std::to_string(command));
            editor.choose(command);
            auto* dialog = qobject_cast<QFileDialog*>(editor.modal());
            ASSERT_TRUE(dialog);
            expectWholeColumns(editor, *dialog, kScreen);
            editor.cancelAll();
        }
    }
}

/// Says yes to every question that Qt asks in a loop of its own, and notes and closes every menu that it
/// opens so. A dialog that would delete a file then does.
class Bystander {
public:
    // The timer keeps firing while a menu or message box runs its own event loop. Without it the
    // call that opened such a loop would not return, and the test would hang. The callback holds
    // this, so the object has to stay where it was made; its end also ends the timer.
    Bystander() {
        constexpr int kGlanceMilliseconds = 10;
        timer_.callOnTimeout([this] { glance(); });
        timer_.start(kGlanceMilliseconds);
    }

    std::vector<std::string> offered;

private:
    void glance() {
        // The entries are noted before the menu is closed, and separators are left out because
        // they offer nothing.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) offered.push_back(action->text().toStdString());
            }
            menu->close();
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // A box without a Yes button gives null here and is left alone.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
        }
    }

    QTimer timer_;
};

TEST(FileDialogs, OfferNoWayToDeleteRenameOrMakeAFile) {
    const test::ScratchDirectory pictures;
    ASSERT_TRUE(
        pictures.run("mkdir -p Bilder/Urlaub && cd Bilder && head -c 250 /dev/zero >holiday.bmp && "
                     "head -c 250 /dev/zero >Urlaub/lake.bmp"));
    const std::string folder = pictures / "Bilder/";
    Editor editor({.config = {{"PICTURE_LOADPATH", folder},
                              {"PICTURE_SAVEPATH", folder},
                              {"PICTURE_MASKPATH", folder},
                              {"DICT_LASSOPATH", folder}}});
    editor.open(test::randomBitmap(9, 7, 24));
    for (const int command : {Cmd::Open, Cmd::SaveAs, Cmd::LoadMask, Cmd::SaveMaskAs, Cmd::LassoLoad}) {
        SCOPED_TRACE(command);
        editor.choose(command);
        auto* dialog = qobject_cast<QFileDialog*>(editor.modal());
        ASSERT_TRUE(dialog);
        dialog->selectNameFilter(dialog->nameFilters().last());
        auto* files = dialog->findChild<QFileSystemModel*>();
        QAbstractItemView* view = dialog->findChild<QTreeView*>("treeView");
        // The dialog can show its files in detail or as a list, and only the visible view is a
        // fair target for keys and clicks.
        if (!view->isVisible()) view = dialog->findChild<QListView*>("listView");
        ASSERT_TRUE(files && view && view->isVisible());
        // Waits until the model has read both entries, holiday.bmp and Urlaub; before that,
        // index() might not find them.
        ASSERT_TRUE(editor.waitUntil(
            [&] { return files->rowCount(files->index(QString::fromStdString(folder))) == 2; }));

        for (const char* name : {"holiday.bmp", "Urlaub"}) {
            SCOPED_TRACE(name);
            const QModelIndex file = files->index(QString::fromStdString(folder + name));
            // Views ask for this flag before they let a name be edited in place.
            EXPECT_FALSE(files->flags(file) & Qt::ItemIsEditable) << "it can be renamed";
            view->setCurrentIndex(file);
            view->setFocus();
            // Must exist before the key is pressed, to say yes should a question appear. Each name
            // gets a new one, so the list of offered entries starts empty.
            const Bystander bystander;
            editor.key(Qt::Key_Delete);
            const QPoint at = view->visualRect(file).center();
            // The event carries the spot twice, relative to the viewport and on the screen. The
            // view finds the entry by the first, and menus are placed by the second.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &menu);
            // Lets pending events run first, so that a late deletion or menu would still be seen
            // by the checks below.
            editor.settle();
            EXPECT_TRUE(std::filesystem::exists(folder + name));
            EXPECT_THAT(bystander.offered, testing::IsEmpty());
        }
        // Deleting a folder removes what lies in it too, so the picture inside is checked on its
        // own.
        EXPECT_TRUE(std::filesystem::exists(folder + "Urlaub/lake.bmp"));
        const auto* newFolder = dialog->findChild<QToolButton*>("newFolderButton");
        // Both a missing button and a hidden one will do.
        EXPECT_FALSE(newFolder && newFolder->isVisible()) << "it offers a new folder";
        editor.cancelAll();
    }
}

}  // namespace
}  // namespace kv
