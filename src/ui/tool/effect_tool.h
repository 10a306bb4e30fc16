/// Frame animations and particle effects.
#pragma once

#include "host/effect/particle_system.h"

#include <optional>

namespace moru::gEffectTool {

/// An action for a sprite, from a row of cfg_battle_sprite_frame; nothing when there is no such row.
std::optional<host::Action> createBattleSpriteFrame(std::string_view name);

/// It removes itself when it has finished.
std::shared_ptr<host::ParticleSystem> createParticle(std::string_view name);

/// The sparkle of a moru that appears on the board.
std::shared_ptr<host::ParticleSystem> createMoruEnterEffect(host::Color color, host::Vec2 position);

std::shared_ptr<host::ParticleSystem> createCsbEffectTest();

} // namespace moru::gEffectTool
