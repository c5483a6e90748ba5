// The start-up hook and the application object.

#include "app/DayState.h"
#include "app/Music.h"
#include "app/SceneFactory.h"
#include "engine/Engine.h"
#include "menus/LoadingScreen.h"

namespace {

class Tessaloo final : public engine::Application {
public:
    void chooseSurface() override
    {
        engine::runner().setSurfaceAttributes(
            {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8});
    }

    bool launch() override
    {
        engine::SceneRunner& runner = engine::runner();
        if (!runner.view())
            runner.openView("My Game");

        Level_Index = 1;
        GameOver_Index = 1;

        runner.showFrameStatistics(false);
        runner.setFrameInterval(engine::Seconds{1.0F / 60});
        runner.switchTo(CreateScene<LoadingScreen>());

        // Every run starts with music, however the last one ended.
        StoreMusicOn(true);
        PlayMusic();
        return true;
    }

    // The music plays on in the background.
    void enterBackground() override { engine::runner().stopLoop(); }
    void enterForeground() override { engine::runner().restartLoop(); }
};

} // namespace

void engine::startUp(JNIEnv_* /*environment*/)
{
    logger().platform("main", "startUp");
    Engine::current().setApplication(std::make_unique<Tessaloo>());
}
