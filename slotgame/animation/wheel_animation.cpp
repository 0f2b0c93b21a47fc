/*
 * Plays a list of ring positions as a moving light, one frame for each call of
 * TriggerCurrentFrame. The animation owns the frame counter, the performer turns a frame index
 * into lamp check-ins and check-outs, and the container runs the actions tied to that frame. After
 * the last frame the end listeners run once, until GoBackToStart or SetPositions rewinds the
 * counter.
 */
#include "slotgame/animation/wheel_animation.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/lamps/lamps_room.h"

namespace GameLogic::AnimationSystem {

void ActionOfFrameContainer::TriggerActionOfFrame(int frame) const {
  // A copy: an action may add or clear actions.
  const auto actions = actionOfFrames_;
  for (const auto& actionOfFrame : actions) {
    // An empty std::function would throw when called, so it is skipped.
    if (actionOfFrame.frame == frame && actionOfFrame.action) actionOfFrame.action();
  }
}

int WheelAnimationPerformer::PositionAt_(int frame) const {
  // All frame lookups pass through this check, so with no frames even index 0 throws.
  if (frame < 0 || frame >= GetTotalFrames()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("frame index out of range: {}, frames: {}", frame, GetTotalFrames()));
  }
  return positions_[static_cast<std::size_t>(frame)];
}

void WheelAnimationPerformer::SetActive(bool active) {
  isActive_ = active;
  if (active)
    lampsRoom_->CheckIn(currentPosition_);
  else
    lampsRoom_->CheckOut(currentPosition_);
}

// With positions 5, 6, 7, index 1 lights 6 and then darkens 5. Index 0 has no predecessor, so it
// darkens nothing.
void WheelAnimationPerformer::PerformFameOf(int index) {
  // Updated even while inactive, so that a later SetActive(true) lights the lamp the animation has
  // reached.
  currentPosition_ = PositionAt_(index);
  if (!isActive_) return;
  lampsRoom_->CheckIn(currentPosition_);
  if (index > 0) lampsRoom_->CheckOut(GetPreviousPosition(index));
}

int WheelAnimationPerformer::GetPreviousPosition(int index) const {
  return PositionAt_(index > 0 ? index - 1 : 0);
}

void WheelAnimationPerformer::TurnOffFrameOf(int frame) { lampsRoom_->CheckOut(PositionAt_(frame)); }

void WheelAnimationPerformer::TurnOffLastFrameOfLamp() {
  // Without the test an empty list would ask for frame -1 and throw.
  if (!positions_.empty()) TurnOffFrameOf(GetTotalFrames() - 1);
}

WheelAnimation::WheelAnimation(std::shared_ptr<ActionOfFrameContainer> actionContainer,
                               std::shared_ptr<WheelAnimationPerformer> animationPerformer,
                               std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer)
    : actionContainer_(std::move(actionContainer)),
      animationPerformer_(std::move(animationPerformer)),
      soundPlayer_(std::move(soundPlayer)) {}

void WheelAnimation::SetPositions(std::vector<int> positions) {
  animationPerformer_->SetPositions(std::move(positions));
  // Clears the end flag too, so a finished animation can play and report its end again. Frame
  // actions and end listeners are kept.
  GoBackToStart();
}

void WheelAnimation::SetPosition(int position) { animationPerformer_->SetPosition(position); }
int WheelAnimation::GetCurrentPos() const { return animationPerformer_->GetPos(); }
void WheelAnimation::SetActive(bool active) { animationPerformer_->SetActive(active); }
bool WheelAnimation::IsActive() const { return animationPerformer_->IsActive(); }
int WheelAnimation::GetTotalFrames() const { return animationPerformer_->GetTotalFrames(); }

void WheelAnimation::AddActionOfFrame(ActionOfFrame actionOfFrame) {
  actionContainer_->AddActionOfFrame(std::move(actionOfFrame));
}

void WheelAnimation::ResetFrames() { actionContainer_->Clear(); }

Engine::Subscription WheelAnimation::RegisterOnEndOfAnimation(std::function<void()> callback) {
  return onEndOfAnimation_.Register(std::move(callback));
}

void WheelAnimation::SetRoundSoundPlayer(std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer) {
  soundPlayer_ = std::move(soundPlayer);
}

// With three frames, the third call plays frame 2, raises the counter to 3 and runs the end
// listeners; a fourth call does nothing. With no frames, the first call goes straight to the end.
void WheelAnimation::TriggerCurrentFrame() {
  if (currentFrame_ < GetTotalFrames()) {
    const int frame = currentFrame_;
    animationPerformer_->PerformFameOf(frame);
    soundPlayer_->PlayRoundSound();
    actionContainer_->TriggerActionOfFrame(frame);
    ++currentFrame_;
  }
  if (currentFrame_ == GetTotalFrames() && !isEnd_) {
    // Set before the listeners run: one that rewinds the animation clears the flag, and setting it
    // afterwards would suppress the next end.
    isEnd_ = true;
    onEndOfAnimation_.Invoke();
  }
}

// Compares the counter, not isEnd_, so it is already true inside the end listeners, and true from
// the outset for an empty list.
bool WheelAnimation::IsEnd() const { return currentFrame_ == GetTotalFrames(); }

void WheelAnimation::GoBackToStart() {
  currentFrame_ = 0;
  isEnd_ = false;
}

// Each step darkens only the frame before it, so the final lamp stays lit until this call.
void WheelAnimation::OnEnd() { animationPerformer_->TurnOffLastFrameOfLamp(); }

ENGINE_DI_FACTORY(ActionOfFrameContainer)
ENGINE_DI_FACTORY(WheelAnimationPerformer)
ENGINE_DI_FACTORY(WheelAnimation)

}  // namespace GameLogic::AnimationSystem
