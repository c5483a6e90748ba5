/*
 * Loads each asset through the engine in the way its name or extension calls for, and then checks
 * the recorded events, the number of exercise frames and the total size. A second test checks the
 * sizes and distances that the layout of buttons, towel and drops relies on.
 */
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "support/Game.h"

namespace fs = std::filesystem;

TEST(Package, EveryFileLoadsAndAFamilysFramesHaveOneSize)
{
    driver::Driver game;
    std::uintmax_t bytes = 0;
    int frames = 0;
    for (const fs::path& path : fs::directory_iterator(TESSALOO_ASSETS)) {
        const std::string file = path.filename();
        bytes += fs::file_size(path);
        if (file == "MainSound.mp3") {
            engine::audio().playMusic(file, true);
        } else if (path.extension() == ".mp3") {
            engine::audio().playEffect(file, {});
        } else if (path.extension() == ".plist") {
            EXPECT_TRUE(engine::ParticleSystem::load(file));
        } else if (path.extension() == ".TTF") {
            // The clock's two labels are centred 55 points apart.
            EXPECT_LE(engine::Label("00:", {file, 45}).size().width + engine::Label("00", {file, 45}).size().width,
                      110);
        } else if (file.starts_with("exercise_") && file.find("eye") == std::string::npos) {
            // The cut is at the last underscore, so a name such as exercise_2_7.png is measured
            // against exercise_2_1.png.
            const std::string firstFrame = file.substr(0, file.rfind('_')) + "_1.png";
            EXPECT_EQ(engine::Sprite(file).size(), engine::Sprite(firstFrame).size()) << file;
            ++frames;
        } else {
            const engine::Sprite loaded(file);
        }
    }
    // The sound branches and the last branch check nothing themselves, so an error recorded while
    // they load fails the test here.
    EXPECT_THAT(linesIn(game.takeEvents(), "error"), testing::IsEmpty());
    // The count is exact: adding or removing a frame that passes the filter above means changing
    // it too.
    EXPECT_EQ(frames, 101);
    EXPECT_LT(bytes, 8'000'000U);
}

TEST(Package, TheSizesThatPlayDependsOnHold)
{
    Game game;
    game.openDay(2);
    EXPECT_FALSE(game.sprite("BT_UP.png").boundingBox().intersects(game.sprite("BT_doun.png").boundingBox()));
    // A folded button that stuck out would answer in place of the settings button.
    for (const char* image : {"BT_BackMenu.png", "BT_On_Music.png", "BT_Off_Music.png", "BT_like.png", "BT_Share.png"})
        EXPECT_EQ(engine::Sprite(image).size(), game.sprite("BT_setting.png").size()) << image;

    // A towel that met two drops at once would let a dry one shield a wet one.
    engine::Sprite towel("duwal.png");
    engine::Sprite drop("Playarea_water_drop1.png");
    for (const Vec2 rubbed : spot::drops) {
        for (const Vec2 other : spot::drops) {
            towel.setPosition(rubbed);
            drop.setPosition(other);
            // Both loops run over the same drops, so the boxes must meet when a drop is paired
            // with itself and stay apart in every other pair.
            EXPECT_EQ(towel.boundingBox().intersects(drop.boundingBox()), rubbed == other) << rubbed << other;
        }
    }
}
