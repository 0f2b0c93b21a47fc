#pragma once
// The main scene's cat selection: the selected cat, the strip with its slot buttons and paging, the
// login's slot steps, and the unlock question and confirmation that the slot unlocking asks through.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "petslots/buttons/pet_slot_button.h"
#include "petslots/rolling/rolling_pet_page_executor.h"

namespace GameLogic::PetSlotSystem {

class SelectPetModule : public GameFramework::SceneModule {
 public:
  static constexpr const char* petSlotButtonPool_ = "PetSlotButtonsPool";
  static constexpr int poolCapacity_ = 20;
  SelectPetModule();
  void Load() override;

 private:
  // The slot buttons' pool, then the buttons (select_pet_buttons_module.cpp).
  void BindPetSlotButtons_();
  // Takes one button per room slot from the pool, names it after its slot, lays them out and hands them to
  // the views.
  void MakePetSlotButtons_();

  Engine::ObjectTemplate petRoomSelectionUI_;
  SelectPetButtonSetting selectPetButtonSetting_;
  SelectPetPageSetting selectPetPageSetting_;
  Engine::ObjectTemplate petSlotButton_;
  Engine::ObjectTemplate unlockTipView_;
  Engine::ObjectTemplate confirmTipView_;
};

}  // namespace GameLogic::PetSlotSystem
