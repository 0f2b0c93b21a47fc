/*
 * Moves a train of lights round the wheel, each car with its own animation, player and position
 * tracker. The group forwards settings and time to its cars, and car 0 leads: its frames light the
 * cars behind it and its end counts as the group's end. SetUp comes first, then positions, rounds
 * and duration, then Init and Start; AddTime drives the movement after that.
 */
#include "slotgame/animation/clockwise_animator.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/lamps/position_trackers.h"

using GameLogic::AnimationSystem::ActionOfFrame;

ClockwiseAnimator::ClockwiseAnimator(
    std::shared_ptr<GameLogic::AnimationSystem::SingleAnimationPlayer> player,
    std::shared_ptr<GameLogic::AnimationSystem::WheelAnimation> animation,
    std::shared_ptr<GameLogic::AnimationSystem::ClockwisePositionTracker> positionTracker)
    : player_(std::move(player)),
      animation_(std::move(animation)),
      positionTracker_(std::move(positionTracker)) {}

ClockwiseAnimator::~ClockwiseAnimator() = default;

// Must run before the first Start: it gives the player its animation and the tracker its round
// length, and it hooks up the end that moves the start position on.
void ClockwiseAnimator::SetUp() {
  animationEnd_ = animation_->RegisterOnEndOfAnimation([this] { InvokeOnEnd(); });
  positionTracker_->SetCountsOfOneRound(countsOfRound_);
  player_->SetAnimation(animation_);
  player_->SetUp();
}

void ClockwiseAnimator::SetStartPosition(int position) {
  startPosition_ = position;
  animation_->SetPosition(position);
}

void ClockwiseAnimator::SetAnimatorDuration(float seconds) {
  playNextDuration_ = seconds;
  player_->SetPlayNextDuration(seconds);
}

// The track is computed here from the current start, destination and rounds, so a later change to
// them waits for the next Start.
void ClockwiseAnimator::Start() {
  animation_->SetPositions(positionTracker_->GetPositionsTrack(startPosition_, destination_, movedRounds_));
  player_->Start();
}

void ClockwiseAnimator::Stop() { player_->Stop(); }

void ClockwiseAnimator::AddTime(float deltaTime) { player_->AnimatorUpdate(deltaTime); }

void ClockwiseAnimator::AddActionFrame(ActionOfFrame actionOfFrame) {
  animation_->AddActionOfFrame(std::move(actionOfFrame));
}

void ClockwiseAnimator::SetActive(bool active) { animation_->SetActive(active); }

bool ClockwiseAnimator::IsActive() const { return animation_->IsActive(); }

int ClockwiseAnimator::GetCurrentPos() const { return animation_->GetCurrentPos(); }

void ClockwiseAnimator::InvokeOnEnd() {
  // Moved on before the listeners run, so one that starts a new run at once continues from the
  // reached lamp: after a run from 3 to 10 the next starts at 10. The destination must therefore
  // stay unchanged during a run.
  startPosition_ = destination_;
  onEnd_.Invoke();
}

ENGINE_DI_FACTORY(ClockwiseAnimator)

void ClockwiseAnimatorGroup::SetUp() {
  for (auto& animator : animators_) animator->SetUp();
  SetUpLightUpSequence_();
}

void ClockwiseAnimatorGroup::SetUpLightUpSequence_() {
  if (animators_.empty()) return;
  // The actions live in car 0's animation, so they hold the car they light, not the group.
  for (int k = 1; k < GetTotalLength(); ++k) {
    // With a total length of 4, frames 1, 2 and 3 of car 0 light cars 1, 2 and 3. The index is
    // unchecked, so the length must not exceed the number of cars.
    std::weak_ptr<ClockwiseAnimator> car = animators_[static_cast<std::size_t>(k)];
    animators_[0]->AddActionFrame(ActionOfFrame(k, [car] {
      if (auto live = car.lock()) live->SetActive(true);
    }));
  }
}

// Leaves just the leading car lit. Start and Stop make no SetActive call of their own, so call
// this before a run in which the cars should appear one by one.
void ClockwiseAnimatorGroup::Init() {
  SetAppendAnimatorsActive_(false);
  if (!animators_.empty()) animators_[0]->SetActive(true);
}

void ClockwiseAnimatorGroup::SetStartPositions(const std::vector<int>& positions) {
  // Each car needs a start: with 4 cars, 3 positions throw and 5 use the first 4. The check
  // precedes the loop, so a failure changes no car.
  if (positions.size() < animators_.size()) {
    throw GameFramework::ArgumentException(
        fmt::format("start positions: {}, cars: {}", positions.size(), animators_.size()));
  }
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->SetStartPosition(positions[i]);
}

void ClockwiseAnimatorGroup::SetDestinations(const std::vector<int>& positions) {
  // The reverse of the start check: with 4 cars, 5 destinations throw, while 2 set cars 0 and 1
  // and leave the others with their previous destinations.
  if (positions.size() > animators_.size()) {
    throw GameFramework::ArgumentException(
        fmt::format("destinations: {}, cars: {}", positions.size(), animators_.size()));
  }
  for (std::size_t i = 0; i < positions.size(); ++i) animators_[i]->SetDestination(positions[i]);
}

void ClockwiseAnimatorGroup::SetMovingRounds(int rounds) {
  for (auto& animator : animators_) animator->SetMovingRounds(rounds);
}

// One duration for all cars keeps them in step with car 0, whose frames decide when the others
// light up.
void ClockwiseAnimatorGroup::SetAnimatorsPlayNextDuration(float seconds) {
  for (auto& animator : animators_) animator->SetAnimatorDuration(seconds);
}

void ClockwiseAnimatorGroup::Start() {
  for (auto& animator : animators_) animator->Start();
}

void ClockwiseAnimatorGroup::Stop() {
  for (auto& animator : animators_) animator->Stop();
}

void ClockwiseAnimatorGroup::AddTime(float deltaTime) {
  // Car 0 gets the time first, so its frame actions and its end event can run before the other
  // cars have advanced in this pass.
  for (auto& animator : animators_) animator->AddTime(deltaTime);
}

Engine::Subscription ClockwiseAnimatorGroup::RegisterOnEndEvent(std::function<void()> callback) {
  // Throws std::out_of_range for a group without cars.
  return animators_.at(0)->RegisterOnEndEvent(std::move(callback));
}

bool ClockwiseAnimatorGroup::IsAnimatorActive(int index) const {
  // A negative index becomes a huge unsigned value, so at() throws for it as it does past the last
  // car.
  return animators_.at(static_cast<std::size_t>(index))->IsActive();
}

void ClockwiseAnimatorGroup::SetAppendAnimatorsActive_(bool active) {
  for (std::size_t i = 1; i < animators_.size(); ++i) animators_[i]->SetActive(active);
}

std::shared_ptr<ClockwiseAnimatorGroup> ClockwiseAnimatorGroupProvider::Create(Engine::DI::Context& context) {
  std::vector<std::shared_ptr<ClockwiseAnimator>> animators;
  // Relies on Get returning a separate car each time; a shared one would have its positions
  // overwritten by each index. A count of zero or less gives an empty group.
  for (int i = 0; i < counts_; ++i) animators.push_back(context.GetKernel().Get<ClockwiseAnimator>());
  return std::make_shared<ClockwiseAnimatorGroup>(std::move(animators));
}
