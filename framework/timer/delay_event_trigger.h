#pragma once
// One pending delayed action on the engine's frame timer; a pre-empting request replaces it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/tween/stream.h"

namespace Engine {
class Runtime;
}

namespace GameFramework::Timer {

class DelayEventTrigger {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit DelayEventTrigger(std::shared_ptr<Engine::Runtime> runtime);
  explicit DelayEventTrigger(Engine::Runtime& runtime) : runtime_(&runtime) {}
  ~DelayEventTrigger();
  DelayEventTrigger(const DelayEventTrigger&) = delete;
  DelayEventTrigger& operator=(const DelayEventTrigger&) = delete;

  // Cancels what is pending, then waits the duration (scaled time) and runs the action.
  void TriggerPreemptDelayEvent(std::function<void()> action, float duration);
  // Starts a wait of the set duration for the set action (a second Play adds a second wait).
  void Play();
  // Cancels every pending wait; the waiting flag stays as it is.
  void Dispose();
  bool IsWaiting() const { return isWaiting_; }
  void SetTriggerEvent(std::function<void()> action) { onTriggerAction_ = std::move(action); }
  void SetDelayDuration(float duration) { delayDuration_ = duration; }

 private:
  Engine::Runtime* runtime_;
  float delayDuration_ = 0.0f;
  std::function<void()> onTriggerAction_ = [] {};
  std::vector<Engine::StreamHandle> disposable_;
  bool isWaiting_ = false;
};
ENGINE_DI_FACTORY_DECL(DelayEventTrigger)

}  // namespace GameFramework::Timer
