/*
 * Moves a group of clockwise animators round the ring as one train and ties its start and end to
 * the banner. The set takes the award and passes a start and a destination to the train, which
 * spreads each over its cars and advances the group by elapsed time. The end travels back as
 * events, from the group to the train to the set. SetUp comes first, then the award and the end
 * listener, then Start, with updates after that.
 */
#include "slotgame/award/train_animation.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/animation/clockwise_animator.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_award_show.h"
#include "slotgame/award/train_round.h"
#include "slotgame/lamps/lamp_enum.h"

namespace GameLogic::AnimationSystem {

namespace {
using LittlePirrinGame::kRingLamps;
// The developer keys' train.
constexpr int kSimpleTrainCars = 3;
}  // namespace

TrainAnimator::TrainAnimator(std::shared_ptr<LittlePirrinGame::PositionSequnceGenerator> sequnceGenerator,
                             std::shared_ptr<ClockwiseAnimatorGroup> animatorGroup,
                             LittlePirrinGame::WheelLampPerformanceSetting wheelLampPerformanceSetting)
    : sequnceGenerator_(std::move(sequnceGenerator)),
      animatorGroup_(std::move(animatorGroup)),
      wheelLampPerformanceSetting_(wheelLampPerformanceSetting) {}

void TrainAnimator::SetUp() {
  // The circle length has to be known before SetPosition or Start asks the generator for
  // positions.
  sequnceGenerator_->SetOneCircleOfCounts(kRingLamps);
  animatorGroup_->SetUp();
  // Passes the group's end on through onEnd_, so listeners depend on the train and not on its
  // group.
  groupEnd_ = animatorGroup_->RegisterOnEndEvent([this] { onEnd_.Invoke(); });
}

void TrainAnimator::SetPosition(int position) {
  // The total length asks for one position per car, counted from the head's position.
  animatorGroup_->SetStartPositions(
      sequnceGenerator_->GetSequencePos(position, animatorGroup_->GetTotalLength()));
}

void TrainAnimator::Start() {
  animatorGroup_->Init();
  // Duration and destination are read only in Start, so a value set while the train runs waits for
  // the next start.
  animatorGroup_->SetAnimatorsPlayNextDuration(moveNextDuration_);
  animatorGroup_->SetMovingRounds(wheelLampPerformanceSetting_.TrainRounds);
  animatorGroup_->SetDestinations(
      sequnceGenerator_->GetSequencePos(destination_, animatorGroup_->GetTotalLength()));
  animatorGroup_->Start();
}

void TrainAnimator::OnUpdate(float deltaTime) { animatorGroup_->AddTime(deltaTime); }

void TrainAnimator::Stop() { animatorGroup_->Stop(); }

std::shared_ptr<TrainAnimator> TrainAnimatorPorvider::Create(Engine::DI::Context& context) {
  auto& kernel = context.GetKernel();
  // Each train gets its own group and position generator, so two trains share no movement state.
  auto group = ClockwiseAnimatorGroupProvider(totalAnimatorCounts_).Create(context);
  return std::make_shared<TrainAnimator>(std::make_shared<LittlePirrinGame::PositionSequnceGenerator>(),
                                         std::move(group),
                                         *kernel.Get<LittlePirrinGame::WheelLampPerformanceSetting>());
}

TrainAnimatorSet::TrainAnimatorSet(std::shared_ptr<TrainAnimator> animator,
                                   std::shared_ptr<LittlePirrinGame::TrainAwardPresenter> trainAwardPresenter)
    : animator_(std::move(animator)), trainAwardPresenter_(std::move(trainAwardPresenter)) {}

void TrainAnimatorSet::SetUp() {
  animator_->SetMoveNextDuration(moveNextDuration_);
  animator_->SetUp();
}

void TrainAnimatorSet::SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) {
  // The cast gives null both for a null award and for another award type, so one test covers both.
  // An empty list is refused too, because front() below needs an element.
  auto drawAward = std::dynamic_pointer_cast<LittlePirrinGame::DrawAwardData>(award);
  if (!drawAward || drawAward->AdditionalAwards.empty()) {
    throw GameFramework::ArgumentException(
        fmt::format("the train show needs a drawn award with its train lamps, got award type {}",
                    award ? static_cast<int>(award->awardType) : -1));
  }
  // Reached only after the checks, so a refused award leaves the previous one and its positions in
  // place.
  drawAwardData_ = std::move(drawAward);
  animator_->SetPosition(drawAwardData_->AwardID);
  // The first train lamp is where the head stops; Start derives the other cars' places from it.
  animator_->SetDestination(drawAwardData_->AdditionalAwards.front().AwardID);
}

void TrainAnimatorSet::Start() {
  animator_->Start();
  trainAwardPresenter_->Show();
  onStartEvent_.Invoke();
}

void TrainAnimatorSet::AnimatorUpdate(float deltaTime) {
  animator_->OnUpdate(deltaTime);
  // The presenter needs this time for its delayed hide, so updates must go on for a while after
  // the train has ended.
  trainAwardPresenter_->OnUpdate(deltaTime);
}

Engine::Subscription TrainAnimatorSet::RegisterOnEndOfSet(std::function<void()> callback) {
  // The train's end is connected here and not in SetUp, so the banner's hiding at the end depends
  // on this method having been called.
  animatorEnd_ = animator_->RegisterOnEndEvent([this] {
    trainAwardPresenter_->Hide();
    onEnd_.Invoke();
  });
  return onEnd_.Register(std::move(callback));
}

void TrainAnimatorSet::Stop() { animator_->Stop(); }

void TrainAnimatorModule::Load() {
  // Both bindings are for the same type, and the tag on the requesting parameter picks one.
  // totalCounts_ is read at this moment, so SetTotalCounts has an effect only before Load.
  kernel_->Bind<TrainAnimator>()
      .ToProvider(std::make_shared<TrainAnimatorPorvider>(totalCounts_))
      .WhenTargetHas<TrainAnimatorTag>();
  kernel_->Bind<TrainAnimator>()
      .ToProvider(std::make_shared<TrainAnimatorPorvider>(kSimpleTrainCars))
      .WhenTargetHas<SimpleAnimatorTag>();
  kernel_->Bind<TrainAnimatorSet>().ToSelf().InSingletonScope();
  kernel_->Bind<TrainFlasher>().ToSelf();
}

ENGINE_DI_FACTORY(TrainAnimatorSet)

}  // namespace GameLogic::AnimationSystem
