/*
 * Feeds made-up SDL events to the frame loop and checks the touches, the loop's state and the
 * redraw flag that follow. The fixture wires the engine to an in-memory window of 568 x 320 and
 * launches it, then listens on the running layer and notes each touch as text. No real input or
 * screen takes part.
 */
#include "platform/FrameLoop.h"
#include "support/DriverLeaks.h"
#include "support/Inspection.h"

using testing::ElementsAre;

namespace {

/// The game in a window of half the design size, fed with made-up window events.
class Window : public testing::Test {
protected:
    Window()
    {
        engine::startUp(nullptr);
        EXPECT_TRUE(excusingDriverLeaks([this] { return engine.launch(); }));
        // A requested scene enters only with a frame, so one of no length is run before the
        // running scene is used below.
        engine.runner().advance({});

        const auto noting = [this](const char* phase) {
            return [this, phase](engine::Touches event) {
                touches.push_back(phase + testing::PrintToString(engine.runner().toWindowPoint(event.front())));
            };
        };
        engine.runner().runningScene()->layer().listen({noting("down"), noting("move"), noting("up")});
    }

    void send(const SDL_Event& event)
    {
        // The loop needs the window, which exists only after the launch in the constructor's body,
        // so it cannot be built along with the members.
        if (!loop)
            loop.emplace(engine, *display.window());
        loop->handle(event);
    }

    void sendButton(Uint32 type, Uint8 button, int x, int y)
    {
        // The values follow the order of SDL_MouseButtonEvent: type, time, window, mouse, button,
        // state, clicks, padding, x, y. The state stays 0, so only the type tells a press from a
        // release.
        send({.button = {type, 0, 0, 0, button, 0, 1, 0, x, y}});
    }
    void sendMotion(Uint32 held, int x, int y) { send({.motion = {SDL_MOUSEMOTION, 0, 0, 0, held, x, y, 0, 0}}); }
    void sendWindow(Uint8 what) { send({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); }

    driver::Recorder log;
    platform::DesktopDisplay display{{568, 320}, platform::DesktopDisplay::Screen::InMemory};
    platform::AssetFolder folder{TESSALOO_ASSETS, log};
    platform::FolderPackage package{folder};
    driver::RecordedAudio audio{folder, log};
    platform::SettingsFile settings{{}, log};
    // Built from the members above, so it must come after them and is destroyed before them.
    engine::Engine engine{{display, package, audio, settings, log}};
    std::optional<platform::FrameLoop> loop;
    Lines touches;
};

} // namespace

TEST_F(Window, OnlyTheLeftButtonAndFingersTouch)
{
    sendMotion(0, 5, 5);
    sendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    sendMotion(SDL_BUTTON_RMASK, 6, 6);
    sendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20);
    sendMotion(SDL_BUTTON_LMASK, 110, 30);
    sendButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 30);
    send({.tfinger = {SDL_FINGERDOWN, 0, 0, 0, 0.25F, 0.75F, 0, 0, 1, 0}});
    // SDL counts y from the top and the engine from the bottom, so 20 becomes 320 - 20 = 300.
    // Fingers come as fractions: 0.25 * 568 = 142 and (1 - 0.75) * 320 = 80.
    EXPECT_THAT(touches, ElementsAre("down(100, 300)", "move(110, 290)", "up(110, 290)", "down(142, 80)"));
}

TEST_F(Window, AfterAResizeClicksLandWhereTheyAreSeenAndTheBarsAreDead)
{
    // The height allows a factor of 2, so the picture is 1136 wide with a bar of 100 on each side.
    // A click at 300, 40 lands at (300 - 100) / 2 = 100 and 320 - 40 / 2 = 300, while x = 90 lies
    // in the bar.
    SDL_SetWindowSize(SDL_RenderGetWindow(&display.window()->renderer().sdl()), 1336, 640);
    sendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 40);
    sendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 90, 40);
    EXPECT_THAT(touches, ElementsAre("down(100, 300)"));
}

TEST_F(Window, MinimisingStopsTheLoopAndClosingEndsIt)
{
    sendWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine.runner().isLoopStopped());
    sendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine.runner().isLoopStopped());

    excusingDriverLeaks([this] { engine.runner().draw(); });
    EXPECT_FALSE(display.window()->needsRedraw());
    sendWindow(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(display.window()->needsRedraw());

    send({.type = SDL_QUIT});
    EXPECT_TRUE(engine.runner().hasEnded());
}
