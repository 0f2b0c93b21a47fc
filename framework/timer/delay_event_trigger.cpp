/*
 * Runs a stored action after a delay by holding a timer on the engine's streams, whose handle lets
 * the wait be cancelled and whose callback reads the action only when it fires.
 */
#include "framework/timer/delay_event_trigger.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"

namespace GameFramework::Timer {

// Only the raw pointer is kept, so the runtime must outlive this object.
DelayEventTrigger::DelayEventTrigger(std::shared_ptr<Engine::Runtime> runtime) : runtime_(runtime.get()) {
  if (!runtime_) throw ArgumentException("DelayEventTrigger: runtime is null");
}

// Pending timers call back into this object; none may outlive it.
DelayEventTrigger::~DelayEventTrigger() { Dispose(); }

void DelayEventTrigger::TriggerPreemptDelayEvent(std::function<void()> action, float duration) {
  // Old waits go first, or they would fire at their own time with the new action.
  Dispose();
  SetDelayDuration(duration);
  SetTriggerEvent(std::move(action));
  Play();
}

void DelayEventTrigger::Play() {
  isWaiting_ = true;
  // Drops finished handles, so repeated Play calls don't pile them up.
  std::erase_if(disposable_, [](const Engine::StreamHandle& s) { return s.IsDisposed(); });
  disposable_.push_back(Engine::Streams::Timer(*runtime_, delayDuration_, [this] {
    isWaiting_ = false;
    // A copy: the action may set a new one.
    auto action = onTriggerAction_;
    if (action) action();
  }));
}

void DelayEventTrigger::Dispose() {
  for (auto& subscription : disposable_) subscription.Dispose();
  disposable_.clear();
}

ENGINE_DI_FACTORY(DelayEventTrigger)

}  // namespace GameFramework::Timer
