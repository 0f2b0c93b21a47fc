#pragma once
// One cat of the room: its root object with colliders, particles, face and the model under its spawn
// anchor. Everything drives the cat through its presenter; the view holds the parts.
#include <functional>
#include <vector>

#include "framework/bases/views.h"
#include "petroom/animation/pet_art_template_builder.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/docks/pet_physics_view.h"
#include "petroom/movement/face_target.h"

namespace Engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace GameFramework::Animators {
class StraightWriter;
}

namespace GameLogic::PetRoomSystem {

class PetAnimatorView;
class PetFace;
class PetTouchColliderView;

// The parts the pet root's template sets.
struct PetViewParts {
  PetPhysicsView* petPhysicsView = nullptr;
  Engine::GameObject* noticeEffect = nullptr;
  Engine::ParticleSystem* noticeParticle = nullptr;
  Engine::ParticleSystem* heartParticle = nullptr;
  PetFace* petFace = nullptr;
  PetActivitySetting setting;
  Engine::Transform* bubbleAnchorTransform = nullptr;
  PetTouchColliderView* petTouchColliderView = nullptr;
  Engine::Transform* spawnPetAnchor = nullptr;
};

class PetView : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(const PetViewParts& parts);

  FaceTarget& GetFaceTarget() { return faceTarget_; }
  PetActivitySetting& GetActivitySetting() { return parts_.setting; }
  GameFramework::Animators::StraightWriter* GetStraightWriter() const { return straightWriter_; }
  PetAnimatorView* GetAnimatorView() const { return petAnimatorView_; }
  Engine::Transform* GetBubbleAnchorTransform() const { return parts_.bubbleAnchorTransform; }
  Engine::ParticleSystem* GetNoticeParticle() const { return parts_.noticeParticle; }
  Engine::ParticleSystem* GetHeartParticle() const { return parts_.heartParticle; }
  PetPhysicsView* GetPhysicsView() const { return parts_.petPhysicsView; }
  PetTouchColliderView* GetTouchColliderView() const { return parts_.petTouchColliderView; }
  Engine::Transform* GetSpawnPetAnchor() const { return parts_.spawnPetAnchor; }
  Engine::Transform* GetSlotPetParent() const { return slotPetParent_; }
  void SetSlotPetParent(Engine::Transform* parent) { slotPetParent_ = parent; }

  // The model made from a rarity's template replaces the one under the spawn anchor.
  void ReplacePetTemplate(const PetRarityTemplateSetting& setting);
  void SetPetName(const std::string& name);
  // With a dock: under it keeping the world place and only the yaw, then at the world origin until the
  // dock trace places it. Null: back under the slot parent at unit scale.
  void SetDockParent(Engine::Transform* dock);
  // The body copies the transform's rotation; null goes back to looking at points.
  void SetPetFaceDirection(Engine::Transform* transform) { faceTarget_.SetFaceTransform(transform); }
  void SetPetMovingSituation(PetMovingSituation situation);
  void RegisterOnCollisionWithOtherPetEvent(PetPhysicsView::CollisionAction action);
  void RegisterOnPlayerTouchPetEvent(std::function<void()> action);
  void OnUpdate(float deltaTime);

  bool HasCameraFrontTransform() const { return cameraFrontTransform_ != nullptr; }
  void SetCameraTransform(Engine::Transform* transform) { cameraFrontTransform_ = transform; }
  Engine::Transform* GetCameraTransform() const { return cameraFrontTransform_; }

  void OpenPetColliders() { SetCollidersEnabled_(true); }
  // Virtual so that a test's cat can watch it.
  virtual void ClosePetColliders() { SetCollidersEnabled_(false); }
  const std::vector<Engine::Collider*>& GetPetColliders() const { return petCollider_; }
  void OpenTouchPetCollider();
  void CloseTouchPetCollider();
  void PlayHeartEffect();
  void StopHeartEffect();
  void ShowNoticeEffect() { SetNoticeShown_(true); }
  void HideNoticeEffect() { SetNoticeShown_(false); }
  bool IsNoticeShown() const;
  // The head turn of the face.
  void ActiveFaceTarget(bool on);
  bool IsFaceTargetActive() const;
  void SetFaceTarget(Engine::Transform* target);

  void RegisterOnCancelTraceEvent(std::function<void()> action) { onCancelTraceEvent_ = std::move(action); }
  void RegisterOnCancelPetMovingToFacilityEvent(std::function<void()> action) {
    onCancelPetMovingToFacilityEvent_ = std::move(action);
  }
  void OnCancelTrace() { onCancelTraceEvent_(); }
  void OnCancelPetMovingToFacilityEvent() { onCancelPetMovingToFacilityEvent_(); }

 protected:
  void SetUpHook_() override;

 private:
  void SetCollidersEnabled_(bool enabled);
  void SetNoticeShown_(bool shown);
  void CollectColliders_();

  // The template's parts: physics view, notice mark and its particles, heart particles, face, activity
  // setting, bubble anchor, touch collider, spawn anchor.
  PetViewParts parts_;
  FaceTarget faceTarget_;
  PetArtTemplateBuilder petArtTemplateBuilder_;
  PetAnimatorView* petAnimatorView_ = nullptr;
  Engine::Transform* cameraFrontTransform_ = nullptr;
  std::function<void()> onCancelTraceEvent_ = [] {};
  std::function<void()> onCancelPetMovingToFacilityEvent_ = [] {};
  std::vector<Engine::Collider*> petCollider_;
  Engine::Transform* slotPetParent_ = nullptr;
  GameFramework::Animators::StraightWriter* straightWriter_ = nullptr;
  // Kept for views without a notice object or face.
  bool noticeShown_ = false;
  bool faceTargetActive_ = false;
};

}  // namespace GameLogic::PetRoomSystem
