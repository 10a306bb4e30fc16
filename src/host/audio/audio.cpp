/*
 * Plays music and effects through SDL_mixer. openAudio() builds the mixer version, which opens the
 * device as it is constructed, and falls back to the silent one if that fails. Playing and
 * preloading share one cache for music and one for effects, so a preloaded sound is not loaded
 * again when played. The volume setters of the base class reach the mixer through applyVolumes().
 */
#include "host/audio/audio.h"

#include "tool/logger.h"
#include "tool/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace moru::host {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// At 44100 samples a second this is about 23 ms of sound; a smaller buffer answers faster but
// risks gaps.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FADE_IN_MS = 400;
// What -1 means to the mixer depends on the call: all channels when pausing or setting volumes,
// the first free one when playing, endless looping when fading music in.
constexpr int EVERY_CHANNEL = -1;
constexpr int ANY_CHANNEL = -1;
constexpr int FOR_EVER = -1;

/// Holds the sound device open.
class Output {
public:
    Output()
        : _hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          _isOpen(_hasDriver && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
    {}

    ~Output()
    {
        // Undoes only the steps that succeeded, in reverse order.
        if (_isOpen)
            Mix_CloseAudio();
        if (_hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A copy would close the device a second time.
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool isOpen() const { return _isOpen; }

private:
    // Must stay above _isOpen, whose initialiser reads it.
    bool _hasDriver;
    bool _isOpen;
};

/// Loads each sound once. A failure is remembered too, so that it is logged once.
template <typename Sound>
class SoundCache {
public:
    SoundCache(Sound* (*load)(const char*), void (*release)(Sound*)) : _load(load), _release(release) {}

    Sound* get(const std::string& path)
    {
        // The null entry goes in before the load, so after a failure later calls find it and
        // return null without another try.
        const auto [entry, isNew] = _sounds.try_emplace(path, nullptr, _release);
        if (isNew) {
            const auto file = resources::find(path);
            entry->second.reset(file ? _load(file->c_str()) : nullptr);
            if (!entry->second)
                gLogger::warn("cannot load the sound", path, file ? Mix_GetError() : "no such file");
        }
        return entry->second.get();
    }

private:
    Sound* (*_load)(const char*);
    void (*_release)(Sound*);
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> _sounds;
};

int toMixerVolume(double fraction)
{
    // The mixer's range is 0 to 128, so 0.3 gives 38.4, rounded to 38.
    return static_cast<int>(std::lround(fraction * MIX_MAX_VOLUME));
}

class MixerAudio final : public Audio {
public:
    bool isOpen() const { return _output.isOpen(); }

    void preloadMusic(const std::string& path) override { _music.get(path); }
    void preloadEffect(const std::string& path) override { _effects.get(path); }

    void playMusic(const std::string& path) override
    {
        // Comes before the lookup, so the old music ends even when the new one cannot be loaded.
        Mix_HaltMusic();
        if (auto* music = _music.get(path))
            Mix_FadeInMusic(music, FOR_EVER, FADE_IN_MS);
    }

    void playEffect(const std::string& path) override
    {
        // The 0 means no repeats. When no channel is free, the effect is dropped.
        if (auto* effect = _effects.get(path))
            Mix_PlayChannel(ANY_CHANNEL, effect, 0);
    }

    void onEnterBackground() override
    {
        Mix_PauseMusic();
        Mix_Pause(EVERY_CHANNEL);
    }

    void onEnterForeground() override
    {
        Mix_ResumeMusic();
        Mix_Resume(EVERY_CHANNEL);
    }

private:
    void applyVolumes() override
    {
        Mix_VolumeMusic(toMixerVolume(getMusicVolume()));
        Mix_Volume(EVERY_CHANNEL, toMixerVolume(getEffectsVolume()));
    }

    // Must stay above the caches: members are destroyed in reverse order, so the sounds are freed
    // while the mixer is still open.
    Output _output;
    SoundCache<Mix_Music> _music{&Mix_LoadMUS, &Mix_FreeMusic};
    SoundCache<Mix_Chunk> _effects{&Mix_LoadWAV, &Mix_FreeChunk};
};

} // namespace

std::unique_ptr<Audio> openAudio()
{
    auto audio = std::make_unique<MixerAudio>();
    if (audio->isOpen())
        return audio;
    gLogger::info("no sound device; the game runs silently");
    return std::make_unique<SilentAudio>();
}

} // namespace moru::host
