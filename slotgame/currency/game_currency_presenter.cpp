/*
 * Passes calls on to the view when there is one; without it they do nothing, or report 0 seconds,
 * and only the amount is kept. SetView has to come before SetUp, because SetUp attaches the click
 * relay just to the view present at that moment.
 */
#include "slotgame/currency/game_currency_presenter.h"

#include "engine/container/factory.h"
#include "slotgame/currency/game_currency_view.h"

namespace GameLogic::LittlePirrinGame {

void GameCurrencyPresenter::SetUp() {
  if (auto* view = View_())
    plusClick_ = view->RegisterOnClickPlusBtn([this] { onClickPlusBtnEvent_.Invoke(); });
}

void GameCurrencyPresenter::Show() {
  if (auto* view = View_()) view->Show();
}

void GameCurrencyPresenter::Hide() {
  if (auto* view = View_()) view->Hide();
}

void GameCurrencyPresenter::SetRectPosition(Engine::Vector2 position) {
  if (auto* view = View_()) view->SetAnchoredPosition(position);
}

void GameCurrencyPresenter::EnableButtonEvent() {
  if (auto* view = View_()) view->EnablePlusButton();
}

void GameCurrencyPresenter::DisableButtonEvent() {
  if (auto* view = View_()) view->DisablePlusButton();
}

// The amount is stored before the view is looked up, so it survives without one. SetView does not
// repaint: after SetNumber(5) with no view, a later IncreaseNumber(3) stores 8 and shows it if a
// view has arrived.
void GameCurrencyPresenter::SetNumber(int number) {
  currencyNumber_ = number;
  if (auto* view = View_()) view->SetNumber(currencyNumber_);
}

void GameCurrencyPresenter::IncreaseNumber(int amount) { SetNumber(currencyNumber_ + amount); }

float GameCurrencyPresenter::GetPlayPlusDuration() const {
  auto* view = View_();
  return view != nullptr ? view->GetPlayPlusDuration() : 0.0f;
}

void GameCurrencyPresenter::PlayPlusAnimator() {
  if (auto* view = View_()) view->PlayPlusAnimator();
}

ENGINE_DI_FACTORY(GameCurrencyPresenter)

}  // namespace GameLogic::LittlePirrinGame
