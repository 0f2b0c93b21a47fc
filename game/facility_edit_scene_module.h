#pragma once
// What the facility edit scene takes beyond its own two modules and the shared ones it loads: the facility
// bag's panel and its facade, the background panel, the placement handler the panels hold (it sends nothing
// here), the cats' dock handlers, the cat panel the unlock performance closes, the connection panel's logic
// behind the protocol layer, and the scene's procedure with the classes it alone asks for.
#include "framework/kernel/scene_module.h"

namespace CatGame {

class FacilityEditSceneModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace CatGame
