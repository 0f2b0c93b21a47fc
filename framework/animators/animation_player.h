#pragma once
// Plays a named state of an engine animator and runs an action once the state's length has passed.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/game_object.h"
#include "framework/timer/time_event.h"

namespace Engine {
class Animator;
}

namespace GameFramework::Animators {

class AnimationPlayer {
 public:
  using Inject = Engine::DI::Deps<Timer::EventInvoker>;
  explicit AnimationPlayer(std::shared_ptr<Timer::EventInvoker> eventInvoker);

  // The animator (not owned); a missing one raises a null-reference error.
  void SetAnimator(Engine::Animator* animator);
  void Show();
  void Hide();
  // Starts the state from its beginning on the first layer that has it.
  void PlayAnim(const std::string& name);
  // Shows the object, plays the state and runs onAnimEnd after the length of layer 0's current state.
  void PlayAnim(const std::string& name, const Timer::Action& onAnimEnd);
  void PlayAnimAutoHide(const std::string& name);
  void OnUpdate(float deltaTime);

 private:
  Engine::Animator& RequireAnimator_(const char* method) const;

  std::shared_ptr<Timer::EventInvoker> eventInvoker_;
  Engine::Animator* animator_ = nullptr;
  Engine::ObjectRef animatorObject_;  // tells whether animator_ still exists
};

}  // namespace GameFramework::Animators
