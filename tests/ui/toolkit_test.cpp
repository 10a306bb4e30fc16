/*
 * Plays touches and time into a running client and reads back what the UI helpers made of them:
 * clicks, sounds, texts, node trees and log lines. The fixture shows one scene, centres 400 by 400
 * boxes in it and lets callbacks count into one counter. Platform, director, prefab pool and event
 * manager are reached through shared accessors, so a test acts on the same objects as the helpers.
 * Pop-ups, countdowns and effects move on as the client's clock is run, so a test runs it before
 * it expects their next state.
 */
#include "support/client/client.h"
#include "support/log_capture.h"
#include "tool/json_view.h"
#include "ui/base/base_scene.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/prefab/prefab_common_ball.h"
#include "ui/tips/number_tips.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/effect_tool.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;

struct CountingAudio : host::SilentAudio {
    void playEffect(const std::string& /*path*/) override { ++effects; }

    int effects = 0;
};

struct Toolkit : testing::Test {
    host::Node& addBox(host::Node& parent, std::string name = "box")
    {
        auto& box = parent.add();
        box.setName(std::move(name));
        box.setContentSize({400, 400});
        box.setAnchorPoint({0.5, 0.5});
        box.setPosition(center);
        return box;
    }

    const host::Vec2 center{540, 960};
    test::Client client{{.audio = std::make_unique<CountingAudio>()}};
    // Needs client to be built first, as members are initialised in the order of declaration. The
    // cast throws std::bad_cast if the platform holds any other audio.
    CountingAudio& audio = dynamic_cast<CountingAudio&>(host::Platform::getInstance().audio());
    BaseScene& scene = client.show<BaseScene>();
    int clicks = 0;
};

TEST_F(Toolkit, AButtonClicksOnlyOnAShortReleaseInside)
{
    auto& box = addBox(scene);
    gUITool::registerButton(box, [&] { ++clicks; });
    // Offsets from the centre, so the box ends at 200. The move to (30, 100) is 104 long and still
    // clicks while 101 along one axis does not, so the straight length is not what counts. From
    // 180 to 230 a short touch starts inside and ends outside, which sounds but does not click;
    // the reverse does neither.
    const struct {
        host::Vec2 from, to;
        int clicks, sounds;
    } cases[] = {
        {{0, 0}, {30, 100}, 1, 1}, {{0, 0}, {101, 0}, 0, 0}, {{180, 0}, {230, 0}, 0, 1}, {{230, 0}, {180, 0}, 0, 0}};
    for (const auto& touch : cases) {
        clicks = audio.effects = 0;
        client.drag(center + touch.from, center + touch.to);
        EXPECT_EQ(clicks, touch.clicks) << touch.to.x;
        EXPECT_EQ(audio.effects, touch.sounds) << touch.to.x;
        EXPECT_DOUBLE_EQ(box.getScale(), 1);
    }
}

TEST_F(Toolkit, ADisabledHiddenOrUnregisteredButtonLetsTouchesThrough)
{
    int beneath = 0;
    // Lies at the same place but was registered first, so it counts the touches that the other box
    // lets through.
    gUITool::registerButton(addBox(scene), [&] { ++beneath; });
    auto& group = scene.add();
    auto& box = addBox(group);
    Button button = gUITool::registerButton(box, [&] { ++clicks; });

    button.setEnable(false);
    EXPECT_TRUE(box.isGray());
    client.tapAt(center);
    button.setEnable(true);
    group.setVisible(false);
    client.tapAt(center);
    group.setVisible(true);
    client.tapAt(center);
    gUITool::unRegisterButton(button);
    client.tapAt(center);
    // Of the four taps, the third alone finds the button enabled, visible and registered. The
    // second misses it because its parent is hidden.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beneath, 3);
}

TEST_F(Toolkit, PlaceholdersAreFilledOnceAndAMissingWidgetIsNamed)
{
    const test::LogCapture log;
    auto& root = scene.add();
    for (const char* name :
         {"prefab_common_ball-ball-1", "prefab_common_ball-ball-2", "prefab_common_ball-icon-x", "prefab_absent-x"})
        addBox(root, name);
    gUITool::initCommonWidget(root, "a.csb");
    // A second pass over the same root adds nothing, hence the single child below, but the widgets
    // it returns still include the prefabs made by the first pass.
    const Widgets widgets = gUITool::initCommonWidget(root, "a.csb");

    EXPECT_EQ(widgets.prefabs<PrefabCommonBall>("ball").size(), 2);
    EXPECT_EQ(widgets.get("createdPrefab2").getChildren().size(), 1);
    EXPECT_EQ(widgets.get<PrefabCommonBall>("icon").getParent()->getName(), "createdPrefab");
    EXPECT_TRUE(log.contains("No prefab name is [prefab_absent], auto create failed!"));
    EXPECT_THAT([&] { widgets.get("spIcon"); },
                testing::ThrowsMessage<DataError>(testing::StrEq("a.csb: the node \"spIcon\" is missing")));
}

TEST_F(Toolkit, APopUpIsModalAndClosesOnATapOutside)
{
    // Large enough to lie under both points touched below, so clicks would rise if the pop-up let
    // a touch through.
    gUITool::registerButton(addBox(scene), [&] { ++clicks; }, {.size = host::Size(4000, 4000)});
    CommonMessagePopLayer::open("a");
    EXPECT_FALSE(host::director().touches().isEnabled());
    client.run(0.3);

    const host::Vec2 outside{540, 100};
    // A drag across the edge, in either direction, leaves the layer open; a tap that begins and
    // ends outside closes it.
    client.drag(center, outside);
    client.drag(outside, center);
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 1);
    client.tapAt(outside);
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(host::director().touches().isEnabled());
}

TEST_F(Toolkit, OneDialogShowsAtATimeButItsAnswerMayOpenTheNext)
{
    // The callback can open a dialog because the first no longer counts as showing when its answer
    // is delivered.
    CommonMessagePopLayer::confirm("first", [] { CommonMessagePopLayer::open("next"); });
    CommonMessagePopLayer::open("dropped");
    client.run(0.3);
    EXPECT_EQ(client.text("textMessage"), "first");
    client.tap("imgbtnOK");
    EXPECT_EQ(client.text("textMessage"), "next");
    EXPECT_FALSE(client.has("imgbtnCancel"));
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 1);
}

TEST_F(Toolkit, InputComesBackWhenTheSceneIsReplacedDuringAnAnimation)
{
    CommonMessagePopLayer::open("a");
    // No time has been run since the pop-up opened, so its animation is cut short here and cannot
    // be what turns touches on again.
    client.show<BaseScene>();
    EXPECT_TRUE(host::director().touches().isEnabled());
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 0);
}

TEST_F(Toolkit, TheConsoleButtonOpensTheConsoleAndGoesWhenHeld)
{
    const host::Vec2 button = test::Client::centerOf(client.get("spBtnDebug"));
    // Held for 4.9 seconds the button still opens the console; at 5.1 it disappears and no console
    // opens.
    client.drag(button, button, 0, 4.9);
    client.tap("view_debug/spbtnClose");
    client.drag(button, button, 0, 5.1);
    EXPECT_FALSE(client.has("spBtnDebug"));
    EXPECT_FALSE(client.has("view_debug"));

    settings().DEBUG = 1;
    client.show<BaseScene>();
    EXPECT_FALSE(client.has("spBtnDebug"));
}

TEST_F(Toolkit, ACountdownEndsOnceAfterItsSeconds)
{
    auto& label = scene.add<host::Label>();
    gTimeTool::downCount(label, 3, "剩", "完", [&] { ++clicks; });
    std::vector<std::string> shown;
    // Half a second of offset puts each sample in the middle of a second: 0.5, 1.5 and 2.5 show 3,
    // 2 and 1, while 3.5 and 4.5 show the end text.
    client.run(0.5);
    for (int second = 0; second < 5; ++second, client.run(1))
        shown.push_back(label.getString());
    EXPECT_THAT(shown, ElementsAre("剩3秒", "剩2秒", "剩1秒", "完", "完"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Toolkit, ABadgeFollowsItsOwnIdWhileOnScreen)
{
    auto& box = addBox(scene);
    auto& badge = NumberTips::addNumberTip("mission", box, 3);
    gEventMgr.trigEvent(gEventConst::NUMBER_TIPS_CHANGED, "mail", 0);
    EXPECT_EQ(client.text("box"), "3");
    // The same id on the same box yields the existing badge with its new number, and zero hides
    // it.
    EXPECT_EQ(&NumberTips::addNumberTip("mission", box, 0), &badge);
    EXPECT_FALSE(badge.isVisible());
    box.removeFromParent();
    EXPECT_FALSE(gEventMgr.hasRegEvent(gEventConst::NUMBER_TIPS_CHANGED));
}

TEST_F(Toolkit, SevenStarsAreOneBigPipAndAPooledIconComesBack)
{
    auto& icon = scene.addChild(PrefabPool::getInstance().get<PrefabCommonBall>());
    const auto pipsFor = [&](int star) {
        icon.setData(5, star);
        std::string shown;
        for (const auto* pip : icon.getStar())
            shown += pip->isVisible() ? '*' : '.';
        return shown;
    };
    EXPECT_EQ(pipsFor(0), "");
    EXPECT_EQ(pipsFor(7), "......*");
    // The seven pips made for star 7 stay in the list, so a lower star hides the last four instead
    // of removing them.
    EXPECT_EQ(pipsFor(3), "***....");

    PrefabPool::getInstance().recyle(icon);
    EXPECT_EQ(icon.getParent(), nullptr);
    EXPECT_EQ(PrefabPool::getInstance().get<PrefabCommonBall>().get(), &icon);
}

TEST_F(Toolkit, AFinishedEffectIsReusedAndAMissingOneIsHarmless)
{
    const host::Node& first = scene.addChild(csb_effect_manager().create("zdtx_13", false, [&] { ++clicks; }));
    // The first effect is still playing, so the same name has to yield another object until it has
    // finished.
    EXPECT_NE(csb_effect_manager().create("zdtx_13").get(), &first);
    client.run(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(csb_effect_manager().create("zdtx_13").get(), &first);

    const test::LogCapture log;
    // A node comes back even without its file, so callers can add it unchecked; the log names the
    // path.
    scene.addChild(csb_effect_manager().create("none"));
    client.run(0.1);
    EXPECT_TRUE(log.contains("csb/effect/none.csb"));
    EXPECT_FALSE(gEffectTool::createBattleSpriteFrame("none"));
}

} // namespace
} // namespace moru
