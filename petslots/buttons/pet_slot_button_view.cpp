/*
 * Supplies, places and sets up the slot buttons. The pool manager fills its pool on construction
 * and hands buttons out one at a time, the locator gives them local positions page by page, and
 * the view moves its list under one parent. Because that move keeps local positions, a layout made
 * beforehand survives the set-up.
 */
#include "petslots/buttons/pet_slot_button_view.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_clips.h"
#include "framework/pools/object_pool.h"
#include "framework/toolkit/object_checker.h"
#include "petslots/buttons/pet_slot_button.h"
#include "petslots/rolling/rolling_pet_page_executor.h"

namespace GameLogic::PetSlotSystem {

void PetSlotButtonView::SetUpHook_() {
  // Comes before the loop because the loop dereferences the parent.
  GameFramework::ObjectChecker::CheckNull(parentTransform_);
  for (PetSlotButton* button : petSlotButtons_) {
    button->SetParentKeepLocalPosition(*parentTransform_);
    button->SetUp();
  }
}

void PetSlotButtonView::PlayUnlockSound() { Play_(GameFramework::Audio::SoundClip::Unlock); }

const std::vector<PetSlotButton*>& PetSlotButtonPointLocator::LocatePetSlotButtons(
    const std::vector<PetSlotButton*>& buttons) const {
  const int perPage = setting_->ButtonAmountInPage;
  std::vector<SinglePageSlotButtons> pages(static_cast<std::size_t>(setting_->PageAmount));
  for (auto& page : pages) page.PetSlotButtons.assign(static_cast<std::size_t>(perPage), nullptr);
  // Caps the work at what the pages can hold. Two pages of 5 with 12 buttons give 10: button 7
  // lands on page 1, entry 2, while buttons 10 and 11 belong to no page. A page size of 0 gives 0,
  // so the divisions below never run.
  const int placed = std::min(setting_->PageAmount * perPage, static_cast<int>(buttons.size()));
  for (int i = 0; i < placed; ++i) pages[i / perPage].PetSlotButtons[i % perPage] = buttons[i];
  const int pageInterval = static_cast<int>(setting_->PageInterval);
  for (int p = 0; p < setting_->PageAmount; ++p) {
    // With a PageInterval of 1500.7, page 1 starts at 1500 - 703 = 797.
    const float pageX = static_cast<float>(pageInterval * p) + kFirstButtonX;
    // Positions at most five entries even when a page holds more.
    for (int entry = 0; entry < std::min(5, perPage); ++entry) {
      PetSlotButton* button = pages[p].PetSlotButtons[entry];
      // A partly filled page keeps null in its remaining entries.
      if (!button) continue;
      button->GetGameObject().GetTransform().SetLocalPosition(
          {pageX + static_cast<float>(entry) * setting_->ButtonInterval, setting_->MiddlePoint.y, 0});
    }
  }
  // Hands back the caller's own list by reference, so the result must not outlive it.
  return buttons;
}

PetSlotButtonsPoolManager::PetSlotButtonsPoolManager(
    std::shared_ptr<GameFramework::SceneObjectPool> buttonsPool)
    : buttonsPool_(std::move(buttonsPool)) {
  buttonsPool_->InstantiatePoolObject();
}

PetSlotButton* PetSlotButtonsPoolManager::GetPetSlotButton() {
  return dynamic_cast<PetSlotButton*>(buttonsPool_->Get().GetComponent());
}

ENGINE_DI_FACTORY(PetSlotButtonPointLocator)
ENGINE_DI_FACTORY(PetSlotButtonsPoolManager)

}  // namespace GameLogic::PetSlotSystem
