#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "framework/pools/object_pool.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/buttons/pet_slot_button_view.h"
#include "petslots/select_pet_module.h"
#include "petslots/selecting/select_pet_credit_view.h"

// The cat selection's slot buttons: their pool and the buttons taken from it, bound apart from the rest of
// the module so that neither file compiles everything.
namespace GameLogic::PetSlotSystem {

void SelectPetModule::BindPetSlotButtons_() {
  auto& kernel = *kernel_;
  auto buttonSetting = std::make_shared<SelectPetButtonSetting>(selectPetButtonSetting_);
  ToSceneObjectPool<PetSlotButton>(kernel.Bind<GameFramework::SceneObjectPool>(), petSlotButton_)
      .CreatePoolRepository(petSlotButtonPool_)
      .SetPoolCapacity(poolCapacity_)
      .OnPoolObjectActivation([buttonSetting](const GameFramework::PoolObject& object) {
        if (auto* button = dynamic_cast<PetSlotButton*>(object.GetComponent()))
          button->SetSelectPetButtonSetting(buttonSetting);
      })
      .SetInjectTarget<PetSlotButtonNeeded>();
  MakePetSlotButtons_();
}

void SelectPetModule::MakePetSlotButtons_() {
  auto& kernel = *kernel_;
  auto buttonView = kernel.Get<PetSlotButtonView>();
  const int amount = kernel.Get<PetRoomSystem::PetInRoomAmountSetting>()->PetAmount;
  auto locator = kernel.Get<PetSlotButtonPointLocator>();
  auto pool = kernel.Get<PetSlotButtonsPoolManager>();
  std::vector<PetSlotButton*> buttons;
  for (int slot = 0; slot < amount; ++slot) {
    PetSlotButton* button = pool->GetPetSlotButton();
    GameFramework::ObjectChecker::CheckNull(button);
    // Scripts and the front end address a button by its slot.
    button->GetGameObject().SetName("PetSlotButton" + std::to_string(slot));
    buttons.push_back(button);
  }
  const std::vector<PetSlotButton*>& located = locator->LocatePetSlotButtons(buttons);
  buttonView->SetPetSlotButton(located);
  kernel.Get<ISelectPetCreditView>()->SetPetSlotButton(located);
}

}  // namespace GameLogic::PetSlotSystem
