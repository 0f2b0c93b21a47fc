/*
 * Keeps the state of one turn in a model and puts a forwarding presenter in front of it.
 * Transform, rate and target are set first, StartRotating then takes the current rotation as the
 * origin, and OnUpdate carries the turn on until the end callback runs.
 */
#pragma once
// Turns a transform into a target rotation at a fixed rate of progress: a whole turn takes 1 / rate
// seconds whatever the angle.
#include <functional>

#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace GameLogic::PetRoomSystem {

class PetRotatingModel {
 public:
  void SetRotateTransform(Engine::Transform* transform) { rotateTransform_ = transform; }
  void SetRotatingRate(float rate) { rotateRate_ = rate; }
  // Read on every update, so a new target during a turn bends the rest of that turn without
  // restarting its progress.
  void SetTargetQuaternion(Engine::Quaternion target) { targetQuaternion_ = target; }
  void RegisterOnRotateEndEvent(std::function<void()> action) { onRotateEndEvent_ = std::move(action); }
  void StartRotating();
  void OnUpdate(float deltaTime);
  bool IsRotating() const { return isRegisterOnRotateEndEvent_; }

 private:
  Engine::Quaternion originQuaternion_{};
  Engine::Quaternion targetQuaternion_{};
  // Progress per second: at rate 2 a turn takes 0.5 s. At the default 0 a started turn makes no
  // progress and IsRotating stays true.
  float rotateRate_ = 0;
  // Not owned, and used unchecked, so it must be set before StartRotating.
  Engine::Transform* rotateTransform_ = nullptr;
  std::function<void()> onRotateEndEvent_ = [] {};
  // True from StartRotating until the turn is complete. It is cleared before the end callback
  // runs, so that callback can start the next turn.
  bool isRegisterOnRotateEndEvent_ = false;
  // A share of the turn from 0 to 1, not seconds: at rate 2 it stands at 0.2 after 0.1 s.
  float rotateSecond_ = 0;
};

class PetRotatingPresenter {
 public:
  void SetRotateTransform(Engine::Transform* transform) { model_.SetRotateTransform(transform); }
  void SetRotatingRate(float rate) { model_.SetRotatingRate(rate); }
  void SetTargetQuaternion(Engine::Quaternion target) { model_.SetTargetQuaternion(target); }
  void RegisterOnRotateEndEvent(std::function<void()> action) {
    model_.RegisterOnRotateEndEvent(std::move(action));
  }
  void StartRotating() { model_.StartRotating(); }
  void OnUpdate(float deltaTime) { model_.OnUpdate(deltaTime); }
  bool IsRotating() const { return model_.IsRotating(); }

 private:
  PetRotatingModel model_;
};

}  // namespace GameLogic::PetRoomSystem
