#pragma once
// The selected cat's coin-yield button and the strip's coin and bubble-game hints, for the pet bubbles.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {

class ISelectPetCreditView;

class SelectPetCreditPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<ISelectPetCreditView>;
  explicit SelectPetCreditPresenter(std::shared_ptr<ISelectPetCreditView> view);
  virtual ~SelectPetCreditPresenter() = default;
  // Sets the view up; a click of its button plays the coin sound, then runs the registered action.
  virtual void SetUp();
  // Replaces the one click action (the collect).
  void RegisterOnClickAwardCreditButtonEvent(Action action) { onClickAwardCreditButton_ = std::move(action); }
  void OpenAwardCreditHint(int slot);
  void CloseAwardCreditHint(int slot);
  void ShowBubbleGameHint(int slot);
  void HideBubbleGameHint(int slot);
  void EnableAwardCreditButton();
  void DisableAwardCreditButton();
  void SetAwardCreditRemainTime(const std::string& text);
  void SetButtonAwardCreditAmount(int amount);
  void SetEffectAwardCreditAmount(int amount);
  float GetEffectCloseTime() const;
  void OpenAwardCreditEffect();
  void CloseAwardCreditEffect();
  void OpenRemainTime();
  void CloseRemainTime();

 private:
  std::shared_ptr<ISelectPetCreditView> view_;
  Action onClickAwardCreditButton_ = [] {};
  Engine::Subscription click_;
};
ENGINE_DI_FACTORY_DECL(SelectPetCreditPresenter)

}  // namespace GameLogic::PetSlotSystem
