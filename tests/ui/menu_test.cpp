/*
 * Checks which commands the menus offer, how they are listed and which shortcut each one shows.
 * Rules for single commands are asked of the menu directly with a made-up MenuContext, while the
 * state of the main window is followed by opening and closing real pictures. ui().frameMenu and
 * ui().pictureMenu belong to the running editor, so each test has to create one first.
 */
#include "ui/menu.h"

#include "support/allocations.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;
using testing::ElementsAre;

TEST(Menu, EnablesItemsByTheKindAndStateOfThePicture) {
    const Editor editor;
    constexpr int kAsked[] = {
        Cmd::ConvertThreshold, Cmd::ConvertGray, Cmd::Border, Cmd::ReplaceColor, Cmd::LassoLoad,
        Cmd::LassoRemove,      Cmd::Undo,        Cmd::Redo,   Cmd::Save};
    // One character for each command in kAsked, in that order. For the black and white picture
    // ".x....x.x" means that converting to gray, undo and save are enabled. Its lasso can't be
    // removed, whereas the one of the gray picture can.
    const std::pair<MenuContext, std::string> cases[] = {
        {{}, "........x"},
        {{.kind = PicKind::BlackWhite, .hasLasso = true, .canUndo = true}, ".x....x.x"},
        {{.kind = PicKind::Gray8, .hasLasso = true}, "x.xxxx..x"},
        {{.kind = PicKind::Color8, .canRedo = true}, "xxx....xx"},
        {{.kind = PicKind::Color24}, "xxxxx...x"},
    };
    for (const auto& [context, expected] : cases) {
        std::string enabled;
        for (const int id : kAsked) enabled += ui().pictureMenu->isEnabled(id, context) ? 'x' : '.';
        EXPECT_EQ(enabled, expected) << "kind " << int(context.kind);
    }
}

TEST(Menu, OfTheMainWindowFollowsTheActivePicture) {
    Editor editor;
    const auto state = [&] {
        return std::pair{editor.isEnabled(Cmd::MultiPicture), editor.isEnabled(Cmd::ModifyHue)};
    };
    EXPECT_EQ(state(), std::pair(false, false));
    editor.open(test::randomBitmap(8, 8, 8));
    EXPECT_EQ(state(), std::pair(true, false));
    editor.open(test::randomBitmap(8, 8, 24));
    EXPECT_EQ(state(), std::pair(true, true));
    // Closes the 24 bit picture. The 8 bit one becomes active again, and changing the hue is
    // disabled with it.
    editor.choose(Cmd::Close);
    EXPECT_EQ(state(), std::pair(true, false));
}

TEST(Menu, ListsCommandsWithoutSeparatorsAndSubmenus) {
    const Editor editor;
    EXPECT_THAT(ui().frameMenu->listItems(), ElementsAre(100, 700, 400, 1000, 1300, 1600));
    EXPECT_THAT(ui().frameMenu->listItems(Cmd::ColorMenu), ElementsAre(710, 720, 725, 740, 750, 760));
    const std::vector<int> actions = ui().pictureMenu->listItems(Cmd::ActionMenu);
    EXPECT_EQ(actions.front(), Cmd::ConvertThreshold);
    EXPECT_EQ(actions.size(), 29);
    // The command exists, but in the other menu, so this one has no text for it.
    EXPECT_FALSE(ui().frameMenu->itemText(Cmd::LassoRemove));
}

TEST(Menu, HasHelpForEveryCommandAndFindsItWithoutAllocating) {
    const Editor editor;
    // Goes through every command below every top entry of both menus, so a new command without a
    // help text fails here.
    for (const Menu* menu : {ui().frameMenu.get(), ui().pictureMenu.get()}) {
        for (const int top : menu->listItems()) {
            for (const int id : menu->listItems(top)) {
                const char* help = nullptr;
                // As the bubble help asks while the pointer moves over the menu.
                EXPECT_EQ(test::allocationsDuring(
                              [&] { help = settings().languageTexts.getString(menu->helpKey(id)); }),
                          0)
                    << id;
                EXPECT_TRUE(help) << menu->helpKey(id);
            }
        }
    }
}

TEST(Menu, LeavesACombinationThatBothTablesClaimToTheMainWindow) {
    // The picture window's table claims Ctrl+L, which the main window already uses for Load
    // Picture. Save therefore shows no shortcut, while Ctrl+K, which nobody else claims, still
    // reaches Save As.
    Editor editor({.config = {{"CONFIG_CLIENTACCTABLE", "0002 0000 >0011 006c 2724<>0011 006b 272e<"}}});
    editor.open(test::randomBitmap(8, 8, 8));
    EXPECT_EQ(editor.menuItem(Cmd::Open)->text(), "&Load Picture...\tCtrl+L");
    EXPECT_EQ(editor.menuItem(Cmd::Save)->text(), "&Save");
    EXPECT_EQ(editor.menuItem(Cmd::SaveAs)->text(), "Save &As...\tCtrl+K");
}

}  // namespace
}  // namespace kv
