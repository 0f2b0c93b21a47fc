#pragma once

namespace GameLogic::LittlePirrinGame {

// Picks the slot game's machine.
struct LittlePirrinGameStateMachine {};

}  // namespace GameLogic::LittlePirrinGame
