#pragma once
// The cat selection's, slot change's and game entry's views as the room's builders place them, until they
// land.
#include "engine/core/transform.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::PetSlotSystem {

// The selection panel; the activity menu hangs under its anchor.
class SelectPetView : public GameFramework::StandInScreenView {
 public:
  void SetAnchor(Engine::Transform* anchor) { anchor_ = anchor; }
  Engine::Transform& GetAnchorTransform() const { return *anchor_; }

 private:
  Engine::Transform* anchor_ = nullptr;
};
// "SelectPetView" with its "anchor_".
Engine::ObjectTemplate SelectPetViewTemplate();
STAND_IN_SCREEN_VIEW(PetSlotButtonView)
STAND_IN_SCREEN_VIEW(ChangePetSlotView)
STAND_IN_SCREEN_VIEW(ChangePetSlotParentView)

}  // namespace GameLogic::PetSlotSystem
