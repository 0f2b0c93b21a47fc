/*
 * Runs what the player sees after a draw: StartAnimation opens the capsule and leaves two delayed
 * calls with the event invoker, which OnUpdate feeds with frame time. Once the opening ends, the
 * award cards follow one another, and each confirm click leads to the next step. The cards and the
 * closing list read the same results through the pointer from SetAnimationData, so that vector
 * must stay alive and unchanged until the last card closes. The sprites must be set before
 * StartAnimation, which hands them to the capsule.
 */
#include "shop/gacha/gasha_pon_animator.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_players.h"
#include "framework/timer/time_event.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/pet_info_finder.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "ui/currency/currency_tags.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::IAPSystem {

using GameFramework::Timer::Action;

void DrawUnboxPresenter::Show() {
  view_->PlayOpenGaShaPonSound();
  view_->Show();
}

void DrawApparelResultPresenter::SetUp() {
  view_->RegisterOnClickConfirmButton([this] {
    view_->PlayOnClickConfirmButtonSound();
    view_->Hide();
  });
}

void DrawApparelResultPresenter::SetApparelInfo(const std::vector<PerformanceGaShaPonData>& results) {
  const int slots = view_->GetApparelInfoAmount();
  // Whichever count is smaller ends the loop: with 10 slots and 3 results only slots 0 to 2 are
  // written, and with 12 results the last two are not listed.
  for (int i = 0; i < slots && i < static_cast<int>(results.size()); ++i) {
    const auto& apparel = results[static_cast<std::size_t>(i)].PetApparelDefine;
    view_->SetApparelInfo(i, apparel.apparelSprite, apparel.apparelName);
  }
}

GaShaPonAnimator::GaShaPonAnimator(
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
    std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter,
    std::shared_ptr<CurrencyPresenter> coinPresenter, std::shared_ptr<CurrencyPresenter> diamondPresenter,
    std::shared_ptr<DrawUnboxPresenter> drawUnboxPresenter,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : specialAwardCard_(std::move(specialAwardCard)),
      drawApparelResultPresenter_(std::move(drawApparelResultPresenter)),
      coinPresenter_(std::move(coinPresenter)),
      diamondPresenter_(std::move(diamondPresenter)),
      drawUnboxPresenter_(std::move(drawUnboxPresenter)),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      petInfoFinder_(std::move(petInfoFinder)),
      eventInvoker_(std::move(eventInvoker)) {}

GaShaPonAnimator::~GaShaPonAnimator() = default;

void GaShaPonAnimator::StartAnimation() {
  // Set before the first card exists, so IsPlaying already holds during the opening.
  isPlaying_ = true;
  const float duration = drawUnboxPresenter_->GetUnboxAnimDurationTime();
  drawUnboxPresenter_->SetSpriteData(drawUnboxSpriteData_);
  drawUnboxPresenter_->Show();
  // Both delays count from this call and run independently: the sound's is fixed, the end's is the
  // length of the clip.
  eventInvoker_->Invoke(Action::Of<&GaShaPonAnimator::PlayTreasureSound_>(this), playUnboxSoundDelayTime_);
  eventInvoker_->Invoke(Action::Of<&GaShaPonAnimator::EndOfUnbox_>(this), duration);
}

void GaShaPonAnimator::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

void GaShaPonAnimator::PlayTreasureSound_() {
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::Treasure);
}

void GaShaPonAnimator::EndOfUnbox_() {
  drawUnboxPresenter_->Hide();
  currentAnimationIndex_ = 0;
  // With no results no card would come up whose confirm clears the flag, so it is cleared here,
  // and the empty vector is never indexed.
  if (animationData_ == nullptr || animationData_->empty()) {
    isPlaying_ = false;
    return;
  }
  PlayAwardGaShaPonAnimation_(0);
}

void GaShaPonAnimator::PlayAwardGaShaPonAnimation_(int index) {
  currentAnimationIndex_ = index;
  const PerformanceGaShaPonData& result = (*animationData_)[static_cast<std::size_t>(index)];
  if (result.GaShaPonType == GaShaPonAwardType::Apparel) {
    if (result.IsAlreadyOwned) {
      specialAwardCard_->DisplayExchangeApparel(result.PetApparelDefine);
      // The refund shows on the bar at once; yarn and silver vine have no counter here.
      const int amount = result.PetApparelDefine.CurrencyAmount;
      // Only a repeated apparel moves a counter. The amount comes from the define in the result,
      // not from the sums the processor builds for the grant.
      if (result.PetApparelDefine.CurrencyType == GameUI::CurrencyType::Diamond)
        diamondPresenter_->IncreaseNumber(amount);
      else if (result.PetApparelDefine.CurrencyType == GameUI::CurrencyType::Coin)
        coinPresenter_->IncreaseNumber(amount);
    } else {
      specialAwardCard_->DisplayApparelAwardWindow(result.PetApparelDefine);
    }
  } else {
    const PetRoomSystem::PetAwardInformation information =
        petInfoFinder_->GetPetAwardInformation(result.PetId);
    if (result.IsAlreadyOwned)
      specialAwardCard_->DisplayExchangePet(information);
    else
      specialAwardCard_->DisplayPetAwardWindow(information);
  }
  const int count = static_cast<int>(animationData_->size());
  // Each card registers its own confirm action. With three results, indexes 0 and 1 lead to the
  // next card and index 2 to the close; with one result, index 0 is already the last.
  if (index < count - 1)
    specialAwardCard_->RegisterOnClickConfirmButton(
        [this, index] { PlayAwardGaShaPonAnimation_(index + 1); });
  else
    specialAwardCard_->RegisterOnClickConfirmButton([this] { CloseSpecialAwardCard_(); });
}

void GaShaPonAnimator::CloseSpecialAwardCard_() {
  specialAwardCard_->Close();
  isPlaying_ = false;
  // A single result was seen in full on its card, so the list opens only for two or more, when
  // isPlaying_ is already false.
  if (static_cast<int>(animationData_->size()) != onlyOneAnimationAmount_) {
    drawApparelResultPresenter_->SetApparelInfo(*animationData_);
    drawApparelResultPresenter_->Show();
  }
}

ENGINE_DI_FACTORY(DrawUnboxPresenter)
ENGINE_DI_FACTORY(DrawApparelResultPresenter)
ENGINE_DI_FACTORY(GaShaPonAnimator)

}  // namespace GameLogic::IAPSystem
