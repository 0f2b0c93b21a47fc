/*
 * Runs one lamp spin by configuring a single animator and passing its end on to the listener of
 * the set. SetUp has to run first: it restores the base speeds, hands over the trailing lights and
 * connects the end event. Each spin then needs SetDrawAward before Start, because that is where
 * the destination and the durations reach the animator.
 */
#include "slotgame/lamps/one_continuous_animator_set.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/one_continuous_animator.h"

namespace GameLogic::AnimationSystem {

namespace {
// Lamps of the slow-down, drawn each spin: 5 to 9.
constexpr int kFewestSlowLamps = 5;
constexpr int kMostSlowLamps = 9;
constexpr int kRaceFromFrame = 6;
}  // namespace

OneContinuousAnimatorSet::OneContinuousAnimatorSet(
    std::shared_ptr<OneContinuousAnimator> oneContinuousAnimator,
    std::shared_ptr<ContinuousAnimatorSpeed> animatorSpeed, std::shared_ptr<Engine::Random> random)
    : oneContinuousAnimator_(std::move(oneContinuousAnimator)),
      animatorSpeed_(std::move(animatorSpeed)),
      random_(std::move(random)) {}

void OneContinuousAnimatorSet::SetUp() {
  // The first trailing light lags one frame and stops 34 frames before the leader's end; the
  // second lags two and stops 36 before it.
  sequenceWheelLampAnimations_ = {SequenceAnimationSetting(1, 34), SequenceAnimationSetting(2, 36)};
  animatorSpeed_->Reset();
  oneContinuousAnimator_->SetUp();
  oneContinuousAnimator_->SetSequenceWheelLampAnimation(sequenceWheelLampAnimations_);
  animatorEnd_ = oneContinuousAnimator_->RegisterOnEndOfAnimator([this] { InvokeOnEnd(); });
}

void OneContinuousAnimatorSet::Start() { oneContinuousAnimator_->Start(); }

void OneContinuousAnimatorSet::ClearOnEndOfMoveEvent() { oneContinuousAnimator_->ClearOnEndOfMove(); }

void OneContinuousAnimatorSet::SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) {
  awardData_ = std::move(award);
  oneContinuousAnimator_->Init();
  oneContinuousAnimator_->SetDestination(awardData_->AwardID);
  oneContinuousAnimator_->SetDurationFromStart(animatorSpeed_->currentFirstDuration, 0);
  oneContinuousAnimator_->SetDurationFromStart(animatorSpeed_->currentSecondDuration, kRaceFromFrame);
  // The bound is passed as 10 so that 9 itself can be drawn.
  const int slowLamps = random_->Range(kFewestSlowLamps, kMostSlowLamps + 1);
  oneContinuousAnimator_->SetDurationFromEnd(animatorSpeed_->currentSlowDuration, slowLamps);
}

void OneContinuousAnimatorSet::AnimatorUpdate(float deltaTime) {
  oneContinuousAnimator_->AnimatorUpdate(deltaTime);
}

Engine::Subscription OneContinuousAnimatorSet::RegisterOnEndOfSet(std::function<void()> callback) {
  return onEnd_.Register(std::move(callback));
}

void OneContinuousAnimatorSet::Stop() { oneContinuousAnimator_->Stop(); }

void OneContinuousAnimatorSet::ResetPos() { oneContinuousAnimator_->SetPositionalAtZero(); }

ENGINE_DI_FACTORY(OneContinuousAnimatorSet)

void OneContinuousAnimatorModule::Load() { BindOneContinuousAnimator(); }

void OneContinuousAnimatorModule::BindOneContinuousAnimator() {
  // Binds the module's own object, so GetAnimatorSpeed shows the same values the set resets and
  // reads.
  kernel_->Bind<ContinuousAnimatorSpeed>().ToConstant(animatorSpeed_);
  kernel_->Bind<OneContinuousAnimation>().ToProvider(std::make_shared<OneContinuousAnimationProvider>(10));
  kernel_->Bind<OneContinuousAnimator>().ToSelf();
  kernel_->Bind<OneContinuousAnimatorSet>().ToSelf().InSingletonScope();
  kernel_->Bind<PositionsModifyer>().ToSelf();
  kernel_->Bind<AnimatorResetCommand>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::AnimationSystem
