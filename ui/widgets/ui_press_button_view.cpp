/*
 * Fires on pointer down, then turns the time fed to OnUpdate into repeats until pointer up or exit
 * clears the hold.
 */
#include "ui/widgets/ui_press_button_view.h"

namespace GameUI {

void UIPressButtonView::SetUpHook_() { EndHold_(); }

void UIPressButtonView::OnPointerDown(const Engine::UI::PointerEventData&) {
  Trigger_();
  dressDuration_ = 0.0f;
  isDressing_ = true;
}

void UIPressButtonView::OnPointerUp(const Engine::UI::PointerEventData&) { EndHold_(); }
void UIPressButtonView::OnPointerExit(const Engine::UI::PointerEventData&) { EndHold_(); }

void UIPressButtonView::OnUpdate(float dt) {
  if (isDressing_) dressDuration_ += dt;
  if (dressDuration_ >= settings_.startActiveDuration) {
    isActive_ = true;
  } else if (!isActive_) {
    return;
  }
  betweenTriggerDuration_ += dt;
  if (betweenTriggerDuration_ >= settings_.continueTriggerFrequency) {
    // Time beyond the interval is dropped, so an update fires at most one repeat: with the default
    // settings, 0.25 s frames give one per frame from the fourth on, not two or three.
    betweenTriggerDuration_ = 0.0f;
    Trigger_();
  }
}

void UIPressButtonView::Trigger_() {
  if (!isActionDisabled_) onTriggerEvent_.Invoke();
}

void UIPressButtonView::EndHold_() {
  isDressing_ = false;
  isActive_ = false;
  dressDuration_ = 0.0f;
  betweenTriggerDuration_ = 0.0f;
}

}  // namespace GameUI
