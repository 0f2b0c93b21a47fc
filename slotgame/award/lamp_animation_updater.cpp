/*
 * Passes the frame time to the four award shows and blinks ring lamps one entry at a time. The
 * blinker joins a Flasher, which keeps the time, to a flashing content, which knows the current
 * and previous entry. SetUp connects them once, and SetFlashingContent has to supply a content
 * before Start. When an entry ends, the content moves on and the listener is told, but the next
 * entry begins only when StartCurrentFlashing is called.
 */
#include "slotgame/award/lamp_animation_updater.h"

#include "engine/container/factory.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace GameLogic::AnimationSystem {

LampAnimatorSetUpdator::LampAnimatorSetUpdator(
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<ShootingAnimatorSet> shootingAnimatorSet,
    std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator,
    std::shared_ptr<TrainAnimatorSet> trainAnimatorSet)
    : oneContinuousAnimatorSet_(std::move(oneContinuousAnimatorSet)),
      shootingAnimatorSet_(std::move(shootingAnimatorSet)),
      grandChampionFlashingAnimator_(std::move(grandChampionFlashingAnimator)),
      trainAnimatorSet_(std::move(trainAnimatorSet)) {}

// All four sets are ticked on each call, with no check here whether a show is running.
void LampAnimatorSetUpdator::OnUpdate(float deltaTime) {
  oneContinuousAnimatorSet_->AnimatorUpdate(deltaTime);
  shootingAnimatorSet_->AnimatorUpdate(deltaTime);
  grandChampionFlashingAnimator_->AnimatorUpdate(deltaTime);
  trainAnimatorSet_->AnimatorUpdate(deltaTime);
}

TrainFlasher::TrainFlasher(std::shared_ptr<Flasher> flasher,
                           std::shared_ptr<LittlePirrinGame::IBrightLampsView> brightLampsView)
    : flasher_(std::move(flasher)), brightLampsView_(std::move(brightLampsView)) {}

void TrainFlasher::SetUp() {
  flasher_->Stop();
  // The lamp is looked up when the callback runs, not when it is registered, so the same callbacks
  // serve every entry as the content moves on.
  flashOn_ = flasher_->RegisterFlashOn([this] { brightLampsView_->TurnOnLamp(CurrentLamp_()); });
  flashOff_ = flasher_->RegisterFlashOff([this] { brightLampsView_->TurnOffLamp(CurrentLamp_()); });
  flashEnd_ = flasher_->RegisterOnEnd([this] { ProgressNextFlashing(); });
}

int TrainFlasher::CurrentLamp_() const { return flashingContent->GetCurrentFlashSetting().positionId; }

void TrainFlasher::Start() {
  // Init has to come before the current entry is read, so that a content already played through
  // begins again.
  flashingContent->Init();
  StartCurrentFlashing();
}

void TrainFlasher::StartCurrentFlashing() {
  StartFlashingWithSetting(flashingContent->GetCurrentFlashSetting());
}

void TrainFlasher::StartFlashingWithSetting(const FlashingSetting& setting) {
  // Duration and interval belong to the entry, so both are set anew before the flasher starts;
  // otherwise it would run with the values of the entry before.
  flasher_->SetDuration(setting.duration);
  flasher_->SetInterval(setting.interval);
  flasher_->Start();
}

void TrainFlasher::ProgressNextFlashing() {
  // The content moves first, which makes the entry just finished the previous one. If lamp 3 has
  // ended and lamp 4 follows, lamp 3 is lit again here, even if its last phase was off. The
  // listener comes last and already sees lamp 4 as current.
  flashingContent->ProgressNextFlashing();
  if (isTurnOnInTheEnd_) CheckAndLightUpPreviousFlashLamp();
  onProgress_.Invoke();
}

void TrainFlasher::CheckAndLightUpPreviousFlashLamp() {
  // Where the content has no previous entry, no lamp is lit.
  if (auto previous = flashingContent->GetPreviousSetting())
    brightLampsView_->TurnOnLamp(previous->positionId);
}

void TrainFlasher::AddTime(float deltaTime) { flasher_->AddTime(deltaTime); }

void TrainFlasher::Stop() { flasher_->Stop(); }

ENGINE_DI_FACTORY(LampAnimatorSetUpdator)
ENGINE_DI_FACTORY(TrainFlasher)

}  // namespace GameLogic::AnimationSystem
