#pragma once
// The apparel room's stage: its camera, the stage cat (one model per rarity, only the selected cat's shown),
// the outfit page's cat, the finger turning both share and the stage cat's two idle loops.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_rarity.h"

namespace Engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace GameUI {
class GameCamera;
}  // namespace GameUI

namespace GameLogic::ApparelSystem {

class PetCustomize;

class ApparelPetCamera : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(GameUI::GameCamera* demonstrationCamera) { demonstrationCamera_ = demonstrationCamera; }
  void SetUpApparelCamera();
  void SetPetCameraActive(bool active);
  GameUI::GameCamera* GetApparelCamera() const { return demonstrationCamera_; }

 protected:
  void SetUpHook_() override {}

 private:
  GameUI::GameCamera* demonstrationCamera_ = nullptr;
};
Engine::ObjectTemplate ApparelPetCameraTemplate();

// Turns a model with a finger or the mouse: a drag that starts on the model (a ray hit on tag "Pet")
// turns it about its up axis, one degree per pixel, after a short delay from enabling.
class RotatePetTriggerObject : public Engine::Component {
 public:
  static constexpr const char* kPetTag = "Pet";
  static constexpr float kRayLength = 10.0f;

  void SetParts(Engine::Transform* rotateApparelPet) { rotateApparelPet_ = rotateApparelPet; }
  void SetUp();
  void SetCamera(Engine::Camera* camera) { rotateApparelPetCamera_ = camera; }
  void EnableRotate();
  void DisableRotate();
  void OnUpdate(float deltaTime);
  void CheckHitPet(const std::string& petTag);
  void MouseDownEvent();
  bool IsPlayerEnableRotatePet() const { return isPlayerEnableRotatePet_; }
  bool IsRaycastHitTarget() const { return isRaycastHitTarget_; }

 private:
  void MouseUpEvent_();
  void Rotate_();

  GameFramework::Timer::EventInvoker eventInvoker_;
  Engine::Transform* rotateApparelPet_ = nullptr;
  Engine::Camera* rotateApparelPetCamera_ = nullptr;
  Engine::Vector3 originRotation_;
  Engine::Vector3 mouseDownPosition_;
  Engine::Vector3 mouseDownRotation_;
  bool isPlayerEnableRotatePet_ = false;
  bool isRaycastHitTarget_ = false;
  const float delayOpenRotateTime_ = 0.2f;
};

class ApparelRoomPetAnimator : public Engine::Component {
 public:
  static constexpr const char* kCycleStart = "CycleStart";
  static constexpr const char* kSitDown = "SitDown";

  void SetParts(Engine::Animator* apparelCatAnimator) { apparelCatAnimator_ = apparelCatAnimator; }
  void PlayCycleAnimation();
  void PlaySitDownAnimation();

 private:
  void Play_(const char* trigger);

  Engine::Animator* apparelCatAnimator_ = nullptr;
};

// One model per rarity, each with its dress-up component and turning component (and, on the stage, its
// animator component), gathered at set-up.
class RarityPetsView : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(std::vector<Engine::GameObject*> rarityCats) { rarityCats_ = std::move(rarityCats); }
  void CloseAllPet();
  void OpenCurrentUsingPet(PetRoomSystem::PetRarity rarity);
  PetCustomize* GetCurrentCustomize(PetRoomSystem::PetRarity rarity) const;
  void SetPetTexture(PetRoomSystem::PetRarity rarity, const PetRoomSystem::PetTexture& texture);
  void SetFaceTexture(PetRoomSystem::PetRarity rarity, const PetRoomSystem::PetTexture& texture);
  void EnableRotate(PetRoomSystem::PetRarity rarity);
  void DisableRotate(PetRoomSystem::PetRarity rarity);
  void OnUpdate(float deltaTime);

 protected:
  void SetUpHook_() override;
  std::size_t Index_(PetRoomSystem::PetRarity rarity) const;
  // The stage's models carry an animator component too.
  virtual bool HasAnimators_() const = 0;
  std::vector<ApparelRoomPetAnimator*> apparelRoomPetAnimators_;

 private:
  std::shared_ptr<ApparelPetCamera> apparelPetCamera_;  // filled by the container
  std::vector<Engine::GameObject*> rarityCats_;
  std::vector<PetCustomize*> petCustomizes_;
  std::vector<RotatePetTriggerObject*> rotatePetTriggerObjects_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&RarityPetsView::apparelPetCamera_>>;
};

class ApparelRoomPetView : public RarityPetsView {
 public:
  void PlaySitDownAnimation(PetRoomSystem::PetRarity rarity);
  void PlayCycleAnimation(PetRoomSystem::PetRarity rarity);

 protected:
  bool HasAnimators_() const override { return true; }
};
Engine::ObjectTemplate ApparelRoomPetViewTemplate();

class OutfitPetView : public RarityPetsView {
 protected:
  bool HasAnimators_() const override { return false; }
};
Engine::ObjectTemplate OutfitPetViewTemplate();

// Every operation without a rarity acts on the model of the rarity in use (Star1 until one is chosen).
template <class View>
class RarityPetsPresenter {
 public:
  using Inject = Engine::DI::Deps<View>;
  explicit RarityPetsPresenter(std::shared_ptr<View> view) : view_(std::move(view)) {}
  virtual ~RarityPetsPresenter() = default;
  void SetUp() { view_->SetUp(); }
  void SetUsingCustomize(PetRoomSystem::PetRarity petRarity) {
    currentUsingPet_ = petRarity;
    view_->CloseAllPet();
    view_->OpenCurrentUsingPet(petRarity);
  }
  void OpenPet() { view_->OpenCurrentUsingPet(currentUsingPet_); }
  void ClosePet() { view_->CloseAllPet(); }
  PetCustomize* GetCurrentCustomize() const { return view_->GetCurrentCustomize(currentUsingPet_); }
  void SetPetTexture(const PetRoomSystem::PetTexture& texture) {
    view_->SetPetTexture(currentUsingPet_, texture);
  }
  void SetFaceTexture(const PetRoomSystem::PetTexture& texture) {
    view_->SetFaceTexture(currentUsingPet_, texture);
  }
  void EnableRotate() { view_->EnableRotate(currentUsingPet_); }
  void DisableRotate() { view_->DisableRotate(currentUsingPet_); }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }
  PetRoomSystem::PetRarity GetCurrentUsingPet() const { return currentUsingPet_; }

 protected:
  std::shared_ptr<View> view_;

 private:
  PetRoomSystem::PetRarity currentUsingPet_ = PetRoomSystem::PetRarity::Star1;
};

class ApparelRoomPetPresenter : public RarityPetsPresenter<ApparelRoomPetView> {
 public:
  using RarityPetsPresenter::RarityPetsPresenter;
  void PlaySitDownAnimation() { view_->PlaySitDownAnimation(GetCurrentUsingPet()); }
  void PlayCycleAnimation() { view_->PlayCycleAnimation(GetCurrentUsingPet()); }
};
ENGINE_DI_FACTORY_DECL(ApparelRoomPetPresenter)

class OutfitPetPresenter : public RarityPetsPresenter<OutfitPetView> {
 public:
  using RarityPetsPresenter::RarityPetsPresenter;
};
ENGINE_DI_FACTORY_DECL(OutfitPetPresenter)

}  // namespace GameLogic::ApparelSystem
