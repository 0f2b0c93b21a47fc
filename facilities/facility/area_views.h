#pragma once
// The scene parts of one room area: its camera view, its touch target, its facility slot's views, and the
// click sound of its objects.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameLogic::PetRoomSystem {
class PetDockTriggerView;
}

namespace GameLogic::FacilitySystem {

class FacilityView;

// The area's own virtual camera, switched on while the area is edited.
class FacilityAreaView : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetFacilityCamera(Engine::GameObject* facilityCamera) { facilityCamera_ = facilityCamera; }
  void SetCameraActive(bool active);
  Engine::GameObject* GetFacilityCamera() const { return facilityCamera_; }

 protected:
  void SetUpHook_() override;

 private:
  Engine::GameObject* facilityCamera_ = nullptr;
};

// The area's touch target: a press on its collider while open runs the registered action.
class FacilityAreaButtonTriggerView : public Engine::Component {
 public:
  // Editor data.
  void SetCollider(Engine::Collider* collider);
  Engine::Collider* GetCollider() const { return collider_; }
  void RegisterOnClickAreaEvent(std::function<void()> action) { onClickAreaEvent_ = std::move(action); }
  // The collider is on only while open, so a closed area takes no ray meant for what stands in it.
  void OpenTrigger();
  void CloseTrigger();
  bool IsTriggerOpen() const { return isTriggerFunctionActive_; }
  // The camera through which the room is touched.
  void SetTouchCamera(Engine::Camera* camera) { touchCamera_ = camera; }
  // The collider was pressed (mouse or touch).
  void OnPress();
  // A touch or click that began this frame, not on the screen's controls, and whose ray through the touch
  // camera first hits the collider is a press.
  void Update() override;

 private:
  Engine::Collider* collider_ = nullptr;
  Engine::Camera* touchCamera_ = nullptr;
  std::function<void()> onClickAreaEvent_ = [] {};
  bool isTriggerFunctionActive_ = false;
};

// One area's facility slot: where its facility stands, the view cats play on, and the area's touch target.
class FacilityStatusSettingView : public GameFramework::SceneObjectViewBase {
 public:
  struct Parts {
    FacilityAreaView* facilityAreaView = nullptr;
    Engine::Transform* facilityPivot = nullptr;
    FacilityView* facilityView = nullptr;
    PetRoomSystem::PetDockTriggerView* petDockTriggerView = nullptr;
    Engine::Transform* facilityBubbleAnchor = nullptr;
    Engine::Animator* facilityPivotAnimator = nullptr;
    FacilityAreaButtonTriggerView* facilityAreaButtonTriggerView = nullptr;
  };
  // Editor data.
  void SetParts(Parts parts) { parts_ = parts; }
  FacilityAreaView* GetFacilityAreaView() const { return parts_.facilityAreaView; }
  Engine::Transform* GetFacilityPivot() const { return parts_.facilityPivot; }
  FacilityView* GetFacilityView() const { return parts_.facilityView; }
  PetRoomSystem::PetDockTriggerView* GetPetDockTriggerView() const { return parts_.petDockTriggerView; }
  Engine::Transform* GetFacilityBubbleAnchor() const { return parts_.facilityBubbleAnchor; }
  Engine::Animator* GetFacilityPivotAnimator() const { return parts_.facilityPivotAnimator; }
  FacilityAreaButtonTriggerView* GetFacilityAreaButtonTriggerView() const {
    return parts_.facilityAreaButtonTriggerView;
  }

 protected:
  // All seven parts are set.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

class IFacilityAreaObjectSoundPlayer {
 public:
  virtual ~IFacilityAreaObjectSoundPlayer() = default;
  // The click of a facility button.
  virtual void PlayClickFacilityButtonSound() = 0;
};

class FacilityAreaObjectSoundPlayer : public IFacilityAreaObjectSoundPlayer {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Audio::GameSoundPlayer>;
  explicit FacilityAreaObjectSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer)
      : soundPlayer_(std::move(soundPlayer)) {}
  void PlayClickFacilityButtonSound() override;

 private:
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
};
ENGINE_DI_FACTORY_DECL(FacilityAreaObjectSoundPlayer)

}  // namespace GameLogic::FacilitySystem
