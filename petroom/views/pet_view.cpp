/*
 * Keeps the parts of one cat's root together and forwards calls to them. SetParts stores the
 * parts, SetUpHook_ finds the components on the root, and ReplacePetTemplate brings in the model
 * with the animator view that OnUpdate drives. Heart particles, notice object and face may be
 * missing, and calls on them then do nothing to the scene; the physics and touch parts are used
 * without a check and must be set.
 */
#include "petroom/views/pet_view.h"

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/animators/rotation_components.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/animation/pet_face.h"
#include "petroom/touching/pet_touch_collider_view.h"

namespace GameLogic::PetRoomSystem {

void PetView::SetParts(const PetViewParts& parts) {
  parts_ = parts;
  // The builder needs the anchor before the first ReplacePetTemplate.
  petArtTemplateBuilder_.SetSpawnPetAnchor(parts_.spawnPetAnchor);
}

void PetView::SetUpHook_() {
  straightWriter_ = GetGameObject().GetComponent<GameFramework::Animators::StraightWriter>();
  faceTarget_.SetTransform(&GetTransform());
  CollectColliders_();
  if (parts_.heartParticle != nullptr) parts_.heartParticle->Stop();
}

void PetView::CollectColliders_() {
  petCollider_.clear();
  // The root's own body colliders: the touch collider on its child stays on while these close at a dock.
  petCollider_ = GetGameObject().GetComponents<Engine::Collider>();
}

void PetView::ReplacePetTemplate(const PetRarityTemplateSetting& setting) {
  petArtTemplateBuilder_.ReplacePetMesh(*setting.InstantiatePetTemplate);
  // Searched from the new model, not from the root, because the old model lives until the end of
  // the frame and its animator view could be found instead.
  petAnimatorView_ = setting.InstantiatePetTemplate->GetComponentInChildren<PetAnimatorView>(true);
  // The old model's colliders are freed with it at the end of the frame.
  CollectColliders_();
}

void PetView::SetPetName(const std::string& name) { GetGameObject().SetName(name); }

void PetView::SetDockParent(Engine::Transform* dock) {
  auto& transform = GetTransform();
  if (dock != nullptr) {
    transform.SetParent(dock, true);
    // Pitch and roll are dropped: a cat at (10, 90, 5) degrees ends at (0, 90, 0).
    transform.SetRotation(Engine::Quaternion::Euler(0, transform.EulerAngles().y, 0));
    transform.SetPosition({0, 0, 0});
    return;
  }
  transform.SetParent(slotPetParent_, true);
  // Reparenting that keeps the world place can leave a local scale that makes up for the dock's,
  // so it is set back to one.
  transform.SetLocalScale(Engine::Vector3::One());
}

void PetView::SetPetMovingSituation(PetMovingSituation situation) {
  parts_.petPhysicsView->SetPetMovingSituation(situation);
}

void PetView::RegisterOnCollisionWithOtherPetEvent(PetPhysicsView::CollisionAction action) {
  parts_.petPhysicsView->RegisterOnCollisionWithOtherPetEvent(std::move(action));
}

void PetView::RegisterOnPlayerTouchPetEvent(std::function<void()> action) {
  parts_.petTouchColliderView->RegisterOnPlayerTouchPetEvent(std::move(action));
}

void PetView::OnUpdate(float deltaTime) {
  faceTarget_.OnUpdate(deltaTime);
  // Needs a model: the pointer is null until the first ReplacePetTemplate.
  petAnimatorView_->OnUpdate(deltaTime);
}

void PetView::SetCollidersEnabled_(bool enabled) {
  // Reaches only the colliders CollectColliders_ found last.
  for (auto* collider : petCollider_) collider->SetEnabled(enabled);
}

void PetView::OpenTouchPetCollider() { parts_.petTouchColliderView->OpenCollider(); }
void PetView::CloseTouchPetCollider() { parts_.petTouchColliderView->CloseCollider(); }

void PetView::PlayHeartEffect() {
  if (parts_.heartParticle != nullptr) parts_.heartParticle->Play();
}

void PetView::StopHeartEffect() {
  if (parts_.heartParticle != nullptr) parts_.heartParticle->Stop();
}

void PetView::SetNoticeShown_(bool shown) {
  noticeShown_ = shown;
  if (parts_.noticeEffect != nullptr) parts_.noticeEffect->SetActive(shown);
}

bool PetView::IsNoticeShown() const {
  // With a notice object its own active flag decides, so a change made directly on the object is
  // seen too; the stored flag answers only when there is none.
  return parts_.noticeEffect != nullptr ? parts_.noticeEffect->ActiveSelf() : noticeShown_;
}

void PetView::ActiveFaceTarget(bool on) {
  // Stored even without a face, so IsFaceTargetActive returns the last request.
  faceTargetActive_ = on;
  if (parts_.petFace != nullptr) parts_.petFace->SetActive(on);
}

bool PetView::IsFaceTargetActive() const { return faceTargetActive_; }

void PetView::SetFaceTarget(Engine::Transform* target) {
  // Without a face the target is dropped, not kept for later.
  if (parts_.petFace != nullptr) parts_.petFace->SetTargetTransform(target);
}

}  // namespace GameLogic::PetRoomSystem
