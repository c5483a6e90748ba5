/*
 * Runs the two programs through the shell, as a user would, and checks their exit status, output
 * and files. Each run takes place in a scratch folder that also serves as home, with input and
 * output passed through files there. Replay's answers are parsed as JSON, one line for each
 * command.
 */
#include "support/Inspection.h"
#include "support/ScratchFolder.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <sstream>

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Lines linesOf(const std::string& text)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CommandLine : public testing::Test {
protected:
    /// Runs a shell command in the scratch folder, which is also its home, and returns the exit status.
    int run(const std::string& command, const std::string& input = "")
    {
        folder.write("in", input);
        // HOME and the emptied XDG_CONFIG_HOME keep settings inside the scratch folder. The quotes
        // allow spaces in its path, and the redirections at the end apply to the command itself.
        const std::string line = "cd '" + folder.path().string() + "' && export HOME=$PWD XDG_CONFIG_HOME= && " +
                                 command + " <in >out 2>err";
        const int status = std::system(line.c_str());
        output = linesOf(folder.read("out"));
        errors = linesOf(folder.read("err"));
        // A shell that did not exit normally gives -1, which no expected status equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string replay = "'" REPLAY "' ";
    ScratchFolder folder;
    Lines output;
    Lines errors;
};

} // namespace

TEST_F(CommandLine, ReplayAnswersEachCommandWithALine)
{
    ASSERT_EQ(run(replay + "--size 568x320", "tree\n\n# the title\nstep 151\ndown 493 57 1 1\nup 493 57\ntree\n"), 0);
    // Seven lines go in, but the blank one and the remark get no answer. The first answer, to
    // "tree", also carries the events of the launch.
    ASSERT_EQ(output.size(), 5U);

    const json launch = json::parse(output[0]);
    EXPECT_EQ(launch["scene"], nullptr);
    EXPECT_EQ(launch["events"].back(), R"({"frame": 0, "kind": "music", "what": "play MainSound.mp3"})"_json);
    EXPECT_EQ(json::parse(output[1])["events"].back(), R"({"frame": 151, "kind": "scene", "what": "MainMenu"})"_json);
    EXPECT_THAT(output[2], HasSubstr("MoreGame"));
    EXPECT_EQ(json::parse(output[3]), R"({"frame": 151, "scene": "MainMenu", "events": []})"_json);
    // The window is half the design size, hence the scale of 0.5.
    EXPECT_EQ(json::parse(output[4])["tree"]["children"][2],
              R"({"x": 493.5, "y": 57, "scaleX": 0.5, "scaleY": 0.5, "rotation": 0, "opacity": 255, "visible": true,
                  "z": 0, "image": "BT_More.png", "flipX": false, "flipY": false, "children": []})"_json);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ".config")) << "the user's settings were touched";
}

TEST_F(CommandLine, ReplayWritesPicturesAndSettingsWhereItIsTold)
{
    // The script comes from a file this time, and the picture's name runs to the end of its line,
    // space included.
    folder.write("script", "step 1\nshot a picture.png\n");
    // The OpenGL driver keeps a few tables for good.
    ASSERT_EQ(run("ASAN_OPTIONS=detect_leaks=0 " + replay + "--size 300x200 --settings kept script"), 0);
    const platform::Surface picture(IMG_Load((folder.path() / "a picture.png").c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 300);
    EXPECT_THAT(folder.read("kept"), HasSubstr("SoundOn"));
}

TEST_F(CommandLine, ReplayStopsAtABadCommandAndNamesItsLine)
{
    for (const std::string bad : {"jump", "step", "step -1", "step 1.5", "step 1 2", "tap 1", "tap nan 1", "down 1 2 3",
                                  "move 1e99 0", "shot"}) {
        EXPECT_EQ(run(replay, "step 1\n\n" + bad + "\nstep 1\n"), 2) << bad;
        // Only the step before the bad command is answered, and the one after it is not run. The
        // blank line counts too, which makes the bad command the third.
        EXPECT_EQ(output.size(), 1U) << bad;
        EXPECT_THAT(errors, ElementsAre(HasSubstr("line 3"))) << bad;
    }
}

TEST_F(CommandLine, ABadOptionGivesOneLine)
{
    for (const std::string& command : {replay + "--size 0x5", replay + "--size 800", replay + "--size",
                                       replay + "--assets nowhere", replay + "--loud", replay + "no-script",
                                       std::string("'" PLAY "' --loud"), std::string("'" PLAY "' --size")}) {
        EXPECT_EQ(run(command), 2) << command;
        EXPECT_THAT(errors, ElementsAre(testing::StartsWith("error: "))) << command;
    }
}
