// A seeded player who does everything wrong some of the time, and enough right to get everywhere.
// For a longer run, set TESSALOO_RANDOM_EVENTS to the number of events for each window size.

#include "support/Game.h"

#include <random>

using engine::Seconds;
using engine::TouchPhase;

namespace {

/// Follows the game by its events, and checks what must hold whatever the player does.
class Referee {
public:
    explicit Referee(Game& game) : game_(game) {}

    void afterTouchDown()
    {
        // review() goes first because it takes in the events of this touch. A touch that caused
        // none is accepted only while the latest known lock still runs.
        const bool heard = review();
        ASSERT_TRUE(heard || time_ < lockedUntil_) << "a touch lock outlasted its animation in " << game_.scene();
    }

    void afterFrame(Seconds played)
    {
        // Time is added before the events are read, so a scene event in this frame sets the clock
        // back to zero and a sound's lock counts from the frame's end.
        time_ += played;
        review();
        // A chooser's lock ends at 1.2s on the scene's clock, so its cards are first checked at
        // 1.5s.
        if (time_ < lockedUntil_ + 0.3s)
            return;
        if (game_.scene() == "ChooseBunch") {
            using testing::ElementsAre;
            ASSERT_THAT(game_.cardsOnShow(), testing::AnyOf(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6),
                                                            ElementsAre(7, 8, 9), ElementsAre(10)));
        } else if (game_.scene().starts_with("Level_") && time_ > 66s) {
            // The count restarts with each scene, so every day that lasts beyond 66s must have had
            // exactly one ending of its own.
            ASSERT_EQ(endings_, 1) << "the day never ended";
        }
    }

    /// The scenes and popup titles seen.
    std::set<std::string> seen;

private:
    /// Whether anything has happened.
    bool review()
    {
        // How long touches may go unanswered after each of these sounds.
        static const std::map<std::string, Seconds> lockAfterSound{
            {"popup_show.mp3", 0.4s}, {"PlayButton.mp3", 1.5s}, {"next.mp3", 1.2s}};

        const auto events = game_.takeEvents();
        for (const auto& [frame, kind, what] : events) {
            EXPECT_NE(kind, "error") << what;
            if (kind == "scene") {
                seen.insert(what);
                // Locks are moments on this clock, so the clock and the lock have to be reset
                // together.
                time_ = {};
                lockedUntil_ = what == "ChooseBunch" ? 1.2s : 0s;
                endings_ = 0;
            } else if (lockAfterSound.contains(what)) {
                lockedUntil_ = time_ + lockAfterSound.at(what);
            } else if (what == "Select_Item.mp3") {
                EXPECT_EQ(++endings_, 1) << "a day ended twice";
                // An ending can be heard with no popup on show, and then there is no title to
                // note.
                if (game_.has("Alert_bg.png"))
                    seen.insert(game_.popupTitle());
            }
        }
        return !events.empty();
    }

    Game& game_;
    // Time played since the last scene event. lockedUntil_ is a moment on the same clock.
    Seconds time_{};
    Seconds lockedUntil_{};
    int endings_ = 0;
};

// Makes one random move per act(), drawing every choice from one seeded generator. Touches that
// begin and frames played in the foreground are reported to the referee. Moved and ended touches
// are not, since an answer is demanded only of a beginning.
class RandomPlayer {
public:
    RandomPlayer(engine::Size size, unsigned seed) : game_({.size = size}), random_(seed) {}

    void act()
    {
        // Eager stands three times among five entries, so it is drawn three times in five. The
        // mood lasts about 400 moves on average.
        if (oneIn(400))
            mood_ = pick<Mood>({Mood::Eager, Mood::Eager, Mood::Eager, Mood::Wild, Mood::Idle});

        // Leaving for the background is rare, but the return comes after about four moves. Touches
        // are still sent in between.
        if (oneIn(inBackground_ ? 4 : 150))
            toggleBackground();
        else if (mood_ == Mood::Idle || oneIn(2))
            passFrame();
        else if (mood_ == Mood::Eager && !oneIn(200))
            playToWin();
        else
            flail();
    }

    [[nodiscard]] const std::set<std::string>& seen() const { return referee_.seen; }

private:
    enum class Mood { Eager, Wild, Idle };

    bool oneIn(unsigned count) { return random_() % count == 0; }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    template <class Choice>
    Choice pick(std::initializer_list<Choice> choices)
    {
        // An initializer_list has no subscript, hence begin(). The list must not be empty, or the
        // remainder would divide by zero.
        return choices.begin()[random_() % choices.size()];
    }

    void toggleBackground()
    {
        inBackground_ = !inBackground_;
        justReturned_ = !inBackground_;
        inBackground_ ? game_.background() : game_.foreground();
    }

    void passFrame()
    {
        const auto time = pick<Seconds>({0s, 1ms, driver::frameTime, 0.1s, 0.2s, 0.25s, 30s});
        game_.step(1, time);
        // Time that passes in the background is neither drawn nor added to the referee's clock.
        if (inBackground_)
            return;
        engine::runner().draw();
        // The referee counts a step of 30s as 0.25s, and the first frame after a return as
        // nothing. The exchange clears the flag, so that holds for one frame only.
        referee_.afterFrame(std::exchange(justReturned_, false) ? 0s : std::min<Seconds>(time, 0.25s));
    }

    void down(const std::vector<Vec2>& points)
    {
        game_.touch(TouchPhase::Began, points);
        referee_.afterTouchDown();
    }

    Vec2 anyCard() { return spot::cardOfDay(static_cast<int>(random_() % 3) + 1); }
    Vec2 anyDrop() { return spot::drops.at(random_() % spot::drops.size()); }

    void playToWin()
    {
        const std::string scene = game_.scene();
        // At the break one move in five presses the towel or the water. The others drag, one in
        // eight of them to the lips and the rest to a drop.
        if (scene == "DrinkWater" && !oneIn(5))
            game_.touch(TouchPhase::Moved, {oneIn(8) ? game_.bottleAtLips() : game_.toWindow(anyDrop())});
        else if (scene == "DrinkWater")
            down({game_.toWindow(pick({spot::towel, spot::water}))});
        else if (scene == "ChooseBunch")
            seekUnseenDay();
        else if (scene == "MainMenu")
            down({game_.toWindow(spot::play)});
        else
            down({oneIn(10) ? pick({game_.nextButton(), game_.homeButton()})
                            : game_.toWindow(pick({spot::move, spot::down}))});
    }

    void seekUnseenDay()
    {
        // Finds the lowest day not yet seen. When all ten have been, the loop stops at 11 and a
        // random day is taken instead.
        int day = 1;
        while (day <= 10 && seen().contains("Level_" + std::to_string(day)))
            ++day;
        if (day > 10)
            day = static_cast<int>(random_() % 10) + 1;

        const std::vector<int> shown = game_.cardsOnShow();
        // An empty list has no front() or back() to compare with below.
        if (shown.empty() || std::ranges::count(shown, 0) > 0)
            return;
        // With cards 4, 5 and 6 on show, day 2 presses previousPage, day 8 nextPage and day 5 its
        // own card. A distant day takes several calls, one page each.
        down({game_.toWindow(day < shown.front()  ? spot::previousPage
                             : day > shown.back() ? spot::nextPage
                                                  : spot::cardOfDay(day))});
    }

    Vec2 anyPoint()
    {
        // These points reach up to 1e30 from the origin on each axis, far beyond any window.
        if (oneIn(10))
            return Vec2{between(-1, 1), between(-1, 1)} * pick({3e3F, 1e6F, 1e30F});
        if (oneIn(3))
            return game_.toWindow({between(0, 1136), between(0, 640)});
        if (oneIn(6))
            return pick({game_.homeButton(), game_.nextButton(), game_.bottleAtLips()});
        // anyCard() and anyDrop() each draw a number whichever point is picked, so a change to
        // this list alters the rest of a seeded run.
        return game_.toWindow(pick({spot::play, spot::more, spot::nextPage, spot::previousPage, spot::back, spot::up,
                                    spot::down, spot::clock, spot::settings, spot::backMenu, spot::music, spot::like,
                                    spot::share, spot::towel, spot::water, anyCard(), anyDrop()}));
    }

    void flail()
    {
        std::vector fingers{anyPoint()};
        // Each further finger has a chance of one in four, so two or more come down in a quarter
        // of the calls.
        while (oneIn(4))
            fingers.push_back(anyPoint());
        if (oneIn(2))
            down(fingers);
        else
            game_.touch(pick({TouchPhase::Moved, TouchPhase::Ended}), fingers);
    }

    Game game_;
    // Holds a reference to game_, so a copy of this player would have a referee that still follows
    // the first game.
    Referee referee_{game_};
    std::mt19937 random_;
    Mood mood_ = Mood::Wild;
    bool inBackground_ = false;
    bool justReturned_ = false;
};

class Abuse : public testing::TestWithParam<std::pair<int, int>> {};

} // namespace

TEST_P(Abuse, NothingARandomPlayerDoesBreaksTheGame)
{
    const char* wanted = std::getenv("TESSALOO_RANDOM_EVENTS");
    const int events = wanted ? std::stoi(wanted) : 60'000;
    const auto [width, height] = GetParam();

    // The width is also the seed, so each window size has its own sequence of moves and repeats it
    // in every run.
    RandomPlayer player({static_cast<float>(width), static_cast<float>(height)}, width);
    for (int event = 0; event < events; ++event) {
        player.act();
        // A failed ASSERT inside a helper only leaves that helper. Asking here stops the run at
        // the first bad event and gives its number.
        ASSERT_FALSE(HasFailure()) << "at event " << event;
    }
    // These are reached by chance, so a run with few events can end before all have been seen.
    EXPECT_THAT(player.seen(),
                testing::IsSupersetOf({"LoadingScreen", "MainMenu", "ChooseBunch", "Level_1", "Level_2", "Level_3",
                                       "Level_4", "Level_5", "Level_6", "Level_7", "Level_8", "Level_9", "Level_10",
                                       "DrinkWater", "Great.png", "Titme up.png"}));
}

INSTANTIATE_TEST_SUITE_P(, Abuse,
                         testing::Values(std::pair{1136, 640}, std::pair{2048, 1536}, std::pair{568, 320},
                                         std::pair{2560, 1080}));
