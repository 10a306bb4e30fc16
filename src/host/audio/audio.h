/// Music and sound effects, addressed by resource path ("sound/btn.wav").
#pragma once

#include <algorithm>
#include <memory>
#include <string>

namespace moru::host {

/// A sound that cannot be loaded is logged and stays silent.
class Audio {
public:
    Audio() = default;
    virtual ~Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    /// Plays in a loop, replacing the music playing.
    virtual void playMusic(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;

    /// Pause and resume everything that plays.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    /// Volumes are fractions from 0 to 1.
    double getMusicVolume() const { return _musicVolume; }
    double getEffectsVolume() const { return _effectsVolume; }

    void setMusicVolume(double volume)
    {
        _musicVolume = std::clamp(volume, 0.0, 1.0);
        applyVolumes();
    }

    void setEffectsVolume(double volume)
    {
        _effectsVolume = std::clamp(volume, 0.0, 1.0);
        applyVolumes();
    }

private:
    virtual void applyVolumes() {}

    double _musicVolume = 1;
    double _effectsVolume = 1;
};

/// Keeps its volumes and plays nothing.
class SilentAudio : public Audio {
public:
    void preloadMusic(const std::string& /*path*/) override {}
    void preloadEffect(const std::string& /*path*/) override {}
    void playMusic(const std::string& /*path*/) override {}
    void playEffect(const std::string& /*path*/) override {}
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

/// The machine's sound output, or silence when it has none.
std::unique_ptr<Audio> openAudio();

} // namespace moru::host
