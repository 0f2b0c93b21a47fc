/*
 * Remembers a first click in a flag that a timer clears; the owner must pass frame time to
 * OnUpdate, or a first click would never expire.
 */
#pragma once
// Two clicks within a second make a double click.
#include <functional>

#include "framework/timer/time_event.h"

namespace GameLogic::PetRoomSystem {

class DoubleClickDetector {
 public:
  static constexpr float kClickSpan = 1;

  void Click();
  void ResetClickState() { clickOnce_ = false; }
  void RegisterOnDoubleClickEvent(std::function<void()> onDoubleClick) {
    onDoubleClick_ = std::move(onDoubleClick);
  }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  GameFramework::Timer::EventInvoker eventInvoker_;
  // Starts as an empty function, so a double click before registration is harmless. Registering
  // replaces the earlier callback.
  std::function<void()> onDoubleClick_ = [] {};
  bool clickOnce_ = false;
};

}  // namespace GameLogic::PetRoomSystem
