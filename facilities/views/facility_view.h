#pragma once
// A placed facility that one to five cats play on: it sends the entering cats to its dock points, starts
// the path animation drawn for that many cats once every dock is reached, and lets the cats go when the
// animation ends. The room's passages and run-to spots are the same view; a passage hands its cats to
// another area. Also the receiver of the facility's path clips, which drives the docked cats.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/named_invoker.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"

namespace GameLogic::PetRoomSystem {
class PetAnimatorView;
class PetDockTriggerView;
class PetInteractiveHandler;
class PetPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace GameLogic::FacilitySystem {

class FacilityAnimEvent;
class FacilityTemplateView;

// One row of a facility's cat-count table: how many cats its path animation takes, and the weight.
struct FacilityAmountProbability {
  int pathCatsAmount = 1;
  float pathProbability = 1;
};

class FacilityView : public GameFramework::SceneObjectViewBase {
 public:
  static constexpr int kMaximumPetAmount = 5;
  // How long "ActionID" selects the drawn path before it is set back, so the path plays once.
  static constexpr float kActionIdHoldSeconds = 0.5f;

  struct Parts {
    // Element 0 is the trigger every dock uses.
    std::vector<PetRoomSystem::PetDockTriggerView*> petDockTriggerViews;
    Engine::GameObject* areaMarkObject = nullptr;
    // A passage: the cats belong to `otherAreaId` after playing.
    bool runToOtherArea = false;
    int otherAreaId = 0;
  };

  FacilityView();
  ~FacilityView() override;
  // Editor data, given once when the view is made: the mark is hidden, a passage's triggers are closed
  // (it reports a facility at once), the five docks are made on trigger 0 and that trigger is shown.
  void SetParts(Parts parts);

  // Set up at once when connected; connecting releases no cat.
  void SetFacilityTemplateView(FacilityTemplateView* templateView);
  void ClearFacilityTemplateView() { facilityTemplateView_ = nullptr; }
  FacilityTemplateView* GetFacilityTemplateView() const { return facilityTemplateView_; }
  // Dock i goes to dock point i; the points' count is the number of cats a play waits for.
  void SetDockTransform(std::vector<Engine::Transform*> docks);
  const std::vector<Engine::Transform*>& GetDockTransforms() const { return docks_; }
  // Every dock listens for the end of the template's plays.
  void SetFacilityAnimView(FacilityAnimEvent* animEvent);
  FacilityAnimEvent* GetFacilityAnimView() const { return animEvent_; }
  void SetFacilityIsActive(bool active) { isFacilityExist_ = active; }
  virtual bool IsFacilityExist() const { return isFacilityExist_; }
  void OpenTrigger();
  // The connected template's cat-count table; empty without one.
  virtual const std::vector<FacilityAmountProbability>& GetDockProbabilities() const;
  // The cats, entering one first, run to the docks; a dock without a cat counts as arrived.
  virtual void OnMultiPetEnter(
      const std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>>& petPresenters);
  // Every cat is let go and the path animator starts over.
  virtual void OnPetRelease();
  // The cat of each of the five docks in order; null where a dock has none.
  virtual std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>> GetPlayingPetPresenters() const;
  // The mark shown in the area while the facility mode highlights it.
  void SetAreaMarkActive(bool active);
  int GetEnterPetAmount() const { return enterPetAmount_; }
  int GetTotalPetCount() const { return totalPetCount_; }

 protected:
  // Every trigger and the mark are set.
  void SetUpHook_() override;
  void Update() override;
  // A view switched off keeps "ActionID" until its next release.
  void OnDisable() override { invoker_.CancelInvoke(kResetActionId_); }

 private:
  static constexpr const char* kResetActionId_ = "ResetActionId";
  void OnPetStandBy_();
  void ResetActionId_();
  void OnDockReleased_(int index);
  void OnSwitchPetArea_(const std::shared_ptr<PetRoomSystem::PetPresenter>& pet);
  bool IsDockUsed_(int index) const { return index < totalPetCount_; }

  Parts parts_;
  int totalPetCount_ = 0;
  std::array<std::unique_ptr<PetRoomSystem::PetInteractiveHandler>, kMaximumPetAmount> petInteractiveHandler_;
  int enterPetAmount_ = 0;
  FacilityTemplateView* facilityTemplateView_ = nullptr;
  FacilityAnimEvent* animEvent_ = nullptr;
  std::vector<Engine::Transform*> docks_;
  bool isFacilityExist_ = false;
  Engine::NamedInvoker invoker_;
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
