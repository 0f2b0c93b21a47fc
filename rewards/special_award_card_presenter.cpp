/*
 * Passes award data on to the card view and times the parts that come later: the opening sound,
 * the conversion panel and the button's return. Rarity and award type are also kept here, because
 * the sound is chosen when its timer fires. The timers advance only through OnUpdate.
 */
#include "rewards/special_award_card_presenter.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "framework/timer/time_event.h"
#include "shop/store_sprite_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::Timer::Action;

SpecialAwardCardPresenter::SpecialAwardCardPresenter(
    std::shared_ptr<ISpecialAwardCardView> specialAwardCardView,
    std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<SpecialAwardCardSetting> specialAwardCardSetting)
    : specialAwardCardView_(std::move(specialAwardCardView)),
      storePaymentSpriteWareHouse_(std::move(storePaymentSpriteWareHouse)),
      eventInvoker_(std::move(eventInvoker)),
      specialAwardCardSetting_(std::move(specialAwardCardSetting)) {}

void SpecialAwardCardPresenter::Open() {
  specialAwardCardView_->Show();
  // The view may still show the conversion panel from an earlier award, so each opening closes it.
  specialAwardCardView_->CloseConversionView();
}

void SpecialAwardCardPresenter::Close() { specialAwardCardView_->Hide(); }

void SpecialAwardCardPresenter::SetAwardSprite(const Engine::Sprite& sprite) {
  specialAwardCardView_->SetAwardSprite(sprite);
}

void SpecialAwardCardPresenter::SetAwardName(const std::string& name) {
  specialAwardCardView_->SetAwardName(name);
}

void SpecialAwardCardPresenter::SetAwardRarity(int rarity) {
  awardRarity_ = static_cast<AwardRarity>(rarity);
  specialAwardCardView_->SetAwardRarity(awardRarity_);
}

void SpecialAwardCardPresenter::SetCommonAwardType(PetRoomSystem::CommonAwardType type) {
  commonAwardType_ = type;
}

void SpecialAwardCardPresenter::PlayOpenSoundAfterDelayTime(float delayTime) {
  // Only the call is scheduled. The type and rarity are read when it fires, so values set during
  // the delay still decide the sound.
  eventInvoker_->Invoke(Action::Of<&SpecialAwardCardPresenter::PlayOpenSound_>(this), delayTime);
}

void SpecialAwardCardPresenter::PlayOpenSound_() {
  // Rarity counts for pets alone: a five-star award of another type still gets the low sound.
  if (commonAwardType_ != PetRoomSystem::CommonAwardType::Pet) {
    specialAwardCardView_->PlayGetLowCatSound();
    return;
  }
  switch (awardRarity_) {
    case AwardRarity::Star1:
    case AwardRarity::Star2:
    case AwardRarity::Star3:
    case AwardRarity::None:
      specialAwardCardView_->PlayGetLowCatSound();
      return;
    case AwardRarity::Star4:
    case AwardRarity::Star5:
      specialAwardCardView_->PlayGetHighClassCatSound();
      return;
  }
  // Reached by a pet whose number matches no enumerator, since SetAwardRarity casts without a
  // check. The switch has no default label, so a compiler can warn when a new rarity is not
  // handled.
  throw GameFramework::ArgumentOutOfRangeException(
      fmt::format("awardRarity_ {} is not a rarity", static_cast<int>(awardRarity_)));
}

void SpecialAwardCardPresenter::RegisterOnClickBtn(std::function<void()> action) {
  specialAwardCardView_->RegisterOnClickBtn(std::move(action));
}

void SpecialAwardCardPresenter::SetConversionTreasure(GameUI::CurrencyType currencyType, int currencyAmount) {
  const int index = static_cast<int>(currencyType);
  // The currency's number doubles as the picture's index, so the order of the pictures must follow
  // CurrencyType. The range test comes before the lookup.
  if (index >= 0 && index < storePaymentSpriteWareHouse_->GetTotalCounts()) {
    specialAwardCardView_->SetCurrencySprite(storePaymentSpriteWareHouse_->GetSprite(index));
  } else {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("The award card has no payment picture for currency {}.", index));
    // The empty sprite clears the picture of an earlier conversion, which would otherwise stand
    // beside the new amount.
    specialAwardCardView_->SetCurrencySprite(Engine::Sprite{});
  }
  specialAwardCardView_->SetCurrencyAmount(currencyAmount);
}

void SpecialAwardCardPresenter::OpenConversionAfterDelayTime() {
  specialAwardCardView_->DisableClickButton();
  const float showDelay = specialAwardCardSetting_->DelayShowExchangeDialogDuration;
  // Both delays count from now, so the second is a sum: with the defaults the panel opens at 1.7
  // and the button works again at 2.4. The button stays off until the panel has been visible for
  // the difference.
  eventInvoker_->Invoke(Action::Of<&SpecialAwardCardPresenter::OpenConversion_>(this), showDelay);
  eventInvoker_->Invoke(Action::Of<&SpecialAwardCardPresenter::EnableButton_>(this),
                        showDelay + specialAwardCardSetting_->DelayEnableButtonClickFunctionDuration);
}

void SpecialAwardCardPresenter::OpenConversion_() { specialAwardCardView_->OpenConversionView(); }

void SpecialAwardCardPresenter::EnableButton_() { specialAwardCardView_->EnableClickButton(); }

// Without this call neither the sound nor the panel comes, and a button disabled for a conversion
// stays off.
void SpecialAwardCardPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(SpecialAwardCardPresenter)

}  // namespace GameLogic::RewardSystem
