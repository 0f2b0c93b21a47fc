/*
 * Position tweens share one clock: OnUpdate turns elapsed time into progress, and the subclass
 * hooks write the resulting position to a transform or a screen rectangle. The object, both
 * positions and the duration must be set before the first running update. MovingSettingCreator
 * stands apart from that clock and only packs the values of one leg into a setting.
 */
#include "framework/animators/moving_handler.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "framework/timer/moving_setting.h"

namespace GameFramework::Animators {

using Engine::Vector3;

void MovingHandler::Start() {
  // Only the elapsed time is rewound; GetCurrentProgress() keeps the last run's value until the
  // next update.
  flyingPassedTime_ = 0.0f;
  isStart_ = true;
}

void MovingHandler::OnUpdate(float deltaTime) {
  if (!isStart_) return;
  flyingPassedTime_ += deltaTime;
  // A zero duration arrives at once instead of dividing by 0.
  currentProgress_ = duration_ > 0.0f ? flyingPassedTime_ / duration_ : 1.0f;
  EaingPosition();
  if (currentProgress_ < 1.0f) return;
  isStart_ = false;
  SetPositionOnEndOfProgress();
  isStart_ = false;
  // Comes last, with the running flag already cleared, so an end action that calls Start begins a
  // new run that nothing here stops again.
  onMoveEnd_.Invoke();
}

Vector3 MovingHandler::TranslatePosition(Ease ease) const {
  // The stored progress may pass 1: 2.1 s of a 2 s move is 1.05, used here as 1. All axes share
  // one progress and curve, so the path stays on a straight line.
  float progress = std::min(currentProgress_, 1.0f);
  return {EaseValue(ease, startPosition_.x, destination_.x, progress),
          EaseValue(ease, startPosition_.y, destination_.y, progress),
          EaseValue(ease, startPosition_.z, destination_.z, progress)};
}

void TransformMovingHandler::Place_(Vector3 position) {
  // Raised from the update, not from Start, and the tween stays running, so later updates raise it
  // again.
  if (!transform_) throw NullReferenceException("TransformMovingHandler: no transform to move");
  if (isWorldOrdinate_) {
    transform_->SetPosition(position);
  } else {
    transform_->SetLocalPosition(position);
  }
}

void TransformMovingHandler::SetPositionOnEndOfProgress() { Place_(destination_); }
void TransformMovingHandler::EaingPosition() { Place_(TranslatePosition(ease_)); }

void RectTransformMovingHandler::Place_(Vector3 position) {
  if (!rectTransform_) throw NullReferenceException("RectTransformMovingHandler: no rect transform to move");
  rectTransform_->SetAnchoredPosition(Engine::Vector2(position.x, position.y));
}

void RectTransformMovingHandler::SetPositionOnEndOfProgress() { Place_(destination_); }
void RectTransformMovingHandler::EaingPosition() { Place_(TranslatePosition(ease_)); }

Timer::MovingSetting MovingSettingCreator::CreateLocalMovingPath(Vector3 start, Vector3 end, float duration,
                                                                 std::function<void()> action) const {
  // The flag carries the coordinate space: false for local, true for world.
  return Timer::MovingSetting(start, end, duration, false, std::move(action));
}

Timer::MovingSetting MovingSettingCreator::CreateWorldMovingPath(Vector3 start, Vector3 end, float duration,
                                                                 std::function<void()> action) const {
  return Timer::MovingSetting(start, end, duration, true, std::move(action));
}

Timer::MovingSetting MovingSettingCreator::CreateLocalMovingPath(Vector3 end, float duration,
                                                                 std::function<void()> action) const {
  // The start is read now, not when the leg runs. Several legs made ahead this way all begin at
  // the same spot, so a chain needs the form with an explicit start.
  return CreateLocalMovingPath(RequireTransform_().LocalPosition(), end, duration, std::move(action));
}

Timer::MovingSetting MovingSettingCreator::CreateWorldMovingPath(Vector3 end, float duration,
                                                                 std::function<void()> action) const {
  return CreateWorldMovingPath(RequireTransform_().Position(), end, duration, std::move(action));
}

const Engine::Transform& MovingSettingCreator::RequireTransform_() const {
  // Only the forms without a start come here; the others work with no transform set.
  if (!movingTransform_) throw NullReferenceException("MovingSettingCreator: no transform set");
  return *movingTransform_;
}

}  // namespace GameFramework::Animators
