/*
 * Connects each bet button's click to the presenter's one event, and registers the presenters'
 * factories.
 */
#include "slotgame/betting/bet_controls.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

void BetButtonsPresenter::SetUp() {
  betButtonsView_->SetUp();
  // Emptied first so that a repeated SetUp leaves one subscription per button in the list.
  buttonSubscriptions_.clear();
  for (int index = 0; index < betButtonsView_->GetButtonAmount(); ++index) {
    buttonSubscriptions_.push_back(betButtonsView_->RegisterOnButtonClickEvent(index, [this, index] {
      betButtonClickEvent_(index);
      betButtonsView_->PlayOnButtonClickSound();
    }));
  }
}

ENGINE_DI_FACTORY(BetButtonsPresenter)
ENGINE_DI_FACTORY(ResetAllPresenter)
ENGINE_DI_FACTORY(BlockadeStartPresenter)
ENGINE_DI_FACTORY(CreditNotEnoughPresenter)
ENGINE_DI_FACTORY(PleaseBetTipPresenter)

}  // namespace GameLogic::LittlePirrinGame
