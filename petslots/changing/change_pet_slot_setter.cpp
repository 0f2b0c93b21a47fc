/*
 * Wires the change panel into the pet room. SetUp prepares the panel's facade and then listens to
 * two events: the switch button opens the panel, and the end of a swap leads to OnSwapPetEnd_,
 * which refreshes bubbles and the apparel hint before starting the effect for the changed slot.
 */
#include "petslots/changing/change_pet_slot_setter.h"

#include "apparel/apparel_initializers.h"
#include "bubbles/pet_bubble_facade.h"
#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petslots/change_pet_slot_facade.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::PetSlotSystem {

// Only stores its collaborators; no event is listened to until SetUp runs.
ChangePetSlotSetter::ChangePetSlotSetter(
    std::shared_ptr<ChangePetSlotFacade> changePetSlotFacade,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder,
    std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHintHandler,
    std::shared_ptr<IChangePetSlotEffectFacade> changePetSlotEffectFacade)
    : changePetSlotFacade_(std::move(changePetSlotFacade)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      selectVacancySlotHolder_(std::move(selectVacancySlotHolder)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      apparelHintHandler_(std::move(apparelHintHandler)),
      changePetSlotEffectFacade_(std::move(changePetSlotEffectFacade)) {}

void ChangePetSlotSetter::SetUp() {
  changePetSlotFacade_->SetUp();
  // From the activity menu the panel swaps the selected cat, so no empty slot may stay chosen.
  switchPetButton_ = activityButtonPresenter_->RegisterOnClickSwitchPetButtonEvent([this] {
    // Cleared before ShowPanel, so the panel opens with no vacancy chosen.
    selectVacancySlotHolder_->UnselectVacancySlot();
    changePetSlotFacade_->ShowPanel();
  });
  // The facade supplies the slot number, which is passed on unchanged.
  swapPetEnd_ = changePetSlotFacade_->RegisterOnSwapPetEndEvent([this](int slot) { OnSwapPetEnd_(slot); });
}

// The bubble and hint calls take no slot; only the effect flow at the end needs to know which one
// changed.
void ChangePetSlotSetter::OnSwapPetEnd_(int slot) {
  petBubbleFacade_->StartBubbleTimer();
  apparelHintHandler_->CheckPetRoomUIApparelHint();
  petBubbleFacade_->ResetBubbleOpenEventWithApplicationFocus();
  changePetSlotEffectFacade_->PerformanceChangePetSlotFlow(slot);
}

ENGINE_DI_FACTORY(ChangePetSlotSetter)

}  // namespace GameLogic::PetSlotSystem
