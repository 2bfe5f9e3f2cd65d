#pragma once

#include <string_view>

#include "engine/audio.h"
#include "game/common/prelude.h"

/// Sounds that obey the sound switch. The few that ignore it go straight to audio().
namespace game {

constexpr float kMusicVolume = 0.3f;

/// The click of every button and pick.
constexpr std::string_view kClick = "Click4.mp3";

void playSound(std::string_view file);
/// 0, which is safe to stop, while the sound is off.
[[nodiscard]] EffectId loopSound(std::string_view file);

/// A tool, plate or button has arrived.
void toolComeSound();
/// An info card has arrived.
void popupSound();

}  // namespace game
