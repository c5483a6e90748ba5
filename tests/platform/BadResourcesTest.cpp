/*
 * Plays with damaged copies of the package's files and checks that each fault is reported by name
 * while the game goes on. A scratch folder is first filled with links to the package, then single
 * files in it are replaced by bad ones, so the package itself stays as it is. One test damages
 * seven files at once and plays two days, the other puts one absurd value at a time into a
 * particle file.
 */
#include "engine/Label.h"
#include "support/Game.h"
#include "support/ScratchFolder.h"

#include <random>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Replaces one file by a bad version of itself. The generator has its default seed, so the noise
// is the same in every run. The noise after a sound beginning spares the first eighth and the last
// two bytes: of 8000 bytes, those from 1000 to 7997 change. A kind with no case of its own empties
// the file, and "missing" then removes it too.
void damage(const ScratchFolder& folder, const std::string& file, const std::string& kind)
{
    std::string bytes = folder.read(file);
    std::minstd_rand random;
    if (kind == "noise")
        std::ranges::generate(bytes, [&] { return static_cast<char>(random() >> 8U); });
    else if (kind == "noise after a sound beginning")
        std::generate(bytes.begin() + std::ssize(bytes) / 8, bytes.end() - 2,
                      [&] { return static_cast<char>(random() >> 8U); });
    else
        bytes.resize(kind == "cut short" ? bytes.size() / 2 : 0);
    folder.write(file, bytes);
    if (kind == "missing")
        std::filesystem::remove(folder.path() / file);
}

class BadResources : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(BadResources, EachIsNamedOnceAndPlayGoesOn)
{
    // The order counts: it is the order in which the errors are expected, as they are compared one
    // by one below.
    const Lines files{"Lodding.jpg",    "MainSound.mp3",  "20THBOLD_0.TTF",     "BT_UP.png",
                      "popup_show.mp3", "RightSel.plist", "particles_fresh.png"};
    const ScratchFolder folder;
    folder.linkPackage();
    for (const std::string& file : files)
        damage(folder, file, GetParam());

    // Two days, so that every file is asked for again after a purge.
    testing::internal::CaptureStderr();
    Game game({.assets = folder.path()});
    game.reachDay(2);
    for (int day = 2; day <= 3; ++day) {
        game.winDay();
        // With the particle file unreadable no burst appears, and without its font a label takes
        // up no room.
        EXPECT_THAT(game.burstPoints(), ElementsAre());
        EXPECT_EQ(findAll<engine::Label>(*game.layer()).at(0)->size(), engine::Size{});
        game.goOn();
        game.playBreak();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a decoder spoke for itself";
    EXPECT_EQ(game.scene(), "Level_4");

    const Lines errors = linesIn(game.takeEvents(), "error");
    // Equal counts prove that a file asked for again is not reported again. The ASSERT also keeps
    // the index below in range.
    ASSERT_EQ(errors.size(), files.size()) << testing::PrintToString(errors);
    for (std::size_t index = 0; index < files.size(); ++index)
        EXPECT_THAT(errors[index], HasSubstr(files[index]));
}

INSTANTIATE_TEST_SUITE_P(, BadResources,
                         testing::Values("missing", "empty", "cut short", "noise", "noise after a sound beginning"));

TEST(ParticleFile, AnAbsurdValueIsNamedAndGivesNoBurst)
{
    const std::vector<std::pair<std::string, std::string>> absurdities{
        {"count", "<integer>4000000000</integer>"},
        {"count", "<integer>-5</integer>"},
        {"count", "<string>many</string>"},
        {"cells", "<integer>0</integer>"},
        {"drag", "<real>0</real>"},
        {"gravity", "<real>nan</real>"},
        {"speed", "<array><real>1</real><real>1e300</real></array>"},
        {"lifetime", "<array><real>1</real></array>"},
        {"colours", "<array/>"},
        {"colours", "<array><string>#12345g</string></array>"},
        {"image", "<string>../outside.png</string>"},
    };
    const ScratchFolder folder;
    folder.linkPackage();
    // Read before the loop, because each round overwrites the file.
    const std::string sound = folder.read("finish.plist");

    for (const auto& [key, value] : absurdities) {
        // The key gets the absurd value, and its own goes to a key that nobody reads.
        std::string absurd = sound;
        const std::string tag = "<key>" + key + "</key>";
        // For "drag" the text becomes <key>drag</key><real>0</real><key>unread</key> followed by
        // the old value, so the list stays well formed. The key must occur in the file for this to
        // work.
        folder.write("finish.plist", absurd.insert(absurd.find(tag) + tag.size(), value + "<key>unread</key>"));
        // A new driver for each value starts with an empty log, so exactly one error is expected.
        driver::Driver driver({.assets = folder.path()});
        EXPECT_FALSE(engine::package().loadParticles("finish.plist")) << value;
        EXPECT_THAT(linesIn(driver.takeEvents(), "error"), ElementsAre(HasSubstr("finish.plist: '" + key + "'")));
    }
}
