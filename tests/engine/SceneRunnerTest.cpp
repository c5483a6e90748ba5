/*
 * Drives an engine with no game on it, frame by frame, to pin down scene changes, time keeping,
 * redrawing and the texture cache. Each test sets up a Stage, whose empty scene has already
 * entered, so the frame numbers in the notes count from that point. Call-backs write the notes,
 * while scene requests go through the global runner.
 */
#include "support/Stage.h"

using namespace engine::actions;
using engine::runner;
using testing::ElementsAre;

namespace {

/// Asks for a scene that notes its first action and every touch-down.
void requestScene(Stage& stage, const std::string& name)
{
    auto layer = std::make_unique<engine::Layer>();
    layer->run(stage.note(name + " acts"));
    layer->listen({[note = stage.noting(name + " touched")](engine::Touches) { note(); }, nullptr, nullptr});
    runner().switchTo(std::make_unique<engine::Scene>(std::move(layer)));
}

} // namespace

TEST(SceneRunner, TheLastRequestWinsAndNothingOfItRunsBeforeItEnters)
{
    Stage stage;
    // In the first frame this action replaces the pending "first" by "second", and the old scene
    // still finishes that frame. The delay of 0.02 s is longer than a frame at 60 a second, so
    // "old lingers" would betray an old scene that runs on.
    stage.layer()->run(sequence(call([&] { requestScene(stage, "second"); }), stage.note("old goes on"), delay(0.02s),
                                stage.note("old lingers")));
    requestScene(stage, "first");
    stage.tap({1, 1});

    stage.step();
    stage.tap({1, 1});
    stage.step(5);
    EXPECT_THAT(stage.notes, ElementsAre("old goes on@1", "second touched@1", "second acts@2"));
    EXPECT_EQ(linesIn(stage.takeEvents(), "scene").size(), 1U);
}

TEST(SceneRunner, NeitherAStallNorTheBackgroundEatsTime)
{
    Stage stage;
    engine::Node& node = stage.add();
    node.run(moveTo(10s, {1000, 0}));

    // The node moves 100 units a second. A frame of 5 s counts as 0.25 s, hence x = 25 and not
    // 500. The first frame after the restart counts for nothing, and the next 0.2 s adds 20.
    stage.step(1, 5s);
    EXPECT_THAT(node.position(), IsAt(25, 0));
    runner().stopLoop();
    stage.step(100);
    runner().restartLoop();
    stage.step(1, 0.2s);
    EXPECT_THAT(node.position(), IsAt(25, 0));
    stage.step(1, 0.2s);
    EXPECT_THAT(node.position(), IsAt(45, 0));
}

TEST(SceneRunner, DrawsOnlyWhatHasChanged)
{
    Stage stage;
    auto& sprite = stage.add<engine::Sprite>("BT_Home.png");
    auto& unseen = stage.add<engine::Sprite>("BT_Next.png");
    const auto picturesAfter = [&](const std::function<void()>& change) {
        change();
        runner().draw();
        return stage.view().picturesPresented;
    };

    // The counts are running totals. A move from one place out of sight to another adds no
    // picture, but a change of opacity by 1 does.
    EXPECT_EQ(picturesAfter([&] { unseen.setPosition({-500, 0}); }), 1);
    EXPECT_EQ(picturesAfter([&] { unseen.setPosition({-600, 0}); }), 1);
    EXPECT_EQ(picturesAfter([&] { sprite.setImage("BT_Resert.png"); }), 2);
    EXPECT_EQ(picturesAfter([&] { sprite.setOpacity(254); }), 3);
    EXPECT_EQ(picturesAfter([] {}), 3);
}

TEST(SceneRunner, ShowsFrameStatisticsOnRequest)
{
    Stage stage;
    stage.add<engine::Sprite>("BT_Home.png");
    runner().draw();
    runner().showFrameStatistics(true);
    stage.step(30, 0.04s);
    EXPECT_EQ(stage.view().statistics, "25 frames/s, 1 quads");

    runner().showFrameStatistics(false);
    stage.step(90);
    EXPECT_EQ(stage.view().statistics, "");
}

TEST(TextureCache, APurgeForgetsImagesButLeavesThemToTheirSprites)
{
    Stage stage;
    int reads = 0;
    stage.watchImages([&](platform::Image&) { ++reads; });
    const auto& shown = stage.add<engine::Sprite>("BT_Home.png");
    // A weak pointer leaves the cache as the image's only owner, so the purge frees it, while the
    // sprites keep theirs alive. The name BT_Home.png is read again only after the purge.
    const std::weak_ptr unused = engine::textures().image("BT_Next.png");
    stage.add<engine::Sprite>("BT_Home.png");
    EXPECT_EQ(reads, 2);

    engine::textures().purge();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(shown.size().width, 110);
    stage.add<engine::Sprite>("BT_Home.png");
    EXPECT_EQ(reads, 3);
}
