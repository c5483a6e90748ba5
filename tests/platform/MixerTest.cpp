// These listen to the samples that the mixer hands to the device.

#include "platform/Mixer.h"

#include "support/Inspection.h"

#include <condition_variable>
#include <mutex>

namespace {

constexpr const char* tap = "popup_show.mp3";

// The loudness and length of what was heard, for comparing one effect with another as ratios.
struct Heard {
    double left = 0; ///< The sum of the samples' sizes.
    double right = 0;
    int length = 0; ///< The samples that were not silent.
};

class Mixer : public testing::Test {
protected:
    // The members are built before this body runs. The hint still comes in time, because the
    // device is opened by the first sound and not by the mixer's constructor.
    Mixer() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    /// What comes out in the 0.46 s after `play`, counted in samples and not by the clock.
    Heard listenTo(const std::function<void()>& play)
    {
        mixer.playEffect(tap, {.gain = 0}); // Opens the device.
        mixer.stopAllEffects();
        Mix_SetPostMix([](void* self, Uint8* bytes, int size) { static_cast<Mixer*>(self)->hear(bytes, size); }, this);
        heard = {};
        play();
        // The post-mix call-back runs on the audio thread, so the countdown is set and awaited
        // under the mutex. At 20 buffers for 0.46 s, each holds about 23 ms.
        std::unique_lock lock(mutex);
        buffersToGo = 20;
        done.wait(lock, [this] { return buffersToGo == 0; });
        // Mix_SetPostMix waits for the audio lock, which the call-back holds while it waits for
        // this mutex. Keeping the mutex here could block both threads for good.
        lock.unlock();
        Mix_SetPostMix(nullptr, nullptr);
        return heard;
    }

    void hear(const Uint8* bytes, int size)
    {
        const std::scoped_lock lock(mutex);
        const auto* samples = reinterpret_cast<const Sint16*>(bytes);
        // The samples are 16 bits wide and alternate between left and right, so 4096 bytes hold
        // 1024 pairs. The length is taken from the left side only, where a size up to 20 counts as
        // silence.
        for (int index = 0; index < size / 2; index += 2) {
            heard.left += std::abs(samples[index]);
            heard.right += std::abs(samples[index + 1]);
            heard.length += std::abs(samples[index]) > 20 ? 1 : 0;
        }
        // The countdown stops at 0, so buffers outside a wait neither count nor notify.
        if (buffersToGo > 0 && --buffersToGo == 0)
            done.notify_one();
    }

    std::mutex mutex;
    std::condition_variable done;
    int buffersToGo = 0;
    Heard heard;
    // The folder and the mixer are built with the members above them, so this order must stay.
    driver::Recorder log;
    platform::AssetFolder folder{TESSALOO_ASSETS, log};
    platform::Mixer mixer{folder, log};
};

} // namespace

TEST_F(Mixer, EveryOptionOfAnEffectIsHeard)
{
    const auto effect = [this](engine::EffectOptions options) {
        return listenTo([&] { mixer.playEffect(tap, options); });
    };
    const Heard plain = effect({});
    // Guards the ratios below against a division by zero or by next to nothing.
    ASSERT_GT(plain.length, 1000);

    EXPECT_NEAR(effect({.gain = 0.5F}).left / plain.left, 0.5, 0.03);
    EXPECT_NEAR(static_cast<double>(effect({.pitch = 2}).length) / plain.length, 0.5, 0.05);
    EXPECT_GT(effect({.loop = true}).left / plain.left, 2);
    const Heard panned = effect({.pan = -1});
    EXPECT_EQ(panned.right, 0);
    EXPECT_NEAR(panned.left / plain.left, 1, 0.03);
    EXPECT_EQ(effect({}).right, plain.right) << "a voice kept an earlier effect's options";
}

TEST_F(Mixer, EffectsOverlapUntilAllAreStopped)
{
    const auto playBoth = [this] {
        mixer.playEffect(tap, {.loop = true, .pan = -1});
        mixer.playEffect(tap, {.loop = true, .pan = 1});
    };
    const Heard both = listenTo(playBoth);
    // If the second effect replaced the first, one side would be silent and the ratio far from 1.
    // Both loop, so only stopAllEffects() can bring the number of playing channels to 0.
    EXPECT_NEAR(both.left / both.right, 1, 0.5);
    mixer.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixer, MusicPausesAndGoesOn)
{
    EXPECT_GT(listenTo([this] { mixer.playMusic("MainSound.mp3", true); }).length, 1000);
    mixer.pauseMusic();
    EXPECT_FALSE(mixer.isMusicPlaying());
    EXPECT_EQ(listenTo([] {}).length, 0);
    EXPECT_GT(listenTo([this] { mixer.resumeMusic(); }).length, 1000);

    // Starting music while it is paused must also end the pause.
    mixer.pauseMusic();
    mixer.playMusic("MainSound.mp3", true);
    EXPECT_TRUE(mixer.isMusicPlaying());
}

TEST_F(Mixer, WithNoDeviceItWarnsOnceAndPlaysOn)
{
    // SDL has no driver of this name, so opening the device fails. Two sounds are then asked for,
    // but one error is expected.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    mixer.playMusic("MainSound.mp3", true);
    mixer.playEffect(tap, {});
    mixer.pauseMusic();
    mixer.resumeMusic();
    mixer.stopAllEffects();
    EXPECT_THAT(linesIn(log.takeEvents(), "error"), testing::ElementsAre(testing::HasSubstr("no audio device")));
}
