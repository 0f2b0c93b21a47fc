/*
 * Flashes a won lamp against the rest of the ring and, for a golden-coin award, plays the gold
 * pop-up beside it. The animator sets the timing, passes the award's lamp down and forwards the
 * frame time, while the lower class turns the Flasher's on and off phases into lamp changes. SetUp
 * has to run first to connect the callbacks, then SetDrawAward picks the lamp, then Start. The
 * flashing writes straight to the lamp view, so both the normal end and Stop refresh the lamp room
 * afterwards.
 */
#include "slotgame/award/grand_champion_flashing.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/shell/little_game_cat.h"

namespace GameLogic::AnimationSystem {

namespace {
using LittlePirrinGame::kRingLamps;
constexpr float kFlashInterval = 0.3f;
}  // namespace

GrandChanpionFlasher::GrandChanpionFlasher(std::shared_ptr<LittlePirrinGame::IBrightLampsView> lampview,
                                           std::shared_ptr<Flasher> flasher)
    : lampview_(std::move(lampview)), flasher_(std::move(flasher)) {}

void GrandChanpionFlasher::SetUp() {
  // The callbacks capture this object, so they must not be called once it is gone; the
  // subscriptions are kept as members.
  flashOn_ = flasher_->RegisterFlashOn([this] { FlashOn(); });
  flashOff_ = flasher_->RegisterFlashOff([this] { FlashOff(); });
}

void GrandChanpionFlasher::SetDuration(float duration) { flasher_->SetDuration(duration); }
void GrandChanpionFlasher::SetInterval(float interval) { flasher_->SetInterval(interval); }
Engine::Subscription GrandChanpionFlasher::RegisterOnEndOfFlash(std::function<void()> callback) {
  return flasher_->RegisterOnEnd(std::move(callback));
}
void GrandChanpionFlasher::Start() { flasher_->Start(); }
void GrandChanpionFlasher::Stop() { flasher_->Stop(); }
void GrandChanpionFlasher::AddTime(float deltaTime) { flasher_->AddTime(deltaTime); }

void GrandChanpionFlasher::SetFlashingLamps(std::vector<int> lamps) {
  flashingOnLamps_ = std::move(lamps);
  // Without the clear, the off-lamps of the previous award would stay in the list and light along
  // with the new ones.
  flashOffLamps_.clear();
  // For lamps {5} this collects 0 to 4 and 6 to 23, 23 positions in all. An empty list puts the
  // whole ring in the off-phase, and a repeated lamp changes nothing here.
  for (int position = 0; position < kRingLamps; ++position) {
    bool flashing = false;
    for (int lamp : flashingOnLamps_) flashing = flashing || lamp == position;
    if (!flashing) flashOffLamps_.push_back(position);
  }
}

void GrandChanpionFlasher::FlashOn() {
  // The whole ring goes dark first, because the lamps of the other phase are still lit and would
  // otherwise stay on beside these.
  lampview_->TurnOffAll();
  TurnOnAward(flashingOnLamps_);
}

void GrandChanpionFlasher::FlashOff() {
  lampview_->TurnOffAll();
  TurnOnAward(flashOffLamps_);
}

void GrandChanpionFlasher::TurnOnAward(const std::vector<int>& lamps) {
  for (int lamp : lamps) lampview_->TurnOnLamp(lamp);
}

void GrandChanpionFlasher::TurnOffAward(const std::vector<int>& lamps) {
  for (int lamp : lamps) lampview_->TurnOffLamp(lamp);
}

GrandChampionFlashingAnimator::GrandChampionFlashingAnimator(
    std::shared_ptr<GrandChanpionFlasher> flasher,
    std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder,
    std::shared_ptr<LittlePirrinGame::LoveAwardPresenter> loveAwardPresenter,
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter)
    : flasher_(std::move(flasher)),
      lampRoomHolder_(std::move(lampRoomHolder)),
      loveAwardPresenter_(std::move(loveAwardPresenter)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)) {}

void GrandChampionFlashingAnimator::SetUp() {
  flasher_->SetUp();
  // The duration is read from the presenter once, here, so a later change of the clip needs
  // another SetUp.
  flasher_->SetDuration(loveAwardPresenter_->GetLoveAwardAnimationDurationTime());
  flasher_->SetInterval(kFlashInterval);
  flasherEnd_ = flasher_->RegisterOnEndOfFlash([this] { InvokeOnEnd_(); });
}

void GrandChampionFlashingAnimator::SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) {
  // Throws before anything is stored, so the earlier award and its lamps stay in force.
  if (!award) throw GameFramework::ArgumentException("the flashing needs an award, got none");
  awardData_ = std::move(award);
  // AwardID is used as a ring position, and it is the single lamp of the on-phase.
  flasher_->SetFlashingLamps({awardData_->AwardID});
}

void GrandChampionFlashingAnimator::Start() {
  // Without an award, or with one of another type, the pop-up is skipped and the flashing still
  // starts.
  if (awardData_ && awardData_->awardType == LittlePirrinGame::AwardType::GoldenCoin) {
    const auto* gold = dynamic_cast<const LittlePirrinGame::GoldAward*>(awardData_.get());
    // An award marked GoldenCoin that is not a GoldAward gives number 0.
    const int goldNumber = gold ? gold->goldNumber : 0;
    loveAwardPresenter_->SetRateNumber(goldNumber);
    // Works the bet back out of the score: a total of 300 at gold number 15 shows 20. The zero
    // case is split off to avoid dividing by zero.
    loveAwardPresenter_->SetBetNumber(goldNumber == 0 ? 0 : awardData_->GetTotalScore() / goldNumber);
    loveAwardPresenter_->Play();
  }
  flasher_->Start();
  littleGameCatPresenter_->PlayDoubleHeartAnim();
  onStartEvent_.Invoke();
}

void GrandChampionFlashingAnimator::AnimatorUpdate(float deltaTime) { flasher_->AddTime(deltaTime); }

void GrandChampionFlashingAnimator::Stop() {
  flasher_->Stop();
  // Comes after the flasher has stopped, so the lamps show the room's own state again.
  lampRoomHolder_->Refresh();
}

void GrandChampionFlashingAnimator::InvokeOnEnd_() {
  // The lamps are restored before the listener runs, so lamps that it lights are not overwritten
  // by this refresh.
  lampRoomHolder_->Refresh();
  onEnd_.Invoke();
}

ENGINE_DI_FACTORY(GrandChanpionFlasher)
ENGINE_DI_FACTORY(GrandChampionFlashingAnimator)

}  // namespace GameLogic::AnimationSystem
