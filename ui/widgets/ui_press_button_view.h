#pragma once
// A button that triggers once on press and then repeatedly while held.
#include <functional>

#include "engine/core/subscription.h"
#include "engine/ui/pointer_events.h"
#include "framework/bases/views.h"

namespace GameUI {

// Editor-set timings, in seconds.
struct UIPressButtonSettings {
  float startActiveDuration = 1.0f;       // hold this long before repeats begin
  float continueTriggerFrequency = 0.1f;  // between repeats
};

class UIPressButtonView : public GameFramework::ScreenViewBase,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IPointerUpHandler,
                          public Engine::UI::IPointerExitHandler {
 public:
  void SetSettings(UIPressButtonSettings settings) { settings_ = settings; }
  Engine::Subscription RegisterOnTriggerEvent(std::function<void()> action) {
    return onTriggerEvent_.Register(std::move(action));
  }
  // Back to doing nothing.
  void UnRegisterOnTriggerEvent() { onTriggerEvent_.Register({}).Reset(); }
  void DisableAction() { isActionDisabled_ = true; }
  void EnableAction() { isActionDisabled_ = false; }
  // The owner passes the frame time in every frame.
  void OnUpdate(float dt);

  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;
  void OnPointerExit(const Engine::UI::PointerEventData& data) override;

 protected:
  void SetUpHook_() override;

 private:
  void Trigger_();
  void EndHold_();

  UIPressButtonSettings settings_;
  Engine::SingleListener<> onTriggerEvent_;
  bool isActionDisabled_ = false;
  float dressDuration_ = 0.0f;
  float betweenTriggerDuration_ = 0.0f;
  bool isDressing_ = false;
  bool isActive_ = false;
};

}  // namespace GameUI
