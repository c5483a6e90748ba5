/*
 * Plays one music track and up to 32 effect voices through SDL_mixer. Both kinds of sound open the
 * device first and give up quietly if there is none. Files come through the asset folder, so a bad
 * one becomes a null handle that is not played. Effects are decoded whole and kept by file and
 * pitch, whereas music is decoded as it plays and depends on musicBytes_ staying in place.
 */
#include "platform/Mixer.h"

#include "platform/Mp3Check.h"
#include "platform/MutedStandardError.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr SDL_AudioFormat sampleFormat = AUDIO_S16SYS;
constexpr Uint8 stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int voices = 32;
constexpr int anyGroup = -1;

int repeats(bool loop)
{
    // SDL_mixer takes -1 as repeating without end and 0 as playing once.
    return loop ? -1 : 0;
}

/// Sound that is taken to have been recorded at another rate plays faster or slower, and so higher or lower.
void changePitch(Mix_Chunk& samples, float pitch)
{
    // Pitch 2 claims a rate of 88200, so the output at 44100 has half as many samples and sounds
    // an octave higher.
    const auto recordedRate = static_cast<int>(sampleRate * std::clamp(pitch, 0.25F, 4.0F));
    const Owned<SDL_AudioStream, SDL_FreeAudioStream> resampler(
        SDL_NewAudioStream(sampleFormat, stereo, recordedRate, sampleFormat, stereo, sampleRate));
    if (!resampler || SDL_AudioStreamPut(resampler.get(), samples.abuf, static_cast<int>(samples.alen)) != 0)
        throw BadFile(SDL_GetError());
    // The resampler holds back the tail until it is flushed, and the length below would miss it.
    SDL_AudioStreamFlush(resampler.get());

    const int length = SDL_AudioStreamAvailable(resampler.get());
    auto* buffer = static_cast<Uint8*>(SDL_realloc(samples.abuf, static_cast<std::size_t>(length)));
    if (!buffer)
        throw std::bad_alloc();
    // The old address may be invalid after the reallocation, and Mix_FreeChunk will later free
    // whatever is stored here.
    samples.abuf = buffer;
    samples.alen = static_cast<Uint32>(std::max(0, SDL_AudioStreamGet(resampler.get(), buffer, length)));
}

/// A silent voice, or else the one that has sounded longest.
int takeVoice()
{
    if (const int silent = Mix_GroupAvailable(anyGroup); silent >= 0)
        return silent;
    // The oldest voice may finish between the two calls, and the answer -1 then becomes voice 0.
    const int oldest = std::max(0, Mix_GroupOldest(anyGroup));
    Mix_HaltChannel(oldest);
    return oldest;
}

Uint8 level(float share, float full)
{
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * full));
}

} // namespace

Mixer::~Mixer()
{
    if (!deviceOpen_)
        return;
    // Sounds must be freed while the mixer is still open. The audio subsystem is a member and so
    // goes after this body.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

bool Mixer::openDevice()
{
    // The optional is filled even when the start fails, so the device is tried once.
    if (subsystem_)
        return deviceOpen_;
    {
        // The inner block ends the muting before the warning below, which may need standard error
        // itself.
        const MutedStandardError muted;
        deviceOpen_ = subsystem_.emplace(SDL_INIT_AUDIO).isStarted() &&
                      Mix_OpenAudioDevice(sampleRate, sampleFormat, stereo, bufferSamples, nullptr, 0) == 0;
    }
    if (deviceOpen_)
        Mix_AllocateChannels(voices);
    else
        log_.warning("there is no audio device, so the game plays without sound");
    return deviceOpen_;
}

void Mixer::playMusic(const std::string& file, bool loop)
{
    if (!openDevice())
        return;
    // The old track reads from musicBytes_, so it has to go before the loader replaces them.
    music_.reset();
    music_.reset(folder_.load(file, [this](std::string bytes) {
        requireWholeMp3(bytes);
        musicBytes_ = std::move(bytes);
        Mix_Music* music = Mix_LoadMUSType_RW(streamOf(musicBytes_), MUS_MP3, SDL_TRUE);
        return music ? music : throw BadFile(Mix_GetError());
    }));
    if (music_ && Mix_PlayMusic(music_.get(), repeats(loop)) != 0)
        folder_.report(file, Mix_GetError());
}

void Mixer::pauseMusic()
{
    if (music_)
        Mix_PauseMusic();
}

void Mixer::resumeMusic()
{
    if (music_)
        Mix_ResumeMusic();
}

bool Mixer::isMusicPlaying() const
{
    return music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void Mixer::playEffect(const std::string& file, const engine::EffectOptions& options)
{
    Mix_Chunk* samples = openDevice() ? samplesOf(file, options.pitch) : nullptr;
    if (!samples)
        return;

    const int voice = takeVoice();
    Mix_Volume(voice, level(options.gain, MIX_MAX_VOLUME));
    // In the centre both sides are full. A pan of 0.5 gives 128 on the left, and 1.5 on the right
    // is clamped to 255.
    Mix_SetPanning(voice, level(1 - options.pan, 255), level(1 + options.pan, 255));
    Mix_PlayChannel(voice, samples, repeats(options.loop));
}

void Mixer::stopAllEffects()
{
    if (deviceOpen_)
        Mix_HaltChannel(-1);
}

Mix_Chunk* Mixer::samplesOf(const std::string& file, float pitch)
{
    // Pitch belongs to the key because changePitch rewrites the samples themselves.
    const auto [entry, isNew] = effects_.try_emplace({file, pitch});
    if (isNew) {
        entry->second = folder_.load(file, [pitch](const std::string& bytes) {
            requireWholeMp3(bytes);
            Samples samples(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE));
            if (!samples)
                throw BadFile(Mix_GetError());
            if (pitch != 1)
                changePitch(*samples, pitch);
            return samples;
        });
    }
    return entry->second.get();
}

} // namespace platform
