/*
 * Drives a loading bar, a slider, a check box and an edit box with simulated touches and keys,
 * then compares their state or what their callbacks collected. The callback tests mix changes made
 * by code with the player's, and only the latter may be reported. The edit box tests begin with
 * the box focused by a tap, so typed text reaches it at once.
 */
#include "host/widget/check_box.h"
#include "host/widget/edit_box.h"
#include "host/widget/slider.h"
#include "widget_fixture.h"

#include <cmath>

namespace moru::host {
namespace {

using ControlsTest = WidgetFixture;
using testing::ElementsAre;

TEST_F(ControlsTest, ALoadingBarTakesAnyNumber)
{
    auto& bar = scene->add<LoadingBar>();
    // NaN compares false with everything, so a plain clamp would let it through; it has to end as
    // 0.
    for (const auto& [given, shown] : {std::pair(-5.0, 0.0), {42.5, 42.5}, {INFINITY, 100.0}, {NAN, 0.0}}) {
        bar.setPercent(given);
        EXPECT_EQ(bar.getPercent(), shown);
    }
}

TEST_F(ControlsTest, ASliderReportsOnlyThePlayersChanges)
{
    auto& slider = scene->add<Slider>(Slider::Look{.groove = {}, .fill = {}, .knob = {}, .inset = 10});
    slider.setContentSize({420, 40});
    slider.setPosition(310, 100);
    std::vector<int> reports;
    slider.setOnChanged([&](int percent) { reports.push_back(percent); });

    slider.setPercent(80);
    // The groove runs from 110 to 510 (420 wide around 310, less 10 at each end), so 210 gives
    // (210 - 110) / 400 = 25. Moves past the end stay at 100 and add no further report.
    pull({210, 100}, {900, 300}, 3);
    client.touches().move({-50, 0});
    EXPECT_THAT(reports, ElementsAre(25, 100, 0));
}

TEST_F(ControlsTest, ACheckBoxTogglesWhenReleasedOverIt)
{
    auto& box = scene->add<CheckBox>(Picture(), Picture());
    box.setContentSize({60, 60});
    box.setPosition(100, 100);
    std::vector<bool> reports;
    box.setOnChanged([&](bool selected) { reports.push_back(selected); });

    box.setSelected(true);
    tap({100, 100});
    // Releasing 200 to the right, off the box, must change nothing; a toggle here would add a
    // third report.
    drag({100, 100}, {200, 0});
    tap({100, 100});
    EXPECT_THAT(reports, ElementsAre(false, true));
}

class EditBoxTest : public WidgetFixture {
protected:
    EditBoxTest()
    {
        box.setPosition(300, 100);
        tap({300, 100});
    }

    void press(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            keyboard.press(key);
    }

    EditBox& box = scene->add<EditBox>(Size(500, 80), "");
    Keyboard& keyboard = client.keyboard();
};

TEST_F(EditBoxTest, EditsWholeCharacters)
{
    keyboard.type("a摩露b");
    // Backspace takes 露, then Home makes the next Backspace and Left do nothing; Right steps over
    // "a" and Delete takes 摩, leaving "ab".
    press({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Left, Key::Right, Key::Delete});
    keyboard.type("é");
    press({Key::End, Key::Delete, Key::Right});
    keyboard.type("!");
    EXPECT_EQ(box.getText(), "aéb!");
}

TEST_F(EditBoxTest, APasteLosesLineBreaksAndWhatExceedsTheLimit)
{
    box.setText("<>");
    box.setMaxLength(5);
    press({Key::Left});
    // The two brackets leave room for three of the limit's five characters, so 四 is dropped and
    // ">" stays behind the caret.
    keyboard.type("一\r\n二\t三四");
    EXPECT_EQ(box.getText(), "<一二三>");
}

TEST_F(EditBoxTest, ACompositionCountsOnlyOnceCommitted)
{
    keyboard.type("x");
    keyboard.compose("mo");
    // While a composition is open, Backspace must not reach the committed "x".
    press({Key::Backspace});
    EXPECT_EQ(box.getText(), "x");
    keyboard.type("摩");
    keyboard.compose("lu");
    // Losing focus discards the open "lu", and later typing goes nowhere.
    tap({900, 900});
    keyboard.type("lost");
    EXPECT_EQ(box.getText(), "x摩");
}

TEST_F(EditBoxTest, ATapPlacesTheCaret)
{
    box.setText("一二三");
    tap({115, 100});
    keyboard.type("-");
    EXPECT_EQ(box.getText(), "一-二三");
}

TEST_F(EditBoxTest, GivesUpTheKeyboardWhenHiddenOrRemoved)
{
    box.setVisible(false);
    // Hiding gives the keyboard up by the next frame, whereas the removal below must do so at
    // once.
    wait(FRAME);
    EXPECT_FALSE(keyboard.isActive());

    box.setVisible(true);
    box.focus();
    box.setOnReturn([&] { box.removeFromParent(); });
    EXPECT_TRUE(keyboard.isActive());
    press({Key::Enter});
    EXPECT_FALSE(keyboard.isActive());
}

} // namespace
} // namespace moru::host
