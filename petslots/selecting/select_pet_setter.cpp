/*
 * Connects clicks on the slot strip to the unlocking and change-pet facades, and passes frame time
 * on to the strip and the unlocking. The constructor only stores its collaborators, so clicks have
 * no effect here until SetUp has run.
 */
#include "petslots/selecting/select_pet_setter.h"

#include "engine/container/factory.h"
#include "petslots/change_pet_slot_facade.h"
#include "petslots/select_pet_content.h"
#include "petslots/selecting/select_pet_facade.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"

namespace GameLogic::PetSlotSystem {

SelectPetSetter::SelectPetSetter(std::shared_ptr<SelectPetFacade> selectPetFacade,
                                 std::shared_ptr<ILockPetSlotFacade> lockPetSlotFacade,
                                 std::shared_ptr<ChangePetSlotFacade> changePetSlotFacade,
                                 std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder)
    : selectPetFacade_(std::move(selectPetFacade)),
      lockPetSlotFacade_(std::move(lockPetSlotFacade)),
      changePetSlotFacade_(std::move(changePetSlotFacade)),
      selectVacancySlotHolder_(std::move(selectVacancySlotHolder)) {}

// The strip is set up before its click events get their listeners, and the three subscriptions are
// kept as members.
void SelectPetSetter::SetUp() {
  selectPetFacade_->SetUp();
  // The empty action gives this kind of click a listener that does nothing.
  onNotRich_ = selectPetFacade_->RegisterOnClickNotRichConditionSlotEvent([](int) {});
  onLock_ = selectPetFacade_->RegisterOnClickLockSlotEvent(
      [this](int slot) { lockPetSlotFacade_->ClickLockSlot(slot); });
  // The panel reads the chosen slot only when its list request answers, after this.
  onVacancy_ = selectPetFacade_->RegisterOnClickVacancySlotEvent([this](int slot) {
    changePetSlotFacade_->ShowPanel();
    selectVacancySlotHolder_->SelectVacancySlotIndex(slot);
  });
}

void SelectPetSetter::OnUpdate(float deltaTime) {
  selectPetFacade_->OnUpdate(deltaTime);
  lockPetSlotFacade_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(SelectPetSetter)
}  // namespace GameLogic::PetSlotSystem
