/*
 * Checks the single color field and the overlapping front and back pair, both of which open the
 * color dialog on a click. The field keeps its own color and reports edits through a callback,
 * while the pair works directly on two variables of its owner. The tests click, answer the dialog,
 * and then look at the drawn pixels as well as the stored colors.
 */
#include "ui/controls/color_field.h"
#include "ui/controls/color_pair_control.h"
#include "ui/controls/control_fixture.h"

namespace kv {
namespace {

using test::colorAt;

constexpr Color kRed = Color::rgb(255, 0, 0);
constexpr Color kGreen = Color::rgb(0, 255, 0);
constexpr Color kBlue = Color::rgb(0, 0, 255);

struct ColorControls : test::ControlFixture {
    enum DialogControl { kCancel = 1022, kOk = 1025, kBlueUserColor = 1050 };

    /// Clicks the control, and picks blue in the dialog that this opens.
    void pickBlue(const BitmapControl& control, Point point, DialogControl button) {
        editor.drag(control.window(), {point});
        // A failed ASSERT leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(editor.modal());
        editor.drag(editor.control(kBlueUserColor), {{5, 5}});
        editor.click(button);
    }
};

TEST_F(ColorControls, AFieldTakesTheDialogsColorOnlyOnOk) {
    ColorField field(placeholder(), kParts.id, kRed);
    std::vector<Color> edits;
    field.onEdited = [&](Color color) { edits.push_back(color); };
    show({20, 10});
    pickBlue(field, {5, 5}, kCancel);
    EXPECT_EQ(colorAt(inside(field), 19, 9), kRed);
    pickBlue(field, {5, 5}, kOk);
    EXPECT_EQ(colorAt(inside(field), 19, 9), kBlue);
    // Two dialogs were opened but only one edit is heard, because Cancel reports nothing.
    EXPECT_THAT(edits, testing::ElementsAre(kBlue));

    field.setEditable(false);
    editor.drag(field.window(), {{5, 5}});
    EXPECT_FALSE(editor.modal());
}

TEST_F(ColorControls, ThePairDrawsTwoSquaresAndFollowsItsVariables) {
    Color front = kBlue;
    Color back = kGreen;
    const ColorPairControl pair(placeholder(), kParts.id, front, back);
    show({12, 9});
    // Only the variable changes and no method of the pair is called, so the control has to notice
    // the new color by itself. That is why the test waits before comparing.
    front = kRed;
    const Bitmap expected = test::bitmapOfText(
        {
            "....wwwwwwww",
            "....w222222d",
            "wwwwwwwwd22d",
            "w1111111d22d",
            "w1111111d22d",
            "w1111111dddd",
            "w1111111d...",
            "w1111111d...",
            "dddddddd....",
        },
        {{'.', Color::gray(0xCC)}, {'w', kWhite}, {'d', Color::gray(128)}, {'1', kRed}, {'2', kGreen}});
    // Rows count from the bottom, so (2, 2) lies in the front square at the lower left.
    EXPECT_TRUE(editor.waitUntil([&] { return colorAt(inside(pair), 2, 2) == kRed; }));
    EXPECT_TRUE(test::samePixels(inside(pair), expected));
}

TEST_F(ColorControls, ThePairEditsTheSquareInFrontAndSwapsInItsCorners) {
    Color front = kRed;
    Color back = kGreen;
    const ColorPairControl pair(placeholder(), kParts.id, front, back);
    const auto colors = [&] { return std::pair(front, back); };
    show({30, 30});
    // The squares overlap in the middle, and there the click belongs to the front one.
    pickBlue(pair, {15, 15}, kCancel);
    EXPECT_EQ(colors(), std::pair(kRed, kGreen));
    pickBlue(pair, {15, 15}, kOk);
    EXPECT_EQ(colors(), std::pair(kBlue, kGreen));

    // A colour that the control does not show yet is not lost.
    front = kWhite;
    // (3, 28) is in the free corner at the upper left, outside both squares, so the click swaps.
    // It swaps what the variables hold now, white and green, and not the blue still drawn.
    editor.drag(pair.window(), {{3, 28}});
    EXPECT_EQ(colors(), std::pair(kGreen, kWhite));
    pickBlue(pair, {21, 15}, kOk);
    EXPECT_EQ(colors(), std::pair(kGreen, kBlue));
    EXPECT_EQ(colorAt(inside(pair), 25, 25), kBlue);
}

}  // namespace
}  // namespace kv
