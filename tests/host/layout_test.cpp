/*
 * Loads layouts, timelines, skeletons and particle effects, plays them on a scene and checks where
 * things stand at given moments. Resources are looked up in a temporary folder first and then
 * among the fixtures, so a test can override a file by writing one of the same name. Damaged
 * layouts must throw, while missing particles and skeletons are only logged. The last test uses
 * both signals to check everything that ships.
 */
#include "host/effect/particle_system.h"
#include "host/layout/layout.h"
#include "host/layout/skeleton_animation.h"
#include "host/node/label.h"
#include "host/node/sprite.h"
#include "host/widget/list_view.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tool/json_view.h"
#include "tool/resources.h"
#include "widget_fixture.h"

namespace moru::host {
namespace {

using testing::HasSubstr;

/// Reads tests/fixtures/layouts as the real compilers built it, so that they and the loader cannot drift apart.
class LayoutTest : public WidgetFixture {
protected:
    LayoutTest()
    {
        // Added first so that a file written here wins over the fixture of the same name.
        resources::addSearchPath(patches.path());
        resources::addSearchPath(resources::packagedRoot().parent_path() / "fixture_res");
    }
    // The search paths are shared by the whole process. They are cleared before the patches folder
    // is deleted, and later tests do not inherit them.
    ~LayoutTest() override { resources::clearSearchPaths(); }

    test::TempDir patches;
};

TEST_F(LayoutTest, ResolvesSharesAgainstEachParentsOwnSize)
{
    const NodePtr root = loadLayout("csb/screen.csb");
    const auto* tick = root->findNode<Sprite>("imgTick");
    ASSERT_NE(tick, nullptr);
    // With an empty size the comparison with "half" below would hold for nothing, as both sides
    // would be zero.
    ASSERT_FALSE(tick->getContentSize().isEmpty());
    EXPECT_EQ(tick->getWorldBoundingBox().right(), 190);
    EXPECT_EQ(tick->getWorldBoundingBox().top(), 100);
    EXPECT_EQ(tick->getTag(), 7);
    EXPECT_EQ(root->findNode("half")->getContentSize(), tick->getContentSize() * 0.5);
    EXPECT_EQ(root->findNode<Label>("textName")->getContentSize().width, 360);
    EXPECT_EQ(root->findNode<Label>("textName")->getTextColor(), (Color{255, 0, 0}));
    EXPECT_TRUE(root->findNode<Panel>("rootPanel")->isTouchEnabled());
    // The rows are 120 longer than the view.
    EXPECT_EQ(root->findNode<ListView>("lvRows")->getMaxScrollOffset(), 120);
}

TEST_F(LayoutTest, ParsesOnceUntilTheCachesArePurged)
{
    const NodePtr first = loadLayout("csb/screen.csb");
    // Replaces the file on disk with a different layout; until the purge, the parsed copy must
    // still be used.
    patches.write("csb/screen.csb", *resources::read("csb/effect.csb"));
    const NodePtr second = loadLayout("csb/screen.csb");
    ASSERT_NE(second->findNode("rootPanel"), nullptr);
    // Only the parsed data is shared: each load builds nodes of its own, so changing one tree
    // leaves the other alone.
    EXPECT_NE(second->findNode("rootPanel"), first->findNode("rootPanel"));
    client.purgeCaches();
    EXPECT_NE(loadLayout("csb/screen.csb")->findNode("spark"), nullptr);
}

TEST_F(LayoutTest, AMissingOrDamagedLayoutIsAnErrorThatNamesIt)
{
    const auto refused = testing::ThrowsMessage<DataError>(HasSubstr("csb/bad.csb"));
    const auto load = [] { loadLayout("csb/bad.csb"); };
    // Nothing has been written under this name yet, so this is the missing file.
    EXPECT_THAT(load, refused);

    const std::string good = *resources::read("csb/effect.csb");
    // In turn: JSON that is not closed, an unknown node type, an anchor with one number, a key at
    // a frame that does not belong there, and a range that ends before it starts.
    const std::pair<std::string, std::string> damages[] = {{"}}", ""},
                                                           {"\"sprite\"", "\"spirit\""},
                                                           {"\"anchor\":[0,0]", "\"anchor\":[0]"},
                                                           {"[10,[100,0]", "[99,[100,0]"},
                                                           {"\"tail\":[10,20]", "\"tail\":[20,10]"}};
    for (const auto& [intact, damaged] : damages) {
        // If the intact text were not in the file, rfind would give npos and replace would throw,
        // so no case can pass with an undamaged layout.
        patches.write("csb/bad.csb", std::string(good).replace(good.rfind(intact), intact.size(), damaged));
        EXPECT_THAT(load, refused) << damaged;
    }
}

TEST_F(LayoutTest, ATimelinePlaysOnceAndStartsAfreshOnAUsedTree)
{
    const Timeline timeline = loadTimeline("csb/effect.csb");
    Node& effect = scene->addChild(loadLayout("csb/effect.csb"));
    auto& spark = *effect.findNode<Sprite>("spark");
    EXPECT_EQ(timeline.getAnimation("default").last, 20);
    EXPECT_EQ(spark.getScale(), 0.5) << "a new tree stands at frame 0";

    // The second round starts on what the first left behind: opacity 0 and the star picture. Every
    // animated property, and the particles too, must therefore be set back by the start of the
    // animation.
    for (int round = 0; round < 2; ++round) {
        effect.runAction(timeline.play("default"));
        // A step of no time applies the first frame without moving on.
        client.step(0);
        EXPECT_EQ(spark.getPosition(), Vec2(5, 0));
        EXPECT_EQ(spark.getOpacity(), 255);
        EXPECT_EQ(effect.findNode<ParticleSystem>("dust")->getParticleCount(), 5);
        wait(0.1);
        EXPECT_NEAR(spark.getPosition().x, 55, 1e-6);
        EXPECT_EQ(spark.getTexturePath(), "kit/tick.png");
        wait(0.2);
        EXPECT_NEAR(spark.getPosition().y, 20, 1e-6);
        EXPECT_EQ(spark.getTexturePath(), "kit/star.png");
        wait(0.2);
        EXPECT_EQ(spark.getOpacity(), 0);
        // A timeline that does not loop removes its action when it ends.
        EXPECT_EQ(effect.getNumberOfRunningActions(), 0);
    }
}

TEST_F(LayoutTest, ALoopStaysWithinItsNamedRange)
{
    Node& effect = scene->addChild(loadLayout("csb/effect.csb"));
    // The loaded timeline is a temporary that is gone after this statement, so the action must
    // hold what it needs by itself.
    effect.runAction(loadTimeline("csb/effect.csb").play("tail", true));
    // The whole "default" animation is over within 0.5 seconds, so by now the shorter "tail"
    // (frames 10 to 20) has wrapped round and must not have gone back to frame 0.
    wait(0.7);
    EXPECT_NEAR(effect.findNode("spark")->getPosition().y, 20, 1e-6);
    EXPECT_THROW(loadTimeline("csb/effect.csb").getAnimation("head"), DataError);
}

TEST_F(LayoutTest, BonesCarryTheirChildrenInALoop)
{
    auto& emoji = scene->add<SkeletonAnimation>("emoji/wave/wave.json", "emoji/wave/wave.atlas", 0.5);
    emoji.setAnimation("animation", true);
    wait(0.6);
    // The hand is measured in world space, so the movement of the bones above it has to be
    // included.
    const Vec2 hand = emoji.findNode("hand")->getWorldBoundingBox().center();
    EXPECT_NEAR((hand - Vec2(50, 0)).length(), 0, 1e-3);
}

TEST_F(LayoutTest, ParticlesAreEmittedForTheirDurationAndThenLeave)
{
    // The pointer is kept so that the node can still be asked for its parent after it has left the
    // scene.
    const auto puff = make<ParticleSystem>("particle/puff.plist");
    scene->addChild(puff).setAutoRemoveOnFinish(true);
    wait(0.25);
    EXPECT_NEAR(puff->getParticleCount(), 15, 1);
    wait(0.1);
    // After 0.35 seconds it is still in the scene, and by 0.45 it must have removed itself.
    EXPECT_NE(puff->getParent(), nullptr);
    wait(0.1);
    EXPECT_EQ(puff->getParent(), nullptr);
}

TEST_F(LayoutTest, MissingParticlesAndSkeletonsAreOnlyLogged)
{
    test::LogCapture log;
    scene->add<ParticleSystem>("particle/none.plist").setAutoRemoveOnFinish(true);
    scene->add<SkeletonAnimation>("emoji/0/0.json", "emoji/0/0.atlas").setAnimation("animation", true);
    wait(FRAME);
    // The particle system without data counts as finished and leaves; the skeleton stays, although
    // empty.
    EXPECT_EQ(scene->getChildren().size(), 1U);
    EXPECT_THAT(log.lines(), testing::ElementsAre(HasSubstr("particle/none.plist"), HasSubstr("emoji/0/0.atlas")));
}

TEST_F(LayoutTest, EveryShippedLayoutParticleAndSkeletonLoadsWithAllItsPictures)
{
    test::LogCapture log;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources::packagedRoot())) {
        // The loaders take names relative to the resource root, not paths on disk.
        auto path = entry.path().lexically_relative(resources::packagedRoot());
        // Copied before replace_extension changes the path below, so it still ends in ".atlas"
        // there.
        const std::string name = path.string();
        if (path.extension() == ".csb")
            loadLayout(name);
        else if (path.extension() == ".plist")
            make<ParticleSystem>(name);
        else if (path.extension() == ".atlas")
            make<SkeletonAnimation>(path.replace_extension(".json").string(), name);
        else
            continue;
        ++files;
    }
    // Without this, an empty or misplaced resource folder would pass.
    EXPECT_GT(files, 0);
    // Missing pictures do not throw, so an empty log is the proof that all were found.
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

} // namespace
} // namespace moru::host
