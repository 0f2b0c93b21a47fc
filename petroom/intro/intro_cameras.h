#pragma once
// The room's show cameras: the tutorial's intro ride (a dolly ride, then the intro cat's timeline), the
// roaming camera that glides its look target from cat to cat, and a ride along up to four dolly paths.
#include <array>
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/named_invoker.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/timers.h"

namespace Engine {
class Animator;
class DollyPath;
class TimelinePlayer;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

class CompositePetViewContainer;

// The intro cat's timeline; its end puts the cat back to "Idle".
class IntroCatAnim : public Engine::Component {
 public:
  void SetParts(Engine::TimelinePlayer* timeline, Engine::Animator* catAnimator) {
    timeline_ = timeline;
    catAnimator_ = catAnimator;
  }
  void Play();
  void RegisterOnTimelineEndEvent(std::function<void()> onTimelineEnd) {
    onTimelineEnd_ = std::move(onTimelineEnd);
  }

 protected:
  void Update() override;

 private:
  Engine::TimelinePlayer* timeline_ = nullptr;
  Engine::Animator* catAnimator_ = nullptr;
  std::function<void()> onTimelineEnd_ = [] {};
  bool finished_ = false;
};

class IntroVirtualCamera : public GameFramework::SceneObjectViewBase {
 public:
  static constexpr float kSpeed = 0.1f;

  void SetParts(Engine::VirtualCamera* camera, Engine::Transform* lookTarget, IntroCatAnim* introCatAnim) {
    camera_ = camera;
    lookTarget_ = lookTarget;
    introCatAnim_ = introCatAnim;
  }
  void RegisterOnPathFinishedEvent(std::function<void()> onPathFinished) {
    onPathFinished_ = std::move(onPathFinished);
  }
  void RegisterOnIntroAnimEndEvent(std::function<void()> onIntroAnimEnd);
  Engine::Vector3 GetLookTargetPosition() const;
  Engine::Vector3 GetCameraPosition() const;
  // One frame of the ride.
  void Ride(float deltaTime);

 protected:
  void SetUpHook_() override;
  void Update() override;

 private:
  Engine::VirtualCamera* camera_ = nullptr;
  Engine::Transform* lookTarget_ = nullptr;
  IntroCatAnim* introCatAnim_ = nullptr;
  std::function<void()> onPathFinished_ = [] {};
  bool finished_ = false;
};

class RoundaboutCamera : public GameFramework::SceneObjectViewBase {
 public:
  static constexpr float kSpeed = 0.1f;
  static constexpr int kLastSlot = 8;

  void SetParts(Engine::VirtualCamera* camera, Engine::Transform* lookTarget) {
    camera_ = camera;
    lookTarget_ = lookTarget;
  }
  void SetTarget(Engine::Transform* target);
  // 0, 1, ... 8, then 0 again; with fewer room slots it wraps within them.
  void SwitchToNextPet_();
  int Index() const { return index_; }
  // One frame: the ride, the space key, the look target's glide.
  void Roam(float deltaTime, bool spacePressed);

 protected:
  void SetUpHook_() override {}
  void Update() override;

 private:
  Engine::VirtualCamera* camera_ = nullptr;
  Engine::Transform* lookTarget_ = nullptr;
  GameFramework::Timer::SimpleTimer timer_;
  int index_ = 0;
  float lerpSpeed_ = 1;

 public:
  std::shared_ptr<CompositePetViewContainer> compositePetViewContainer_;
  // Declared after the member it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&RoundaboutCamera::compositePetViewContainer_>>;
};

// Rides its virtual camera along its paths one after another, resting at the end of the fourth.
class IntroCamera : public Engine::Component {
 public:
  static constexpr float kSpeed = 0.1f;
  static constexpr float kSwitchDelay = 0.5f;

  void SetParts(Engine::VirtualCamera* camera, std::array<Engine::DollyPath*, 4> paths);
  int CurrentDollyIndex() const { return currentDollyIndex_; }
  void Ride(float deltaTime);

 protected:
  void Start() override;
  void Update() override;

 private:
  void SwitchToNextPath_();

  Engine::VirtualCamera* camera_ = nullptr;
  std::array<Engine::DollyPath*, 4> paths_{};
  int currentDollyIndex_ = 0;
  bool switching_ = false;
  Engine::NamedInvoker invoker_;
};

// "IntroVirtualCamera" and "RoundaboutCamera": each a virtual camera on a dolly path with a look target.
Engine::ObjectTemplate IntroVirtualCameraTemplate();
Engine::ObjectTemplate RoundaboutCameraTemplate();

}  // namespace GameLogic::PetRoomSystem
