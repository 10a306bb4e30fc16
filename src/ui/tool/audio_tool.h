/// The music of each scene, and the sound hooks of a match.
#pragma once

#include <string_view>

namespace moru::gAudioTool {

namespace BGM_TYPE {
inline constexpr std::string_view BATTLE = "battle";
inline constexpr std::string_view CO_BATTLE = "co_battle";
inline constexpr std::string_view NORMAL = "normal";
} // namespace BGM_TYPE

/// Loops until another is played, across scenes.
void playBgm(std::string_view name);
void preLoadMainSceneAudio();
void preLoadBattleSceneAudio();

// A match calls these at every attack, hit and new moru of the own side. This build keeps them silent.
inline void playEffect(std::string_view /*path*/) {}
inline void playBattleAtkEffect() {}
inline void playBattleHitEffect() {}
inline void playBallBornEffect()
{
    playEffect("sound/ballBorn.wav");
}

} // namespace moru::gAudioTool
