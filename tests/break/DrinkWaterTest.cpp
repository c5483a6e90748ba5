/*
 * Plays the water break between two days: wiping the drops with the towel, giving the bottle,
 * drinking, and moving on to the day that Level_Index names. Each stage opens the next, so the
 * helpers have to be called in that order, and one called too early does nothing. Points are given
 * in design units and pass through toWindow() where the window has another size.
 */
#include "app/DayState.h"
#include "app/SceneManager.h"
#include "support/Game.h"

using engine::Sprite;
using testing::ElementsAre;

namespace {

const Sprite& fallingDrop(Game& game, std::size_t number)
{
    // The index counts from zero, so drop 1 is the eighth sprite with this image and the seven
    // before it are skipped.
    return game.sprite("Playarea_water_drop1.png", 6 + number);
}

} // namespace

TEST(DrinkWater, GoesThroughItsStagesInOrderAndOnTime)
{
    Game game({.size = {2048, 1536}});
    game.openBreak();
    const Sprite& towel = game.sprite("duwal.png");
    const Sprite& bottle = game.sprite("Bottale.png");

    game.giveBottle();
    EXPECT_FALSE(bottle.isVisible()) << "the water was not due yet";
    game.wipeDrops();
    EXPECT_THAT(game.deeds(), ElementsAre("effect particle.mp3"));
    EXPECT_THAT(game.burstPoints(), ElementsAre(IsNear(game.toWindow({468, 522})), IsNear(game.toWindow({668, 222}))));
    game.press(spot::towel);
    EXPECT_FALSE(towel.isVisible()) << "the towel was used up";

    game.press(spot::water);
    game.dragTo({700, 500});
    EXPECT_TRUE(bottle.isVisible());
    EXPECT_THAT(bottle.position(), IsNear(game.toWindow({700, 500})));
    game.giveBottle();
    // Once she drinks, the bottle no longer follows the finger: the same press and drag that moved
    // it before leave it at her mouth.
    game.press(spot::water);
    game.dragTo({700, 500});
    EXPECT_THAT(bottle.position(), IsNear(game.toWindow({348, 100}))) << "she is drinking";
    EXPECT_THAT(game.deeds(), ElementsAre());

    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("effect WaterDrink.mp3"));
    // Drinking takes 300 frames, five seconds: one step above, 298 here and the one that ends it.
    game.step(298);
    EXPECT_TRUE(game.has("Gril_lips2.png"));
    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("effect particle.mp3"));
    EXPECT_TRUE(game.has("Gril_lips1.png"));
    EXPECT_FALSE(bottle.isVisible());
    EXPECT_FLOAT_EQ(game.sprite("Gril.png").scale().x, game.scale());

    // Another 120 frames, two seconds, pass before the next scene.
    game.step(119);
    EXPECT_THAT(game.deeds(), ElementsAre());
    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("purge", "host BannerHide", "scene Level_2"));
}

TEST(DrinkWater, FourMovesWipeADropAndAnEarlierDropShieldsALaterOne)
{
    Game game;
    game.openBreak();
    game.press(spot::towel);
    EXPECT_THAT(linesIn(game.takeEvents(), "log"),
                ElementsAre("Item_1->setPosition(Point(this->GetPositionMin(Point(960,250))));"));

    const Vec2 overFirstAndSecond{535, 410};
    // Each move takes 60 from 255, giving 195, 135 and 75; the fourth ends at 0 and not at 15. The
    // fifth shows that a drop wiped to 0 still takes the move, so the second drop under the same
    // point keeps its 255.
    for (const int opacity : {195, 135, 75, 0, 0}) {
        game.dragTo(overFirstAndSecond);
        const Lines log = linesIn(game.takeEvents(), "log");
        ASSERT_EQ(log.size(), 7U);
        EXPECT_EQ(log[0], "SP_WaterDrop_1->getOpacity()=" + std::to_string(opacity));
        EXPECT_EQ(log[1], "SP_WaterDrop_2->getOpacity()=255");
        EXPECT_EQ(fallingDrop(game, 1).opacity(), opacity);
    }
    game.dragTo(spot::drops[1]);
    EXPECT_EQ(fallingDrop(game, 2).opacity(), 195);

    game.press(spot::towel);
    EXPECT_EQ(game.sprite("duwal.png").position(), spot::towel);
}

TEST(DrinkWater, ADropGrowsAsItFallsThenStartsAgainHigherUp)
{
    Game game;
    game.openBreak();
    const Sprite& drop = fallingDrop(game, 5);
    game.wait(0.6s);
    EXPECT_THAT(drop.position(), IsAt(522, 148));
    EXPECT_THAT(drop.scale(), IsAt(0.8F, 0.8F));
    game.wait(2s);
    EXPECT_FALSE(drop.isVisible());
    game.wait(0.2s);
    EXPECT_TRUE(drop.isVisible());
    // The new fall starts at 210 and covers 72 units in 0.75 s. It is 0.03 s old here, so the drop
    // has sunk 2.88 units, to 207.12.
    EXPECT_THAT(drop.position(), IsAt(522, 210 - 72 * 0.03F / 0.75F));
}

TEST(DrinkWater, LeadsWhereTheCurrentDaySays)
{
    Game game;
    // Days 1 and 10 are the ends of the range and 11 goes back to the chooser. With 0 or 12 the
    // break leads nowhere and its own scene stays.
    for (const auto& [index, scene] :
         {std::pair{1, "Level_1"}, {10, "Level_10"}, {11, "ChooseBunch"}, {0, "DrinkWater"}, {12, "DrinkWater"}}) {
        Level_Index = index;
        SceneManager::OnDrinkWater();
        game.step();
        game.playBreak();
        EXPECT_EQ(game.scene(), scene);
    }
}
