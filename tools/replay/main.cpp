// Runs the game from a script, with no window, and answers each command with a line of JSON.

#include "Interpreter.h"

#include <fstream>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: replay [--size WxH] [--assets DIR] [--settings FILE] [SCRIPT]

Reads commands from SCRIPT or standard input, one a line. Points are window points, from the bottom left.

  step N                   runs N frames of 1/60 s
  down X Y [X Y ...]       one touch event; no frame passes
  move X Y, up X Y
  tap X Y                  down, then up
  background, foreground   the application call-backs
  tree                     adds the running scene's layer to the answer
  shot FILE                writes what the window would show as a PNG
)";

// What the command line asked for. An empty script means standard input.
struct Arguments {
    driver::Options options;
    std::optional<std::string> script;
    bool wantsHelp = false;
};

// Options may stand before or after the script's name. A second name is refused like an unknown
// option, so "a.txt b.txt" fails on b.txt.
Arguments parseArguments(const std::vector<std::string>& words)
{
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        // Moves the loop's own iterator on, so the value is not read again as an option: in
        // "--size 640x480 a.txt" the next round sees a.txt. The name refers to the earlier element
        // and still holds "--size" for the message.
        const auto value = [&] {
            return ++word != words.end() ? *word : throw std::runtime_error(name + " needs a value (see --help)");
        };
        if (name == "--size")
            arguments.options.size = platform::parseWindowSize(value());
        else if (name == "--assets")
            arguments.options.assets = value();
        else if (name == "--settings")
            arguments.options.settings = value();
        else if (name == "--help")
            arguments.wantsHelp = true;
        else if (name.starts_with('-') || arguments.script)
            throw std::runtime_error("unknown option '" + name + "' (see --help)");
        else
            arguments.script = name;
    }
    return arguments;
}

// Runs the whole script on one game, so each line builds on the state left by those before. The
// first line that fails ends the run, with the earlier answers already written.
void play(const driver::Options& options, std::istream& script)
{
    driver::Driver game(options);
    if (!game.launch())
        throw std::runtime_error("the game did not launch");

    std::string line;
    // Blank lines and comments are counted too, so that the number in a message matches the line
    // in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            const auto answer = replay::interpret(game, line);
            // std::endl flushes, so a program at the other end of a pipe can read this answer
            // before it sends the next command, and a failed write shows at once.
            if (answer && !(std::cout << *answer << std::endl))
                throw std::runtime_error("cannot write the answer");
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + fault.what());
        }
    }
}

} // namespace

int main(int count, char** words)
{
    // Otherwise the first shot would turn Ctrl-C into a window event, which nothing here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    try {
        // The range starts at 1 to leave out the program's own name. Parsing happens inside the
        // try, so a bad option is reported like any other error and gives exit code 2.
        const Arguments arguments = parseArguments({words + 1, words + count});
        // Help wins over a script given with it. On Linux an ifstream can open a directory and
        // then reads nothing, which would pass for an empty script, hence the extra test.
        if (arguments.wantsHelp)
            std::cout << usage;
        else if (!arguments.script)
            play(arguments.options, std::cin);
        else if (std::ifstream script(*arguments.script); script && !std::filesystem::is_directory(*arguments.script))
            play(arguments.options, script);
        else
            throw std::runtime_error("cannot read '" + *arguments.script + "'");
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "error: " << fault.what() << '\n';
        return 2;
    }
}
