/*
 * Links the panel's three buttons to their results: leaving, refusing entry or asking for a game.
 * SetUp must run before Show, since it loads the ratios that Show reads. A request to enter goes
 * from the presenter's click through the coin check to the one listener registered for that game.
 */
#include "petslots/gateway/select_game_facade.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petslots/gateway/select_game_presenter.h"
#include "ui/backkey/escape_observers.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::PetSlotSystem {

SelectGameFacade::SelectGameFacade(
    std::shared_ptr<SelectGamePresenter> selectGamePresenter,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SelectGameEscapeObserver> selectGameEscapeObserver)
    : selectGamePresenter_(std::move(selectGamePresenter)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      selectGameEscapeObserver_(std::move(selectGameEscapeObserver)) {}

void SelectGameFacade::SetUp() {
  selectGamePresenter_->SetUp();
  // The lambdas capture this, so their subscriptions are stored in the facade itself.
  clicks_.push_back(selectGamePresenter_->RegisterOnClickExitButtonEvent([this] { Hide(); }));
  clicks_.push_back(selectGamePresenter_->RegisterOnClickLittlePirrinGameButtonEvent([this] {
    // The coins are compared at the moment of the click, against the ratio chosen by then.
    TryEnter_(selectGamePresenter_->HasEnoughCoinForLittlePirrinGame(), needEnterLittlePirrinGameEvent_);
  }));
  clicks_.push_back(selectGamePresenter_->RegisterOnClickPinBallGameButtonEvent([this] {
    TryEnter_(selectGamePresenter_->HasEnoughCoinForPinBallGame(), needEnterPinBallGameEvent_);
  }));
}

void SelectGameFacade::Show() { selectGamePresenter_->Show(); }

void SelectGameFacade::Hide() {
  selectGamePresenter_->Hide();
  selectGameEscapeObserver_->CloseSelectGameUI();
}

// Only compares and reports; no coins are taken here.
void SelectGameFacade::TryEnter_(bool enoughCoin, const Engine::SingleListener<>& needEnter) {
  if (!enoughCoin) {
    simpleTipViewPresenter_->SetTitle(
        localizationTextHandler_->GetTextByKey("CreditIsNotSufficientInteractive"));
    simpleTipViewPresenter_->Open();
    return;
  }
  // Calls the presenter's Hide and not the facade's own, which would also report
  // CloseSelectGameUI. The panel is gone before the listener runs, because that listener switches
  // the room and starts the game.
  selectGamePresenter_->Hide();
  needEnter.Invoke();
}

Engine::Subscription SelectGameFacade::RegisterNeedEnterLittlePirrinGameEvent(Action action) {
  return needEnterLittlePirrinGameEvent_.Register(std::move(action));
}
Engine::Subscription SelectGameFacade::RegisterNeedEnterPinBallGameEvent(Action action) {
  return needEnterPinBallGameEvent_.Register(std::move(action));
}

ENGINE_DI_FACTORY(SelectGameFacade)

}  // namespace GameLogic::PetSlotSystem
