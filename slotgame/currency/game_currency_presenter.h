#pragma once
// One counter of the currency bar (coin, diamond, yarn or silver vine): keeps the last amount written to
// it and drives its view.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

class IGameCurrencyView;

class GameCurrencyPresenter {
 public:
  using Inject = Engine::DI::Deps<>;
  void SetView(std::shared_ptr<IGameCurrencyView> view) { coinView_ = std::move(view); }
  // The view's "+" button runs the registered action.
  void SetUp();
  Engine::Subscription RegisterOnClickPlusBtn(std::function<void()> action) {
    return onClickPlusBtnEvent_.Register(std::move(action));
  }
  void Show();
  void Hide();
  void SetRectPosition(Engine::Vector2 position);
  // Shows and enables, or hides and disables, the "+" button.
  void EnableButtonEvent();
  void DisableButtonEvent();
  // Stores the amount and shows it.
  void SetNumber(int number);
  void IncreaseNumber(int amount);
  int GetCurrentAmount() const { return currencyNumber_; }
  float GetPlayPlusDuration() const;
  void PlayPlusAnimator();

 private:
  // Balances are written from login on, before the menu's set-up hands the counter its view: until then
  // only the amount is kept.
  IGameCurrencyView* View_() const { return coinView_.get(); }

  std::shared_ptr<IGameCurrencyView> coinView_;
  int currencyNumber_ = 0;
  Engine::SingleListener<> onClickPlusBtnEvent_;
  Engine::Subscription plusClick_;
};
ENGINE_DI_FACTORY_DECL(GameCurrencyPresenter)

}  // namespace GameLogic::LittlePirrinGame
