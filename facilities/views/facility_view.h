#pragma once
// A placed facility as the cats' docks use it: a recording stand-in that keeps what its callers set and read
// back; and the receiver of the facility's path clips, which drives the docked cats.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "framework/timer/time_event.h"

namespace GameLogic::PetRoomSystem {
class PetAnimatorView;
class PetPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace Engine {
class Transform;
}

namespace GameLogic::FacilitySystem {

class FacilityAnimEvent;
class FacilityTemplateView;

// One row of a facility's cat-count table: how many cats its path animation takes, and the weight.
struct FacilityAmountProbability {
  int pathCatsAmount = 1;
  float pathProbability = 1;
};

class FacilityView : public Engine::Component {
 public:
  void SetFacilityExist(bool exist) { facilityExist_ = exist; }
  bool IsFacilityExist() const { return facilityExist_; }
  // What the facility built on it brings: whether one stands there, its template, event receiver and docks.
  void SetFacilityIsActive(bool active) { facilityExist_ = active; }
  void SetFacilityTemplateView(FacilityTemplateView* templateView) { templateView_ = templateView; }
  FacilityTemplateView* GetFacilityTemplateView() const { return templateView_; }
  void SetFacilityAnimView(FacilityAnimEvent* animEvent) { animEvent_ = animEvent; }
  FacilityAnimEvent* GetFacilityAnimView() const { return animEvent_; }
  void SetDockTransform(std::vector<Engine::Transform*> docks) { docks_ = std::move(docks); }
  const std::vector<Engine::Transform*>& GetDockTransforms() const { return docks_; }
  void SetDockProbabilities(std::vector<FacilityAmountProbability> probabilities) {
    probabilities_ = std::move(probabilities);
  }
  const std::vector<FacilityAmountProbability>& GetDockProbabilities() const { return probabilities_; }
  // Records "OnMultiPetEnter(<group size>)" and keeps the group.
  void OnMultiPetEnter(const std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>>& petPresenters);
  void OnPetRelease() { calls_.push_back("OnPetRelease"); }
  const std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>>& GetPlayingPetPresenters() const {
    return playing_;
  }
  const std::vector<std::string>& Calls() const { return calls_; }
  // The mark shown in the area while the facility mode highlights it.
  void SetAreaMarkActive(bool active) { areaMarkActive_ = active; }
  bool IsAreaMarkActive() const { return areaMarkActive_; }

 private:
  bool areaMarkActive_ = false;
  bool facilityExist_ = true;
  FacilityTemplateView* templateView_ = nullptr;
  FacilityAnimEvent* animEvent_ = nullptr;
  std::vector<Engine::Transform*> docks_;
  std::vector<FacilityAmountProbability> probabilities_;
  std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>> playing_;
  std::vector<std::string> calls_;
};

// The receiver of a facility's path clips: the events make the docked cats play states, fire triggers and
// play facility actions, and announce the end of the play.
class FacilityAnimEvent : public Engine::Component, public Engine::IAnimationEventReceiver {
 public:
  static constexpr int kPetAmount = 5;
  // Adds to the actions run at the end of the play.
  void RegisterOnAnimEndEvent(std::function<void()> onAnimEnd) { onAnimEnd_.push_back(std::move(onAnimEnd)); }
  // Null: no cat at that index.
  void SetCurrentPetView(int index, PetRoomSystem::PetAnimatorView* petView);
  PetRoomSystem::PetAnimatorView* GetCurrentPetView(int index) const;

  // The clips' events.
  void PlayPet0Anim(const std::string& state) { PlayPetAnim_(0, state); }
  void TriggerPet0Anim(const std::string& trigger) { TriggerPetAnim_(0, trigger); }
  void BlendingPet0Anim(const std::string& action) { BlendingPetAnim_(0, action); }
  void PlayPet1Anim(const std::string& state);
  void TriggerPet1Anim(const std::string& trigger);
  void BlendingPet1Anim(const std::string& action);
  void PlayPetAnimByIndex(int index, const std::string& state) { PlayPetAnim_(index, state); }
  void TriggerPetAnimByIndex(int index, const std::string& trigger) { TriggerPetAnim_(index, trigger); }
  void PlayAllPetAnim(const std::string& state);
  void TriggerAllPetAnim(const std::string& trigger);
  // The play's last frame.
  void OnAnimEnd();
  bool ReceiveAnimationEvent(const Engine::AnimationEvent& event) override;

 protected:
  // The delayed resets run on the frame time while the object is active.
  void Update() override;

 private:
  void PlayPetAnim_(int index, const std::string& state);
  void TriggerPetAnim_(int index, const std::string& trigger);
  void BlendingPetAnim_(int index, const std::string& action);
  // Cat 1 is asked for: without one, a console line says the clip names more cats than play.
  bool HasSecondPet_();

  std::vector<std::function<void()>> onAnimEnd_;
  std::array<PetRoomSystem::PetAnimatorView*, kPetAmount> currentPetViews_{};
  GameFramework::Timer::EventInvoker eventInvoker_;
  float resetActionDelayTime_ = 0.3f;
};

}  // namespace GameLogic::FacilitySystem
