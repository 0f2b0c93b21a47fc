#pragma once
// The slot game's view bindings give their views the scene's sound player through the common helper.
#include "ui/tips/give_sound_player.h"

namespace GameLogic::LittlePirrinGame {

using GameUI::GiveSoundPlayer;

}  // namespace GameLogic::LittlePirrinGame
