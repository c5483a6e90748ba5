/*
 * Carries out one script line in stages: the words are parsed into a deed, leftovers are refused,
 * and only then does the deed run. A malformed line therefore throws before the game has changed.
 * The answer is built last, so that it shows the events, frame and scene the deed led to.
 */
#include "Interpreter.h"

#include "TreeJson.h"

#include <SDL_image.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace replay {
namespace {

using engine::TouchPhase;

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : words_(line) {}

    // Skips blanks first, so "step 3 " counts as ended after the 3. Asking again at the end is
    // harmless, since eof stays set.
    [[nodiscard]] bool atEnd() { return (words_ >> std::ws).eof(); }

    void requireEnd()
    {
        if (!atEnd())
            throw std::runtime_error("'" + word() + "' is one word too many");
    }

    std::string word()
    {
        std::string word;
        if (!(words_ >> word))
            throw std::runtime_error("a value is missing");
        return word;
    }

    /// All that is left, since a file's name may hold blanks.
    std::string fileName()
    {
        std::string rest;
        if (!std::getline(words_ >> std::ws, rest))
            throw std::runtime_error("the file name is missing");
        // The text starts with a non-blank because std::ws ran first, so the search finds one. The
        // trim also drops the carriage return of a Windows line: "a b.png \r" gives "a b.png".
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    int count()
    {
        const int count = number<int>("a number of frames");
        return count >= 0 ? count : throw std::runtime_error("time does not run backwards");
    }

    // The braces matter: they evaluate from left to right, so x is read before y. Plain function
    // arguments would have no such order.
    engine::Vec2 point() { return {number<float>("a coordinate"), number<float>("a coordinate")}; }

private:
    template <class Number>
    Number number(const char* wanted)
    {
        const std::string text = word();
        const char* last = text.data() + text.size();
        Number value{};
        // The whole word has to be a number: "12x" stops at the x and is refused, as is "1.5"
        // where an int is wanted. from_chars accepts "inf" and "nan" for a float, hence the
        // isfinite test.
        const auto [end, error] = std::from_chars(text.data(), last, value);
        if (error != std::errc{} || end != last || !std::isfinite(value))
            throw std::runtime_error("'" + text + "' is not " + wanted);
        return value;
    }

    std::istringstream words_;
};

void savePng(SDL_Surface& picture, const std::string& file)
{
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "wb");
    // SDL_FALSE leaves the stream open, so that the close below is the only one and its result can
    // be checked. It runs even if the encoding failed.
    const bool encoded = stream && IMG_SavePNG_RW(&picture, stream, SDL_FALSE) == 0;
    // A full disk shows only when the file is closed.
    if (!stream || SDL_RWclose(stream) != 0 || !encoded)
        throw std::runtime_error("cannot write '" + file + "'");
}

/// Reads a command's arguments and returns the deed, so that nothing is done for a line that turns out to be bad.
std::function<void()> parse(driver::Driver& game, const std::string& command, Words& words)
{
    // The points are captured by value because the deed runs after parse() has returned.
    const auto touching = [&game](TouchPhase phase, const std::vector<engine::Vec2>& points) {
        return [&game, phase, points] { game.touch(phase, points); };
    };

    if (command == "step")
        return [&game, frames = words.count()] { game.step(frames); };
    if (command == "down") {
        // "down 10 20 30 40" gives two points in one touch, while "down 10 20 30" throws for want
        // of the last y.
        std::vector points{words.point()};
        while (!words.atEnd())
            points.push_back(words.point());
        return touching(TouchPhase::Began, points);
    }
    if (command == "move")
        return touching(TouchPhase::Moved, {words.point()});
    if (command == "up")
        return touching(TouchPhase::Ended, {words.point()});
    if (command == "tap")
        return [&game, point = words.point()] { game.tap(point); };
    if (command == "background")
        return [&game] { game.background(); };
    if (command == "foreground")
        return [&game] { game.foreground(); };
    // There is nothing to do in the game; interpret() adds the tree once the answer exists.
    if (command == "tree")
        return [] {};
    if (command == "shot")
        return [&game, file = words.fileName()] { savePng(*game.shot(), file); };
    throw std::runtime_error("'" + command + "' is not a command");
}

Json answer(driver::Driver& game)
{
    Json events = Json::array();
    for (const driver::Event& event : game.takeEvents())
        events.push_back({{"frame", event.frame}, {"kind", event.kind}, {"what", event.what}});
    // Without a layer the scene is null but its key remains, as in
    // {"frame":3,"scene":null,"events":[]}.
    return {{"frame", game.frame()}, {"scene", game.layer() ? Json(game.scene()) : Json()}, {"events", events}};
}

} // namespace

std::optional<std::string> interpret(driver::Driver& game, const std::string& line)
{
    Words words(line);
    if (words.atEnd())
        return std::nullopt;
    const std::string command = words.word();
    // Only the first word is looked at: "#step 3" is a comment, but "step 3 # x" fails as having a
    // word too many.
    if (command.starts_with('#'))
        return std::nullopt;

    const auto deed = parse(game, command, words);
    words.requireEnd();
    deed();

    Json json = answer(game);
    if (command == "tree")
        json["tree"] = game.layer() ? describeTree(*game.layer()) : Json();
    // The -1 keeps the answer on one line. By default dump() throws on text that is not valid
    // UTF-8, which a log line or file name may hold; here the bad bytes are replaced.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace replay
