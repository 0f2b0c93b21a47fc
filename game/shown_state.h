#pragma once
// What the text front end lists of the running game besides the screen, read from the current scene's
// container: the player's currencies once the server has named the player, the cats shown in the room and the
// slot game's lamp ring while it is shown and the round's award while its lamps fly to the cat. Only what is
// drawn: hidden cats and a hidden ring are left out, and the award only once the spin has stopped on it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace CatGame {

struct ShownCurrencies {
  int coins = 0;
  int diamonds = 0;
  int yarns = 0;
  int silverVines = 0;
};

struct ShownAward {
  std::string kind;  // the award's kind by name ("Normal", "Train", ...)
  int lamp = 0;      // ring position of its main lamp
};

struct ShownCat {
  std::string name;
  int slot = 0;
  std::string situation;  // the cat's moving situation, by its name
  std::string state;      // the animator's current state, or "" without one
  // The objects the model wears, in slot order (Head, Eye, Mouth, Body, Coat, Pants); empty slots left out.
  std::vector<std::string> wearing;
  // Where the room camera draws its touch collider; none when behind the camera.
  std::optional<Engine::Vector2> screenPoint;
};

struct ShownArea {
  int areaId = 0;
  bool locked = false;
  int facilityId = -1;  // -1: none stands there
  // Where the room camera draws the area's touch target; none when behind the camera.
  std::optional<Engine::Vector2> screenPoint;
};

// The scene's account, once the server has named the player; none before (or without a scene container).
std::optional<ShownCurrencies> KnownCurrencies();
// The cats shown in the room, in slot order; none in a scene without the room.
std::vector<ShownCat> ShownCats();
// The room areas whose touch target is open, in area order; none in a scene without the room.
std::vector<ShownArea> ShownAreas();
// The ring positions of the slot game's lit lamps, in ring order, while the ring is shown; none otherwise.
std::optional<std::vector<int>> LitRingLamps();
// The round's drawn award while the slot game feeds it to the cat; none otherwise.
std::optional<ShownAward> FedAward();

}  // namespace CatGame
