#pragma once
// A cat's notice mark: shown with its particles and the head turned, hidden after the particles' length.
#include <functional>
#include <memory>

#include "framework/timer/time_event.h"

namespace GameLogic::PetRoomSystem {

class PetView;
class PetRunningPresenter;
class PetWalkingPresenter;

class ShowNoticePresenter {
 public:
  void SetView(PetView* petView) { petView_ = petView; }
  void SetRunningPresenter(std::shared_ptr<PetRunningPresenter> presenter) {
    runningPresenter_ = std::move(presenter);
  }
  void SetWalkingPresenter(std::shared_ptr<PetWalkingPresenter> presenter) {
    walkingPresenter_ = std::move(presenter);
  }
  // A cat without notice particles hides its mark on the next update.
  void ShowNotice();
  void StopInPlace();
  void RegisterOnNoticeEffectHideEvent(std::function<void()> action) { onNoticeHide_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void HideNotice_();
  GameFramework::Timer::EventInvoker eventInvoker_;
  PetView* petView_ = nullptr;
  std::shared_ptr<PetRunningPresenter> runningPresenter_;
  std::shared_ptr<PetWalkingPresenter> walkingPresenter_;
  std::function<void()> onNoticeHide_ = [] {};
};

}  // namespace GameLogic::PetRoomSystem
