#pragma once
// A placed facility as the cats' docks use it: a recording stand-in that keeps what its callers set and read
// back, and the animation event receiver that the facility's path animation drives the docked cats through.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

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

// The facility template's animation events: the end of the path animation, and the cats it drives.
class FacilityAnimEvent : public Engine::Component {
 public:
  // Adds to the actions run at the end of the animation.
  void RegisterOnAnimEndEvent(std::function<void()> onAnimEnd) { onAnimEnd_.push_back(std::move(onAnimEnd)); }
  // Null: the animation drives no cat at that index.
  void SetCurrentPetView(int index, PetRoomSystem::PetAnimatorView* petView) { petViews_[index] = petView; }
  PetRoomSystem::PetAnimatorView* GetCurrentPetView(int index) const;
  // The animation's last frame.
  void EndAnimation();

 private:
  std::vector<std::function<void()>> onAnimEnd_;
  std::map<int, PetRoomSystem::PetAnimatorView*> petViews_;
};

}  // namespace GameLogic::FacilitySystem
