// The two functions that the Java host calls. The library is loaded before the host could pass it anything, so its
// options come from the environment: TESSALOO_ASSETS, TESSALOO_SIZE and TESSALOO_VERBOSE.

#include "engine/Engine.h"
#include "platform/ConsoleLog.h"
#include "platform/DesktopDisplay.h"
#include "platform/FolderPackage.h"
#include "platform/FrameLoop.h"
#include "platform/Mixer.h"
#include "platform/SettingsFile.h"
#include "platform/WindowSize.h"

#include <jni.h>

#include <cstdlib>

namespace platform {
namespace {

std::string option(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

engine::Size chosenWindowSize()
{
    const std::string size = option("TESSALOO_SIZE");
    return size.empty() ? defaultWindowSize : parseWindowSize(size);
}

/// The engine on the desktop's services. No device is opened until the game asks for it.
class Desktop {
public:
    explicit Desktop(JavaVM* vm) : engine_({display_, package_, mixer_, settings_, log_, vm}) {}

    bool play()
    {
        folder_.requireFolder();
        if (!engine_.launch())
            return false;
        FrameLoop(engine_, *display_.window()).run();
        return true;
    }

private:
    ConsoleLog log_{!option("TESSALOO_VERBOSE").empty()};
    DesktopDisplay display_{chosenWindowSize()};
    AssetFolder folder_{option("TESSALOO_ASSETS"), log_};
    FolderPackage package_{folder_};
    Mixer mixer_{folder_, log_};
    SettingsFile settings_{SettingsFile::usersPath(), log_};
    engine::Engine engine_;
};

std::unique_ptr<Desktop> desktop;

/// No exception may cross into the Java VM. The player gets one line and a failing exit status instead.
void reportFailure(const std::exception& failure)
{
    ConsoleLog(false).error(failure.what());
}

} // namespace
} // namespace platform

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    JNIEnv* environment = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    try {
        platform::desktop = std::make_unique<platform::Desktop>(vm);
        engine::startUp(environment);
    } catch (const std::exception& failure) {
        platform::reportFailure(failure);
        platform::desktop.reset();
    }
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT jint JNICALL Java_com_Velmarin_Tessaloo_Quorvale_runGame(JNIEnv* /*environment*/, jclass /*host*/)
{
    const auto desktop = std::move(platform::desktop);
    try {
        return desktop && desktop->play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        platform::reportFailure(failure);
        return EXIT_FAILURE;
    }
}
