#pragma once
// A room cat's mind: picks its next move when one ends, gives way in collisions and runs it to a dock.
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/mind/mind_settings.h"
#include "petroom/models/pet_behaviour_models.h"

namespace Engine {
class Transform;
}

namespace GameLogic::FacilitySystem {
class MoveBoundary;
}

namespace GameLogic::PetRoomSystem {

class PetIdlePresenter;
class PetRotatingPresenter;
class PetRunningPresenter;
class PetView;
class PetWalkingPresenter;
class RandomActionIDGenerator;
class RandomPositionGenerator;
class ShowNoticePresenter;
class TraceTargetPresenter;

// What a cat's mind is made of.
struct PetPersonalityParts {
  std::shared_ptr<PetWalkingPresenter> walking;
  std::shared_ptr<PetRunningPresenter> running;
  std::shared_ptr<ShowNoticePresenter> showNotice;
  std::shared_ptr<TraceTargetPresenter> traceTarget;
  std::shared_ptr<PetIdlePresenter> idle;
  std::shared_ptr<RandomActionIDGenerator> randomActionId;
  FacilitySystem::MoveBoundary* moveBoundary = nullptr;
  std::shared_ptr<PetPersonalityModel> personalityModel;
  std::shared_ptr<PetMovingSituationModel> movingSituationModel;
  std::shared_ptr<PetRotatingPresenter> rotating;
  ArriveDockPointSetting arriveDockPointSetting;
  std::shared_ptr<RandomPositionGenerator> randomPosition;
};

class PetPersonalityHandler {
 public:
  // How far a cat runs from a facility it bumped into.
  static constexpr float kRunAwayDistance = 0.75f;

  explicit PetPersonalityHandler(PetPersonalityParts parts);
  PetPersonalityHandler(const PetPersonalityHandler&) = delete;
  PetPersonalityHandler& operator=(const PetPersonalityHandler&) = delete;
  const PetPersonalityParts& Parts() const { return parts_; }

  // Wires the moves to the view and sends the cat walking to a random point.
  void SetUp();
  // The action lottery over (running, walking, idling).
  void SetPersonality(const PetPersonality& personality);
  const PetPersonality& GetPersonality() const { return personality_; }
  // After a model swap.
  void SetPetView(PetView* view);
  PetView* GetView() const { return petView_; }
  void SetMoveBoundary(FacilitySystem::MoveBoundary* boundary);
  FacilitySystem::MoveBoundary* GetMoveBoundary() const { return parts_.moveBoundary; }
  void OnUpdate(float deltaTime);

  // Null stops following; with canMoveToDestination the next action is picked at once.
  void TraceTarget(Engine::Transform* target, bool canMoveToDestination);
  bool IsTracingTarget() const;
  // The other's situation (Facility for a facility object) and world position.
  void OnCollisionWithOtherPet(PetMovingSituation petMovingSituation, Engine::Vector3 otherPetPosition);
  void ForceWalk();
  void ForceRun();
  void ForceStop();
  void RunToDockTransform(Engine::Transform* dock);
  void ShowNoticeInFacility();
  void ShowNoticeInRandomWalk();

  PetMovingSituation GetPetMovingSituation() const;
  void SetPetMovingSituation(PetMovingSituation situation);
  // A point of the move box.
  Engine::Vector3 GetPetRandomPosition();

  void StartRotating();
  void SetPetTransform(Engine::Transform* transform);
  void SetTargetQuaternion(Engine::Quaternion target);
  void RegisterOnRotateEndEvent(std::function<void()> action);
  void RegisterOnBlendingDockEndEvent(std::function<void()> action);
  void ReleaseBlendingDockEvent();
  void RegisterOnNoticeEffectHideEvent(std::function<void()> action);
  // Each set situation goes to the callback.
  void RegisterOnSetPetMovingSituation(std::function<void(PetMovingSituation)> action);
  void RegisterOnPetCollisionTriggered(std::function<void()> action);

 private:
  void StopAllMotion_();
  void OnDestinationReached_();
  void WalkToRandomPosition_();
  void RunToRandomPosition_();
  void RunToReversePosition_(Engine::Vector3 otherPosition);
  void WalkToReversePosition_(Engine::Vector3 otherPosition);
  void PointMovesAtView_();

  PetPersonalityParts parts_;
  PetView* petView_ = nullptr;
  PetPersonality personality_;
};

}  // namespace GameLogic::PetRoomSystem
