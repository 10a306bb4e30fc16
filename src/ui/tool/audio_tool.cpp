/*
 * Turns bare sound names into paths under "sound/", music as mp3 and effects as wav, for the
 * platform's audio. The preload functions start no sound; `playBgm` does that.
 */
#include "ui/tool/audio_tool.h"

#include "host/platform.h"
#include "tool/language.h"

namespace moru::gAudioTool {
namespace {

void preload(std::string_view music, std::initializer_list<std::string_view> effects)
{
    host::Audio& audio = host::Platform::getInstance().audio();
    audio.preloadMusic(T("sound/%s.mp3", music));
    for (const std::string_view effect : effects)
        audio.preloadEffect(T("sound/%s.wav", effect));
}

} // namespace

void playBgm(std::string_view name)
{
    host::Platform::getInstance().audio().playMusic(T("sound/%s.mp3", name));
}

void preLoadMainSceneAudio()
{
    // Becomes "sound/btn.wav", the file that `Button::State::onEnded` plays.
    preload(BGM_TYPE::NORMAL, {"btn"});
}

void preLoadBattleSceneAudio()
{
    preload(BGM_TYPE::BATTLE, {"hit1", "hit2", "hit3", "attack1", "attack2", "attack3", "ballborn"});
}

} // namespace moru::gAudioTool
