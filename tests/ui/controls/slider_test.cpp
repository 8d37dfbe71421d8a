/*
 * Checks the slider with its thumb, arrows and value text, the timing of a held arrow, and the
 * slider that shows gamma values. Input goes through the real widgets, and a listener collects
 * each reported value so that missing and repeated reports both show up. A held arrow runs on a
 * timer, which is why those tests wait for a value instead of counting steps. The gamma slider
 * adds a mapping between positions and gammas on top of the same behaviour.
 */
#include "ui/controls/control_fixture.h"
#include "ui/controls/gamma_slider.h"

namespace kv {
namespace {

using testing::ElementsAre;

struct SliderTest : test::ControlFixture {
    void listenTo(Slider& slider) {
        slider.onValueChanged = [this](int value) { heard.push_back(value); };
    }
    std::string valueText() const { return dialog.item(kParts.valueText).text(); }

    std::vector<int> heard;
};

TEST_F(SliderTest, DrawsTheThumbStretchedAndCentredOnTheValue) {
    // The thumb covers columns 1 to 13, whose middle is column 7, the value.
    const Slider slider(dialog, kParts, {0, 16}, 7);
    show({16, 7});
    const Bitmap expected = test::bitmapOfText(
        {
            ".0000000000000..",
            ".0222222222221..",
            ".0222222222210..",
            ".0221120211100..",
            ".0221120211100..",
            ".0210000000000..",
            ".0100000000000..",
        },
        {{'.', dialogBackground()}, {'0', Color::gray(128)}, {'1', Color::gray(200)}, {'2', kWhite}});
    EXPECT_TRUE(test::samePixels(inside(slider), expected));
    EXPECT_EQ(valueText(), "  7");
}

TEST_F(SliderTest, FollowsADragOfTheThumbAndJumpsToAClickBesideIt) {
    Slider slider(dialog, kParts, {0, 100}, 50);
    listenTo(slider);
    show({200, 14});
    // Two pixels make one value here. The press at 98 hits the thumb beside its centre without
    // moving it, so nothing is heard; ten pixels further on gives 50 + 5 = 55. Points beyond the
    // ends are held to 100 and 0.
    editor.drag(slider.window(), {{98, 5}, {108, 5}, {98, 9}, {900, 40}, {-30, 5}});
    EXPECT_THAT(heard, ElementsAre(55, 50, 100, 0));

    // The thumb now stands at 0, so this press is beside it and jumps to (61 - 1) / 2 = 30. Such a
    // press does not start a drag, and the move to 150 changes nothing.
    editor.drag(slider.window(), {{61, 5}, {150, 5}});
    EXPECT_EQ(valueText(), " 30");
}

TEST_F(SliderTest, CanKeepItsNewsUntilTheRelease) {
    Slider slider(dialog, kParts, {0, 100}, 50);
    listenTo(slider);
    slider.setNotifyOnRelease(true);
    show({200, 14});
    editor.drag(slider.window(), {{101, 5}, {111, 5}, {121, 5}});
    // Twenty pixels add 10 to the value; the 55 passed on the way is not reported.
    EXPECT_THAT(heard, ElementsAre(60));

    const Button arrow = dialog.button(kParts.increase);
    editor.press(arrow, {5, 5});
    ASSERT_TRUE(editor.waitUntil([&] { return slider.getValue() >= 64; }));
    EXPECT_THAT(heard, ElementsAre(60));
    editor.release(arrow, {5, 5});
    editor.wait(120);
    // The arrow may step beyond 64 before the release, so the expected value is read from the
    // slider.
    EXPECT_THAT(heard, ElementsAre(60, slider.getValue()));
}

TEST_F(SliderTest, AnArrowStepsOnceByMouseAndByKeyboard) {
    Slider slider(dialog, kParts, {1, 3}, 1);
    listenTo(slider);
    show({200, 14});
    // The value is already at its minimum, so this click is not heard.
    editor.click(kParts.decrease);
    editor.click(kParts.increase);
    editor.key(Qt::Key_Space, {}, dialog.item(kParts.increase));
    editor.key(Qt::Key_Space, {}, dialog.item(kParts.decrease));
    EXPECT_THAT(heard, ElementsAre(2, 3, 2));
    EXPECT_FALSE(slider.isTracking());
}

TEST_F(SliderTest, AnArrowRepeatsUntilItsReleaseWhereverThePointerGoes) {
    Slider slider(dialog, kParts, {0, 1000}, 0);
    show({200, 14});
    const Button arrow = dialog.button(kParts.increase);
    editor.press(arrow, {5, 5});
    editor.move(arrow, {-200, 60});
    ASSERT_TRUE(editor.waitUntil([&] { return slider.getValue() >= 4; }));
    editor.move(arrow, {5, 5});
    editor.release(arrow, {-200, 60});
    EXPECT_FALSE(slider.isTracking());
    const int released = slider.getValue();
    // Longer than the repeat delays that follow the first one, so a timer still running would
    // change the value.
    editor.wait(150);
    EXPECT_EQ(slider.getValue(), released);
}

TEST_F(SliderTest, StopsRepeatingWhenItsArrowIsDisabled) {
    Slider slider(dialog, kParts, {0, 100}, 0);
    show({200, 14});
    const Button arrow = dialog.button(kParts.increase);
    editor.press(arrow, {5, 5});
    arrow.setEnabled(false);
    EXPECT_TRUE(editor.waitUntil([&] { return !slider.isTracking(); }));
    // Below the maximum, so the repeating ended because of the disabled arrow and not at the end
    // of the range.
    EXPECT_LT(slider.getValue(), 100);
    editor.release(arrow, {5, 5});
}

TEST_F(SliderTest, BearsOddRangesAndSizesAndMissingParts) {
    // The arrows and the value text are left out, and the range is reversed. The start value 20
    // then becomes the first bound, 9.
    Slider slider(dialog, {.placeholder = kParts.placeholder, .id = kParts.id}, {9, 2}, 20);
    EXPECT_EQ(slider.getValue(), 9);
    // A range of one value has no length to divide by, and the sizes below leave the thumb little
    // or no room.
    slider.setRange({0, 0});
    for (const Size size : {Size{0, 0}, {1, 1}, {200, 3}}) {
        show(size);
        editor.drag(slider.window(), {{1, 1}, {50, 1}});
        editor.drag(slider.window(), {{size.width, 1}});
        EXPECT_EQ(slider.getValue(), 0);
    }
}

TEST(ArrowRepeat, GetsFasterUntilItStepsByFiveEvery40Milliseconds) {
    constexpr std::pair<int, int> kDelaysAndSteps[] = {{500, 1}, {95, 2}, {90, 2}, {85, 2}, {80, 3},
                                                       {75, 3},  {70, 3}, {65, 4}, {60, 4}, {55, 4},
                                                       {50, 5},  {45, 5}, {40, 5}, {40, 5}};
    ArrowRepeat repeat;
    for (const auto& [delay, step] : kDelaysAndSteps) {
        // The delay is read first because nextStep() moves on to the following pair.
        EXPECT_EQ(repeat.delay(), delay);
        EXPECT_EQ(repeat.nextStep(), step);
    }
}

TEST(GammaSlider, EveryPositionComesBackFromItsGamma) {
    for (int position = 3; position <= 119; ++position)
        EXPECT_EQ(GammaSlider::positionOfGamma(GammaSlider::gammaOfPosition(position)), position);
    // Up to position 30 the gamma is position / 30, so 15 gives 0.5. Above it each position adds a
    // tenth: 45 gives 1 + 15 / 10 = 2.5.
    for (const auto& [position, gamma] : {std::pair{3, 0.1}, {15, 0.5}, {30, 1.0}, {45, 2.5}, {119, 9.9}})
        EXPECT_DOUBLE_EQ(GammaSlider::gammaOfPosition(position), gamma);
    // 2.05 lies between positions 40 and 41, and the lower one is taken.
    EXPECT_EQ(GammaSlider::positionOfGamma(2.05), 40);
}

TEST_F(SliderTest, AGammaSliderShowsItsGammaAndLeavesADragAlone) {
    GammaSlider slider(dialog, kParts, {.shown = "Gamma:%2.1f", .hidden = "GAMMA_GROUP"});
    listenTo(slider);
    EXPECT_EQ(valueText(), "Gamma:1.0");
    slider.setGammaSlider(2.5);
    slider.setGammaSlider(2.5);
    slider.setVisible(false);
    EXPECT_EQ(valueText(), "Gamma");

    slider.setVisible(true);
    // Positions 3 to 119 span 116, so one pixel is one position. Gamma 2.5 is position 45, under
    // the press at 43 - 1 + 3.
    show({116, 14});
    editor.press(slider.window(), {43, 5});
    editor.move(slider.window(), {48, 5});
    // Ignored while the thumb is held: the drag still ends at position 50, gamma 3.0, and no 30 is
    // heard.
    slider.setGammaSlider(1);
    editor.release(slider.window(), {48, 5});
    EXPECT_EQ(valueText(), "Gamma:3.0");
    EXPECT_THAT(heard, ElementsAre(45, 50));
}

}  // namespace
}  // namespace kv
