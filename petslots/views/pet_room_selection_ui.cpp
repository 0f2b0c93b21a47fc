/*
 * Builds the cat selection as one object that carries several views side by side, all given the
 * same RectTransform. The strip's view and the slot buttons' view also share one content child:
 * the first gets its rect, the second its transform as the place for the buttons, so the buttons
 * travel with the strip.
 */
#include "petslots/views/pet_room_selection_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "petslots/buttons/pet_slot_button_view.h"
#include "petslots/rolling/rolling_pet_view.h"
#include "petslots/selecting/select_pet_credit_view.h"

namespace GameLogic::PetSlotSystem {

Engine::ObjectTemplate PetRoomSelectionUITemplate() {
  return Engine::ObjectTemplate("SelectPetView", [](Engine::GameObject& object) {
    // Added once and passed to each view below, so that they all refer to the same rect.
    auto* rect = object.AddComponent<Engine::RectTransform>();
    auto* view = object.AddComponent<SelectPetView>();
    view->SetRectTransform(rect);
    SelectPetView::Parts parts;
    parts.levelTxt = object.CreateChild("levelTxt_").AddComponent<Engine::UI::Text>();
    parts.petName = object.CreateChild("petName_").AddComponent<Engine::UI::Text>();
    Engine::AnimatorSettings slides;
    slides.layers.push_back({"Base Layer", {{"StayDown", 0.3f}, {"Up", 0.3f}, {"Down", 0.3f}}, "StayDown"});
    parts.animator = object.AddComponent<Engine::Animator>(slides);
    parts.expBar = object.CreateChild("expBar_").AddComponent<Engine::RectTransform>();
    // A bare child without components: only its transform is needed, as an anchor.
    parts.activityParentTransform = &object.CreateChild("activityParentTransform_").GetTransform();
    view->SetParts(parts);
    // Created before the two views that are both pointed at it.
    Engine::GameObject& content = object.CreateChild("petButtonContent_");
    auto* contentRect = content.AddComponent<Engine::RectTransform>();
    auto* rolling = object.AddComponent<RollingPetView>();
    rolling->SetRectTransform(rect);
    rolling->SetParts(contentRect);
    auto* buttons = object.AddComponent<PetSlotButtonView>();
    buttons->SetRectTransform(rect);
    buttons->SetParts(&content.GetTransform());
    AddSelectPetCreditView(object, rect);
  });
}

}  // namespace GameLogic::PetSlotSystem
