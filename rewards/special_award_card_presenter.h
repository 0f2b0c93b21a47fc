#pragma once
// The big award card: one special award's picture, name, rarity badge, opening sound and, for an award
// already owned, the currency given instead.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "petroom/awards/common_award_types.h"
#include "ui/currency/currency_type.h"

namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameUI {
class SpriteWareHouse;
}
namespace GameLogic::IAPSystem {
struct StorePaymentSpriteWareHouse;
}

namespace GameLogic::RewardSystem {

using PetRoomSystem::AwardRarity;

// Timing of the conversion panel (editor values; these are the class defaults).
struct SpecialAwardCardSetting {
  float DelayShowExchangeDialogDuration = 1.7f;
  float DelayEnableButtonClickFunctionDuration = 0.7f;
};

class ISpecialAwardCardView {
 public:
  virtual ~ISpecialAwardCardView() = default;
  virtual void SetAwardSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetAwardName(const std::string& name) = 0;
  virtual void CloseConversionView() = 0;
  virtual void EnableClickButton() = 0;
  virtual void DisableClickButton() = 0;
  // The card's one button: plays Yes, hides the card, then runs the action.
  virtual void RegisterOnClickBtn(std::function<void()> action) = 0;
  virtual void SetCurrencySprite(const Engine::Sprite& sprite) = 0;
  virtual void SetCurrencyAmount(int amount) = 0;
  virtual void OpenConversionView() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayGetFacilitySound() = 0;
  virtual void SetAwardRarity(AwardRarity rarity) = 0;
  virtual void PlayGetLowCatSound() = 0;
  virtual void PlayGetHighClassCatSound() = 0;
};

class SpecialAwardCardPresenter {
 public:
  using Inject =
      Engine::DI::Deps<ISpecialAwardCardView,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, IAPSystem::StorePaymentSpriteWareHouse>,
                       GameFramework::Timer::EventInvoker, SpecialAwardCardSetting>;
  SpecialAwardCardPresenter(std::shared_ptr<ISpecialAwardCardView> specialAwardCardView,
                            std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse,
                            std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                            std::shared_ptr<SpecialAwardCardSetting> specialAwardCardSetting);
  virtual ~SpecialAwardCardPresenter() = default;

  // Shows the card with its conversion panel hidden.
  virtual void Open();
  virtual void Close();
  virtual void SetAwardSprite(const Engine::Sprite& sprite);
  virtual void SetAwardName(const std::string& name);
  // The rarity's number (AwardRarity); kept for the opening sound.
  virtual void SetAwardRarity(int rarity);
  virtual void SetCommonAwardType(PetRoomSystem::CommonAwardType type);
  // A second request before the sound has played re-arms the same timer.
  virtual void PlayOpenSoundAfterDelayTime(float delayTime);
  virtual void RegisterOnClickBtn(std::function<void()> action);
  // The payment picture of the currency (none for a currency the store has no picture of) and the amount.
  virtual void SetConversionTreasure(GameUI::CurrencyType currencyType, int currencyAmount);
  // Button off now; the panel after the exchange delay; the button on again after the further delay.
  virtual void OpenConversionAfterDelayTime();
  virtual void OnUpdate(float deltaTime);

 private:
  void PlayOpenSound_();
  void OpenConversion_();
  void EnableButton_();

  std::shared_ptr<ISpecialAwardCardView> specialAwardCardView_;
  std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<SpecialAwardCardSetting> specialAwardCardSetting_;
  AwardRarity awardRarity_ = AwardRarity::Star1;
  PetRoomSystem::CommonAwardType commonAwardType_ = PetRoomSystem::CommonAwardType::Coin;
};
ENGINE_DI_FACTORY_DECL(SpecialAwardCardPresenter)

}  // namespace GameLogic::RewardSystem
