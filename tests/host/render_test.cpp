#include "host/action/actions.h"
#include "host/director/window.h"
#include "host/node/label.h"
#include "host/node/sprite.h"
#include "host/render/assets.h"
#include "host/render/texture.h"
#include "host/render/viewport.h"
#include "stage_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tool/resources.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <thread>

namespace moru::host {
namespace {

constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};

MATCHER_P(LooksLike, color, "")
{
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 3;
}

/// The window has half the scene's resolution.
class RenderTest : public test::StageFixture {
protected:
    RenderTest()
    {
        resources::addSearchPath(folder.path());
        writePicture("red.png", 40, [](int, int) { return RED; });
        writePicture("corner.png", 40, [](int column, int row) { return column < 12 && row < 12 ? RED : BLUE; });
    }
    ~RenderTest() override { resources::clearSearchPaths(); }

    void writePicture(std::string_view name, int side, const std::function<Color(int, int)>& colorAt)
    {
        Image image(side, side);
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                image.at(column, row) = colorAt(column, row);
        image.saveOpaque(folder.path() / name);
    }

    static Sprite& addSprite(Node& parent, std::string_view path)
    {
        Sprite& sprite = parent.add<Sprite>(path);
        sprite.setAnchorPoint({0, 0});
        return sprite;
    }

    Color pixelAt(int x, int y) { return window.capture().at(x / 2, 959 - y / 2); }

    /// Grows a huge label frame by frame, so that the atlas fills and starts again, and hides it. Returns the files
    /// that the frames had to read.
    int fillTheAtlas(Label& growing)
    {
        int fileReads = 0;
        growing.setVisible(true);
        for (int size = 1500; size < 1540; ++size) {
            growing.setFontSize(size);
            fileReads += window.drawFrame().fileReads;
        }
        growing.setVisible(false);
        return fileReads + window.drawFrame().fileReads;
    }

    test::TempDir folder;
    Window window{director, {.size = {540, 960}, .offscreen = true}};
};

TEST_F(RenderTest, PicturesStandUprightAndCanBeFlippedAndSliced)
{
    Sprite& sprite = addSprite(*scene, "corner.png");
    EXPECT_THAT(pixelAt(0, 38), LooksLike(RED));
    EXPECT_THAT(pixelAt(38, 0), LooksLike(BLUE));
    EXPECT_THAT(pixelAt(40, 0), LooksLike(Color::black()));

    sprite.setFlippedX(true);
    sprite.setContentSize({400, 400});
    EXPECT_THAT(pixelAt(350, 350), LooksLike(RED));
    sprite.setSlices({16, 16, 16, 16});
    EXPECT_THAT(pixelAt(380, 380), LooksLike(BLUE));
    EXPECT_THAT(pixelAt(394, 394), LooksLike(RED));
}

TEST_F(RenderTest, TintAndOpacityCascadeButAFillDoesNot)
{
    auto& layer = scene->add<ColorLayer>(BLUE.withAlpha(100));
    Sprite& sprite = addSprite(layer, "red.png");
    EXPECT_THAT(pixelAt(10, 10), LooksLike(RED));

    layer.setFill(BLUE);
    sprite.setBlend(Blend::Additive);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{255, 0, 255}));

    layer.setFill(Color::transparent());
    layer.setColor({128, 255, 255});
    layer.setOpacity(128);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{64, 0, 0}));
}

TEST_F(RenderTest, GreyIgnoresTheTintAndSparesTheChildren)
{
    Sprite& sprite = addSprite(*scene, "red.png");
    addSprite(sprite, "red.png").setPosition(100, 0);
    sprite.setColor({200, 0, 0});
    sprite.setGray(true);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{102, 102, 102}));
    EXPECT_THAT(pixelAt(110, 10), LooksLike(Color{200, 0, 0}));
}

TEST_F(RenderTest, ClipsNestAndWhatTheyHideIsNotSubmitted)
{
    Node* parent = scene.get();
    for (const Size size : {Size(20, 500), Size(500, 20)}) {
        parent = &parent->add();
        parent->setContentSize(size);
        parent->setClippingEnabled(true);
    }
    addSprite(*parent, "red.png");
    addSprite(*parent, "red.png").setPosition(0, 100);
    addSprite(*scene, "red.png").setPosition(600, 600);

    EXPECT_THAT(pixelAt(18, 18), LooksLike(RED));
    EXPECT_THAT(pixelAt(20, 18), LooksLike(Color::black()));
    EXPECT_THAT(pixelAt(18, 20), LooksLike(Color::black()));
    EXPECT_THAT(pixelAt(610, 610), LooksLike(RED));
    EXPECT_EQ(window.drawFrame().quads, 2);
}

TEST_F(RenderTest, FineDetailIsAveragedWhenDrawnSmall)
{
    writePicture("lines.png", 256, [](int column, int) { return column % 8 == 0 ? Color::white() : Color::black(); });
    addSprite(*scene, "lines.png").setScale(0.25);
    EXPECT_THAT(pixelAt(30, 30), LooksLike(Color{32, 32, 32}));
}

TEST_F(RenderTest, SpritesLabelsAndFillsShareOneDrawCall)
{
    scene->add<ColorLayer>(BLUE);
    for (int count = 0; count < 20; ++count) {
        Sprite& sprite = addSprite(*scene, count % 2 == 0 ? "red.png" : "corner.png");
        sprite.setBlend(count % 3 == 0 ? Blend::Additive : Blend::Normal);
    }
    Label& label = scene->add<Label>("一", 200);
    label.setPosition(500, 500);
    label.enableOutline(RED, 20);

    EXPECT_EQ(window.drawFrame().drawCalls, 1);
    EXPECT_THAT(pixelAt(500, 500), LooksLike(Color::white()));
    EXPECT_THAT(pixelAt(500, 526), LooksLike(RED));
}

TEST_F(RenderTest, DrawingSurvivesTheAtlasStartingAgain)
{
    addSprite(*scene, "red.png");
    Label& label = scene->add<Label>("一国", 24);
    label.setPosition(1500, 900);
    for (int size = 1500; size < 1540; ++size) {
        label.setFontSize(size);
        ASSERT_THAT(pixelAt(10, 10), LooksLike(RED));
        ASSERT_THAT(pixelAt(700, 900), LooksLike(Color::white()));
    }
}

TEST_F(RenderTest, WhatIsKeptIsDrawnSmallerWithoutUploadsUntilItIsReleased)
{
    Label& growing = scene->add<Label>("一国", 1500);
    growing.setPosition(1500, 900);
    Assets::current().startKeeping();
    Picture::preload("red.png");
    Label& number = scene->add<Label>("7", 40, NUMBER_FONT);
    number.enableOutline(RED, 2);
    Assets::current().requestPreload("0123456789", number.getStyle());
    number.setVisible(false);
    window.drawFrame();

    Sprite& sprite = addSprite(*scene, "red.png");
    number.setVisible(true);
    for (const double scale : {1.0, 0.5, 0.25, 0.1, 0.8}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(fillTheAtlas(growing), 0);
        sprite.setScale(scale);
        number.setString(std::to_string(static_cast<int>(scale * 100)));
        number.setScale(scale * 2);
        const FrameStats frame = window.drawFrame();
        EXPECT_EQ(frame.uploads, 0);
        EXPECT_EQ(frame.fileReads, 0);
        EXPECT_THAT(pixelAt(1, 1), LooksLike(RED));
    }

    Assets::current().releasePreloads();
    for (int frame = 0; frame < 120; ++frame)
        window.drawFrame();
    EXPECT_EQ(fillTheAtlas(growing), 1);
}

TEST_F(RenderTest, TheAtlasStartsAgainOnTheTexturesItHas)
{
    Atlas atlas;
    const Image large(1500, 1500, RED);
    const unsigned first = atlas.add(large).texture;
    const unsigned second = atlas.add(large).texture;
    ASSERT_NE(first, second);
    atlas.clear();
    EXPECT_EQ(atlas.pageCount(), 0);

    // A texture made meanwhile would be given the name of a page that had been deleted.
    const Texture other(8, 8);
    EXPECT_EQ(atlas.add(large).texture, first);
    EXPECT_EQ(atlas.add(large).texture, second);
    EXPECT_EQ(atlas.pageCount(), 2);

    // Shrinking frees the empty pages only.
    atlas.clear();
    atlas.add(large);
    atlas.shrinkTo(0);
    EXPECT_EQ(glIsTexture(first), GL_TRUE);
    EXPECT_EQ(glIsTexture(second), GL_FALSE);
}

TEST_F(RenderTest, LastingGlyphsOutliveTheKeepingAndTheAtlasStartingAgain)
{
    Label& growing = scene->add<Label>("一国", 1500);
    growing.setPosition(1500, 900);
    Label& number = scene->add<Label>("", 40, NUMBER_FONT);
    number.enableOutline(RED, 2);
    Assets::current().requestLastingPreload("0123456789", number.getStyle());
    // Ending a keeping that has not been taken yet drops all but the lasting requests.
    Assets::current().startKeeping();
    Assets::current().releasePreloads();
    window.drawFrame();

    Assets::current().startKeeping();
    window.drawFrame();
    Assets::current().releasePreloads();
    fillTheAtlas(growing);
    number.setString("9876543210");
    EXPECT_EQ(window.drawFrame().uploads, 0);
}

TEST_F(RenderTest, TheFrameStatisticsHaveTheirGlyphsBeforeTheyShowAFigure)
{
    director.setDisplayStats(true);
    const int withoutFigures = window.drawFrame().quads;
    // The line is written anew twice a second, after the frame that it describes.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const int uploads = window.drawFrame().uploads;
    const FrameStats withFigures = window.drawFrame();
    EXPECT_GT(withFigures.quads, withoutFigures);
    EXPECT_EQ(uploads + withFigures.uploads, 0);
}

TEST_F(RenderTest, AFadeGoesThroughBlackFromTheOldSceneToTheNew)
{
    scene->add<ColorLayer>(RED);
    const auto next = make<Scene>();
    next->add<ColorLayer>(BLUE);
    director.replaceScene(next, 1);
    director.step(0);

    director.step(0.25);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{128, 0, 0}));
    director.step(0.5);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{0, 0, 128}));
}

TEST_F(RenderTest, AnAnimationShowsItsFramesAndPutsThePictureBack)
{
    Sprite& sprite = addSprite(*scene, "");
    sprite.runAction(
        animate(director.animations().add("two", {{Picture::load("red.png"), Picture::load("corner.png")}})));
    for (const std::string_view path : {"red.png", "corner.png", ""}) {
        director.step(0.07);
        EXPECT_EQ(sprite.getTexturePath(), path);
    }
}

TEST_F(RenderTest, MissingAndDamagedPicturesAreLoggedOnceAndDrawNothing)
{
    folder.write("text.png", "no picture");
    folder.write("cut.png", resources::read("red.png").value_or("").substr(0, 40));
    const test::LogCapture log;
    for (const std::string_view path : {"none.png", "text.png", "cut.png"}) {
        addSprite(*scene, path);
        addSprite(*scene, path);
        EXPECT_EQ(window.drawFrame().quads, 0);
        EXPECT_TRUE(log.contains(path));
    }
    EXPECT_EQ(log.lines().size(), 3U);
    EXPECT_THROW(window.saveScreenshot(folder.path()), std::runtime_error);
}

TEST(Viewport, ClicksLandWhereTheyLookInALetterboxedDenseWindow)
{
    const Viewport viewport({1080, 1920}, {800, 480}, {1600, 960});
    EXPECT_EQ(viewport.area(), Rect(530, 0, 540, 960));
    const Transform toScene = viewport.sceneToPoints().inverse();
    EXPECT_EQ(toScene.apply({265, 0}), Vec2(0, 1920));
    EXPECT_EQ(toScene.apply({535, 480}), Vec2(1080, 0));
}

} // namespace
} // namespace moru::host
