/*
 * Fills the shared special award card from a milestone setting and opens it. Each Open method
 * picks the sprite and name for its kind of award, then ends in PlaySoundAndOpen_, so the content
 * is set before the card shows. The button action lives in the card, not here, and callers replace
 * it through RegisterOnClickButton.
 */
#include "rewards/milestone_award_card_presenter.h"

#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "petroom/pet_info_finder.h"
#include "petroom/texts/remain_time_former.h"
#include "rewards/mile_stone_setting.h"
#include "rewards/special_award_card_presenter.h"
#include "ui/currency/stack_sprite.h"

namespace GameLogic::RewardSystem {

MileStoneAwardCardPresenter::MileStoneAwardCardPresenter(
    std::shared_ptr<SpecialAwardCardPresenter> specialAwardCardPresenter,
    std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
    std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter)
    : specialAwardCardPresenter_(std::move(specialAwardCardPresenter)),
      buildFacilitySettingTable_(std::move(buildFacilitySettingTable)),
      petInfoFinder_(std::move(petInfoFinder)),
      stackDiamondSpriteGetter_(std::move(stackDiamondSpriteGetter)),
      stackCoinSpriteGetter_(std::move(stackCoinSpriteGetter)) {}

void MileStoneAwardCardPresenter::OpenCurrencyAward(const MileStoneSetting& setting) {
  // Stays default-constructed for a type other than coin or diamond, and is still handed to the
  // card, so the card is given an empty sprite instead of being left with its previous one.
  Engine::Sprite sprite;
  if (setting.awardType == MileStoneAwardTypeEnum::Coin) {
    sprite = stackCoinSpriteGetter_->GetStackCoinSprite(setting.awardAmount);
  } else if (setting.awardType == MileStoneAwardTypeEnum::Diamond) {
    sprite = stackDiamondSpriteGetter_->GetStackDiamondSprite(setting.awardAmount);
  }
  specialAwardCardPresenter_->SetAwardSprite(sprite);
  specialAwardCardPresenter_->SetAwardName(setting.description);
  PlaySoundAndOpen_();
}

// Registers no button action, unlike OpenPetAward; a caller that wants one sets it through
// RegisterOnClickButton.
void MileStoneAwardCardPresenter::OpenFacilityAward(const MileStoneSetting& setting) {
  specialAwardCardPresenter_->SetAwardSprite(buildFacilitySettingTable_->GetSprite(setting.awardId));
  specialAwardCardPresenter_->SetAwardName(setting.description);
  PlaySoundAndOpen_();
}

void MileStoneAwardCardPresenter::OpenPetAward(const MileStoneSetting& setting) {
  // Registered before the card opens, so the button already has its action when it appears. The
  // lambda holds a bare this, so this presenter must outlive the registration.
  specialAwardCardPresenter_->RegisterOnClickBtn([this] { CloseSpecialAwardCard(); });
  specialAwardCardPresenter_->SetAwardSprite(petInfoFinder_->FindSittingIcon(setting.awardId));
  // With the description "{0} moved in" and a cat named Momo, the card reads "Momo moved in".
  specialAwardCardPresenter_->SetAwardName(PetRoomSystem::FillNumberedPlaceholders(
      setting.description, {petInfoFinder_->FindName(setting.awardId)}));
  PlaySoundAndOpen_();
}

void MileStoneAwardCardPresenter::PlaySoundAndOpen_() {
  // A delay of zero asks for the sound with no wait, just ahead of the opening.
  specialAwardCardPresenter_->PlayOpenSoundAfterDelayTime(0.0f);
  specialAwardCardPresenter_->Open();
}

void MileStoneAwardCardPresenter::CloseSpecialAwardCard() { specialAwardCardPresenter_->Close(); }

void MileStoneAwardCardPresenter::RegisterOnClickButton(std::function<void()> action) {
  specialAwardCardPresenter_->RegisterOnClickBtn(std::move(action));
}

ENGINE_DI_FACTORY(MileStoneAwardCardPresenter)

}  // namespace GameLogic::RewardSystem
