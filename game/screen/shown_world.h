#pragma once
// What the main scene's world shows a player beyond its canvases, read from the scene's container for the
// text front end: the player's currencies, the cats shown in the room and the slot game's lamp ring while the
// feed room is shown. Only what is drawn: hidden cats and a hidden ring are left out.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace GameLogic {

struct ShownCat {
  std::string name;
  int slot = 0;
  std::string situation;  // how it moves: RandomMoving, Touching, RunToFacility, Facility
  std::string state;      // its animator's state
  // Where the room camera draws its touch collider, in screen pixels; empty when the camera does not see it.
  std::optional<Engine::Vector2> touchPoint;
};

struct ShownCurrencies {
  int coins = 0;
  int diamonds = 0;
  int yarns = 0;
  int silverVines = 0;
};

struct ShownWorld {
  // The player's four currencies, once the server has named the player.
  std::optional<ShownCurrencies> currencies;
  std::vector<ShownCat> cats;  // in slot order
  bool ringShown = false;
  std::vector<int> litLamps;  // ring positions, in ring order
};

// From the current scene's container; empty outside the main scene or before its views are built.
ShownWorld ReadShownWorld();

}  // namespace GameLogic
