#pragma once
// Editor records of the room's unlockable areas: the move box each sets and the free camera's range.
#include <vector>

#include "engine/physics/collider.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::PetRoomSystem {

struct HorizontalMoveClamp {
  float left = 0;
  float right = 1;
  float pivot = 0.5f;
};

// The unlock performance's delays in seconds, each counted from the unlock's answer.
struct UnlockNewAreaDelayData {
  float openUIDelayDelayTime = 1.5f;
  float playUnlockAnimDelayTime = 1.5f;
  float releasePlayerDelayTime = 1.5f;
};

struct UnlockBoundaryDefinition {
  bool isVisible = false;
  int unlockArea = 0;
  GameFramework::Cube cube;
  std::vector<Engine::Collider*> unlockTriggers;
  HorizontalMoveClamp horizontalMoveClamp;
  UnlockNewAreaDelayData unlockNewAreaDelayData;
  GameFramework::Cube GetCube() const { return cube; }
};

}  // namespace GameLogic::PetRoomSystem
