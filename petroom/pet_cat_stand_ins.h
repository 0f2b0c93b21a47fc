/*
 * Lets a room cat run its calls against simple objects that log them, hold callbacks and return
 * stored values. The touching presenter and the personality handler write their calls to a log
 * inherited from a common base, and the two collider views raise their events when told to.
 * Callbacks start as empty lambdas, so an event raised before registration does nothing, and
 * registering again replaces the earlier callback. Transforms, views and colliders are plain
 * pointers that these classes do not own.
 */
#pragma once
// The cats' mind, touching and dock physics as a room cat uses them, until those features land: each
// stand-in records its calls and keeps the little state its callers read back. Cats stand still.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/audio/audio_clips.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_behaviour_models.h"
#include "petroom/touching/touch_ray_cast.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::FacilitySystem {
class MoveBoundary;
}

namespace GameLogic::PetRoomSystem {

class FaceTarget;
class PetAnimatorView;
class PetIdlePresenter;
class PetRotatingPresenter;
class PetRunningPresenter;
class PetView;
class PetWalkingPresenter;
class RandomActionIDGenerator;
// A forward declaration is enough for a shared_ptr member; the source file includes the full type
// because it calls the generator.
class RandomPositionGenerator;
class ShowNoticePresenter;
class TraceTargetPresenter;

// How fast a touched cat turns to the camera.
struct TouchingRotateSpeed {
  float rotateSpeed = 2;
};

// How close to its dock a cat counts as arrived.
struct ArriveDockPointSetting {
  float arriveDistance = 0.05f;
};

// Calls in order, "Name" or "Name(argument)".
class StandInCalls {
 public:
  // A reference to the live list: later calls extend it and ClearCalls empties it, so copy it to
  // compare before and after.
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 protected:
  // Protected, so that only the recording classes themselves can add to the log.
  void Record_(std::string call) { calls_.push_back(std::move(call)); }

 private:
  std::vector<std::string> calls_;
};

// The cat's body in the room's physics: collisions with other cats.
class PetPhysicsView : public Engine::Component, public StandInCalls {
 public:
  // Only stored. It does not filter collisions: CollideWithOtherPet runs the callback in any
  // situation.
  void SetPetMovingSituation(PetMovingSituation situation) { situation_ = situation; }
  PetMovingSituation GetPetMovingSituation() const { return situation_; }
  void RegisterOnCollisionWithOtherPetEvent(std::function<void()> action) {
    onCollision_ = std::move(action);
  }
  // Raises the collision by hand, since no physics event is connected here.
  void CollideWithOtherPet() { onCollision_(); }

 private:
  PetMovingSituation situation_ = PetMovingSituation::RandomMoving;
  // Registering an empty std::function would replace this harmless default and make the next
  // collision throw.
  std::function<void()> onCollision_ = [] {};
};

// The collider a player's touch hits.
class PetTouchColliderView : public Engine::Component {
 public:
  // May be null, in which case OpenCollider and CloseCollider do nothing.
  void SetCollider(Engine::Collider* collider) { collider_ = collider; }
  Engine::Collider* GetCollider() const { return collider_; }
  void RegisterOnPlayerTouchPetEvent(std::function<void()> action) { onTouch_ = std::move(action); }
  void OpenCollider();
  void CloseCollider();
  // Runs the callback without looking at the collider, so a touch gets through even after
  // CloseCollider.
  void TouchPet() { onTouch_(); }

 private:
  Engine::Collider* collider_ = nullptr;
  std::function<void()> onTouch_ = [] {};
};

// A cat's reactions to the player's touch.
class PetTouchingPresenter : public StandInCalls {
 public:
  // The speed is copied and the sound list is taken over, so later changes by the caller do not
  // show here.
  PetTouchingPresenter(TouchingRotateSpeed rotateSpeed, std::vector<GameFramework::Audio::SoundClip> sounds,
                       std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer)
      : rotateSpeed_(rotateSpeed), sounds_(std::move(sounds)), soundPlayer_(std::move(soundPlayer)) {}
  bool IsTouchAnimationRunning() const { return touchAnimationRunning_; }
  // The one way the flag changes; neither ResetTouch nor PlayerTouchPet alters it.
  void SetTouchAnimationRunning(bool running) { touchAnimationRunning_ = running; }
  void ResetTouch();
  // A running total that ResetTouch leaves alone: two updates of 0.5 s give a TouchTime of 1.
  void AddTime(float deltaTime) { touchTime_ += deltaTime; }
  // Leaves a record only; the go-away and run-away callbacks run through GoAway and RunAway.
  void PlayerTouchPet() { Record_("PlayerTouchPet"); }
  void RegisterOnGoAwayEvent(std::function<void()> action) { onGoAway_ = std::move(action); }
  void RegisterOnRunAwayEvent(std::function<void()> action) { onRunAway_ = std::move(action); }
  // Runs the callback without a record, so it does not show up in Calls.
  void GoAway() { onGoAway_(); }
  void RunAway() { onRunAway_(); }
  void SetFaceTarget(FaceTarget* faceTarget) { faceTarget_ = faceTarget; }
  void SetAnimatorView(PetAnimatorView* view) { animatorView_ = view; }
  FaceTarget* GetFaceTarget() const { return faceTarget_; }
  PetAnimatorView* GetAnimatorView() const { return animatorView_; }
  float TouchTime() const { return touchTime_; }
  const std::vector<GameFramework::Audio::SoundClip>& Sounds() const { return sounds_; }
  float RotateSpeed() const { return rotateSpeed_.rotateSpeed; }

 private:
  TouchingRotateSpeed rotateSpeed_;
  std::vector<GameFramework::Audio::SoundClip> sounds_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
  FaceTarget* faceTarget_ = nullptr;
  // Null until set; ResetTouch checks for that.
  PetAnimatorView* animatorView_ = nullptr;
  bool touchAnimationRunning_ = false;
  float touchTime_ = 0;
  std::function<void()> onGoAway_ = [] {};
  std::function<void()> onRunAway_ = [] {};
};

// What a cat's mind is made of.
struct PetPersonalityParts {
  // The handler keeps this part without calling it; callers reach it through Parts.
  std::shared_ptr<PetWalkingPresenter> walking;
  std::shared_ptr<PetRunningPresenter> running;
  std::shared_ptr<ShowNoticePresenter> showNotice;
  std::shared_ptr<TraceTargetPresenter> traceTarget;
  std::shared_ptr<PetIdlePresenter> idle;
  std::shared_ptr<RandomActionIDGenerator> randomActionId;
  // Not owned. The handler replaces it in SetMoveBoundary, so Parts shows the current box, not the
  // first one.
  FacilitySystem::MoveBoundary* moveBoundary = nullptr;
  // Must be set before a docking callback is registered or released, as the handler uses it
  // unchecked.
  std::shared_ptr<PetPersonalityModel> personalityModel;
  // Must not be null: the handler's constructor already registers a callback on it.
  std::shared_ptr<PetMovingSituationModel> movingSituationModel;
  std::shared_ptr<PetRotatingPresenter> rotating;
  ArriveDockPointSetting arriveDockPointSetting;
  // May be null as long as GetRandomPosition is not called.
  std::shared_ptr<RandomPositionGenerator> randomPosition;
};

// A cat's choice of its next action and its moves.
class PetPersonalityHandler : public StandInCalls {
 public:
  // Hooks the situation callback up to the model and sets the random range from the given box, so
  // the parts must be filled in beforehand.
  explicit PetPersonalityHandler(PetPersonalityParts parts);
  const PetPersonalityParts& Parts() const { return parts_; }

  void SetView(PetView* view);
  PetView* GetView() const { return view_; }
  void SetUp() { Record_("SetUp"); }
  // Adds up time and moves nothing: the walking, running and idle parts get no update from here.
  void OnUpdate(float deltaTime) { updateTime_ += deltaTime; }
  void SetPersonality(const PetPersonality& personality);
  const PetPersonality& GetPersonality() const { return personality_; }
  void SetMoveBoundary(FacilitySystem::MoveBoundary* boundary);
  FacilitySystem::MoveBoundary* GetMoveBoundary() const { return parts_.moveBoundary; }
  // A point of the move box.
  Engine::Vector3 GetRandomPosition();
  // Each new situation goes to the callback.
  void RegisterOnSetPetMovingSituation(std::function<void(PetMovingSituation)> action);
  // Not recorded, unlike the forced moves; a caller reads the result back with
  // GetPetMovingSituation.
  void SetPetMovingSituation(PetMovingSituation situation);
  PetMovingSituation GetPetMovingSituation() const;
  void OnCollisionWithOtherPet() { Record_("OnCollisionWithOtherPet"); }
  // Leaves the moving situation as it is, as ForceRun and ForceStop do; each adds just its name to
  // the log.
  void ForceWalk() { Record_("ForceWalk"); }
  void ForceRun() { Record_("ForceRun"); }
  void ForceStop() { Record_("ForceStop"); }
  void TraceTarget(Engine::Transform* target);
  // The next action may be picked at once.
  void ReadyForNextAction() { Record_("ReadyForNextAction"); }
  // The log tells a dock from null but not one dock from another, and the pointer is not kept.
  void RunToDockTransform(Engine::Transform* dock) {
    Record_(dock ? "RunToDockTransform" : "RunToDockTransform(null)");
  }
  // Does not start the rotating part, so that part's IsRotating does not change.
  void StartRotating() { Record_("StartRotating"); }
  void SetPetTransform(Engine::Transform* /*transform*/) { Record_("SetPetTransform"); }
  // The value is dropped; only the fact of the call can be read back.
  void SetTargetQuaternion(Engine::Quaternion /*target*/) { Record_("SetTargetQuaternion"); }
  void RegisterOnRotateEndEvent(std::function<void()> action) { onRotateEnd_ = std::move(action); }
  void RegisterOnBlendingDockEndEvent(std::function<void()> action);
  void ReleaseBlendingDockEvent();
  void RegisterOnNoticeEffectHideEvent(std::function<void()> action) { onNoticeHide_ = std::move(action); }
  void RegisterOnPetCollisionTriggered(std::function<void()> action);
  float UpdateTime() const { return updateTime_; }

 private:
  PetPersonalityParts parts_;
  // Null until SetView, and not owned.
  PetView* view_ = nullptr;
  PetPersonality personality_;
  float updateTime_ = 0;
  // Reached through the model's callback from the constructor. A situation set before registration
  // goes to this empty default and is not sent again later.
  std::function<void(PetMovingSituation)> onSetSituation_ = [](PetMovingSituation) {};
  std::function<void()> onRotateEnd_ = [] {};
  std::function<void()> onNoticeHide_ = [] {};
};

}  // namespace GameLogic::PetRoomSystem
