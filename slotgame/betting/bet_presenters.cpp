/*
 * Connects the bet models with their views. Bet counts and the ratio are written to a model, whose
 * change callback carries them to the view, while the stake has no model and goes from
 * CurrentBetPresenter straight to its view. The two SetUp methods install those callbacks; until
 * they run, the models hold empty ones and the views hear nothing.
 */
#include "slotgame/betting/bet_presenters.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "petslots/gateway/game_score_ratio_model.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/lamps/lamp_views.h"

namespace GameLogic::LittlePirrinGame {

void BetNumberPresenter::SetUp() {
  betNumbersModel_->SetUp();
  // The model keeps a single callback, so registering another replaces this one. It captures this,
  // so the presenter must live as long as the model may call it.
  betNumbersModel_->RegisterValueChangedEvent([this] { OnBetChanged_(); });
}

int BetNumberPresenter::GetBetByIndex(int index) const { return betNumbersModel_->GetBetByIndex(index); }

void BetNumberPresenter::IncreaseBet(int betIndex) {
  betNumbersModel_->SetBet(betIndex, betNumbersModel_->GetBetByIndex(betIndex) + 1);
}

void BetNumberPresenter::IncreaseAll() {
  // Adds to each slot separately, so differences stay: slots at 0 and 3 become 1 and 4.
  for (int i = 0; i < BetNumbersModel::kSlotCount; ++i) IncreaseBet(i);
}

void BetNumberPresenter::Clear() { betNumbersModel_->ResetAllBets(); }

int BetNumberPresenter::GetTotalBetCount() const { return betNumbersModel_->GetTotalBetCount(); }

Engine::Subscription BetNumberPresenter::RegisterOnBetCreditNotEnoughEvent(std::function<void()> action) {
  return betNumbersModel_->RegisterOnBetCreditNotEnoughEvent(std::move(action));
}

void BetNumberPresenter::InvokeBetCreditNotEnoughEvent() {
  betNumbersModel_->InvokeBetCreditNotEnoughEvent();
}

void BetNumberPresenter::OnBetChanged_() { betNumbersView_->SetBetNumbers(betNumbersModel_->GetAllBets()); }

void CurrentBetPresenter::SetCurrentBets(int currentBets) {
  currentBets_ = currentBets;
  currentBetView_->SetNumber(currentBets_);
}

void BetRatioPresenter::SetUp() {
  // A ratio of 10 is shown as "1 : 10".
  model_->RegisterOnValueChanged([this](int ratio) { view_->SetRatio(fmt::format("1 : {}", ratio)); });
}

void BetRatioPresenter::SetBetRatio(int ratio) { model_->SetRatio(ratio); }

int BetRatioPresenter::GetBetRatio() const { return model_->GetRatio(); }

void LittlePirrinGameBetFacade::InitializeGameRatio() {
  // The cast cuts toward zero, so 2.5 becomes 2 and anything between 0 and 1 becomes 0.
  betRatioPresenter_->SetBetRatio(static_cast<int>(gameScoreRatioModel_->GetCurrentRatio()));
}

ENGINE_DI_FACTORY(BetNumberPresenter)
ENGINE_DI_FACTORY(CurrentBetPresenter)
ENGINE_DI_FACTORY(BetRatioPresenter)
ENGINE_DI_FACTORY(LittlePirrinGameBetFacade)

}  // namespace GameLogic::LittlePirrinGame
