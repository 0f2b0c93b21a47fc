/*
 * Fills and opens the shared award card for a cat, an apparel or a ready-made award record. The
 * display methods check the active flag and go through Open_; an award turned into currency adds
 * ShowConversion_ after it. Pressing the card's button closes the card and then runs the
 * registered confirm action. The card's timers run on the frame time that SpecialAwardCardSetter
 * passes down through the presenter.
 */
#include "petroom/awards/apparel_special_award_card_presenter.h"

#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/factory.h"
#include "petroom/pet_info_finder.h"
#include "rewards/special_award_card_presenter.h"

namespace GameLogic::PetRoomSystem {

namespace {
constexpr float kOpenSoundDelay = 1.0f;
}  // namespace

ApparelSpecialAwardCardPresenter::ApparelSpecialAwardCardPresenter(
    std::shared_ptr<RewardSystem::SpecialAwardCardPresenter> card)
    : specialAwardCardPresenter_(std::move(card)) {}

void ApparelSpecialAwardCardPresenter::Open_(const Engine::Sprite& sprite, const std::string& name,
                                             int rarity, CommonAwardType type) {
  auto& card = *specialAwardCardPresenter_;
  card.Open();
  card.SetAwardSprite(sprite);
  card.SetAwardName(name);
  card.SetAwardRarity(rarity);
  card.SetCommonAwardType(type);
  card.PlayOpenSoundAfterDelayTime(kOpenSoundDelay);
  // Close comes first, so a confirm action that opens the next award on this card does not have it
  // shut again. The action is read at the click, so one registered while the card is open still
  // counts.
  card.RegisterOnClickBtn([this] {
    Close();
    onClickConfirm_();
  });
}

void ApparelSpecialAwardCardPresenter::ShowConversion_(GameUI::CurrencyType type, int amount) {
  specialAwardCardPresenter_->SetConversionTreasure(type, amount);
  specialAwardCardPresenter_->OpenConversionAfterDelayTime();
}

void ApparelSpecialAwardCardPresenter::DisplayApparelAwardWindow(
    const ApparelSystem::PetApparelDefine& apparel) {
  if (!isActive_) return;
  Open_(apparel.apparelSprite, apparel.apparelName, static_cast<int>(apparel.ApparelRarity),
        CommonAwardType::Apparel);
}

void ApparelSpecialAwardCardPresenter::DisplayPetAwardWindow(const PetAwardInformation& pet) {
  if (!isActive_) return;
  Open_(pet.PetSittingSprite, pet.PetName, static_cast<int>(pet.PetRarity), CommonAwardType::Pet);
}

void ApparelSpecialAwardCardPresenter::DisplayExchangePet(const PetAwardInformation& pet) {
  // Checked here as well as in DisplayPetAwardWindow, because ShowConversion_ has no check of its
  // own and would start the conversion on a card that was not opened.
  if (!isActive_) return;
  DisplayPetAwardWindow(pet);
  ShowConversion_(GameUI::CurrencyType::SilverVine, pet.ExchangeSilverVileAmount);
}

void ApparelSpecialAwardCardPresenter::DisplayExchangeApparel(
    const ApparelSystem::PetApparelDefine& apparel) {
  if (!isActive_) return;
  DisplayApparelAwardWindow(apparel);
  ShowConversion_(apparel.CurrencyType, apparel.CurrencyAmount);
}

void ApparelSpecialAwardCardPresenter::PerformanceSpecialAward(
    const SpecialAwardCardInformation& information) {
  if (!isActive_) return;
  Open_(information.ItemSprite, information.ItemName, static_cast<int>(information.AwardRarity),
        information.CommonAwardType);
  if (information.IsExchanged) ShowConversion_(information.CurrencyType, information.CurrencyAmount);
}

// Not bound to the active flag: a card opened before SetActive(false) can still be closed, and
// OnUpdate keeps passing it time.
void ApparelSpecialAwardCardPresenter::Close() { specialAwardCardPresenter_->Close(); }

void ApparelSpecialAwardCardPresenter::OnUpdate(float deltaTime) {
  specialAwardCardPresenter_->OnUpdate(deltaTime);
}

void SpecialAwardCardSetter::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(ApparelSpecialAwardCardPresenter)
ENGINE_DI_FACTORY(SpecialAwardCardSetter)

}  // namespace GameLogic::PetRoomSystem
