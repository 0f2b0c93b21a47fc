/*
 * Builds simple placeholder views, of which only the selection panel gets a child of its own.
 */
#include "petslots/views/select_pet_stand_in_views.h"

#include "engine/core/game_object.h"

namespace GameLogic::PetSlotSystem {

Engine::ObjectTemplate SelectPetViewTemplate() {
  return Engine::ObjectTemplate("SelectPetView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SelectPetView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // GetAnchorTransform dereferences this pointer untested, so it is set while the object is
    // built.
    view->SetAnchor(&object.CreateChild("anchor_").GetTransform());
  });
}

STAND_IN_SCREEN_VIEW_TEMPLATE(PetSlotButtonView)
STAND_IN_SCREEN_VIEW_TEMPLATE(ChangePetSlotView)
STAND_IN_SCREEN_VIEW_TEMPLATE(ChangePetSlotParentView)

}  // namespace GameLogic::PetSlotSystem
