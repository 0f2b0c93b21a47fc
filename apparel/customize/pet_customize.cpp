/*
 * Keeps the objects a cat model wears, one pointer per slot, and the skin, body parts and ears
 * around them. Slot changes go through Replace_, which destroys the old object, and ear changes go
 * through one flag that LateUpdate enforces again. AddCatSkeleton builds the bones and renderers
 * and hands them over before the ears are first scaled.
 */
#include "apparel/customize/pet_customize.h"

#include "engine/core/game_object.h"
#include "engine/core/renderer.h"
#include "engine/core/transform.h"

namespace GameLogic::ApparelSystem {

void PetCustomize::SetPetTexture(const PetRoomSystem::PetTexture& texture) {
  // Writes to the materials given through the other SetParts overload; with none set, this does
  // nothing.
  for (const auto& material : skinMaterials_) material->SetTexture(kMainTextureProperty, texture);
}

void PetCustomize::SetFaceTexture(const PetRoomSystem::PetTexture& texture) {
  for (const auto& material : skinMaterials_) material->SetTexture(kFaceTextureProperty, texture);
}

std::vector<Engine::GameObject*> PetCustomize::GetWornObjects() const {
  // The order matches the ApparelType numbers, so index 4 is the coat; the fields themselves are
  // declared in another order.
  return {currentHeadDecoration_, currentEyeDecoration_, currentMouthDecoration_,
          currentBodyDecoration_, currentCoat_,          currentPants_};
}

void PetCustomize::Replace_(Engine::GameObject*& slot, Engine::GameObject* object) {
  // Setting the object already worn must not destroy it, or the slot would keep a pointer to a
  // destroyed object.
  if (slot != nullptr && slot != object) slot->DestroyImmediate();
  slot = object;
}

void PetCustomize::ResetCustomize() {
  // The loop takes the fields' addresses so that Replace_ clears the members themselves, not
  // copies.
  for (auto* slot : {&currentCoat_, &currentPants_, &currentHeadDecoration_, &currentEyeDecoration_,
                     &currentMouthDecoration_, &currentBodyDecoration_}) {
    Replace_(*slot, nullptr);
  }
  // A cloth may have hidden these parts, so they are shown again once nothing is worn.
  for (auto* part : {parts_.petChest, parts_.petHip, parts_.petTail}) {
    if (part != nullptr) part->SetActive(true);
  }
  SetEarsActive(true);
}

void PetCustomize::SetEarsActive(bool active) {
  isEarActive_ = active;
  ApplyEarScale_();
}

void PetCustomize::ApplyEarScale_() {
  // The right ear is the left one mirrored.
  const Engine::Vector3 left = isEarActive_ ? Engine::Vector3{1, 1, 1} : Engine::Vector3{};
  // Hiding scales an ear to zero instead of deactivating it, so showing it must restore -1 on the
  // right side, not 1.
  const Engine::Vector3 right = isEarActive_ ? Engine::Vector3{-1, -1, -1} : Engine::Vector3{};
  if (parts_.petLeftEar != nullptr) parts_.petLeftEar->SetLocalScale(left);
  if (parts_.petRightEar != nullptr) parts_.petRightEar->SetLocalScale(right);
}

void PetCustomize::LateUpdate() {
  // Visible ears are left alone here, so scaling from an animation still shows on them.
  if (!isEarActive_) ApplyEarScale_();
}

void PetCustomize::SetObjectActive(bool active) { GetGameObject().SetActive(active); }

void AddCatSkeleton(Engine::GameObject& model, PetCustomize& customize) {
  PetCustomizeParts parts;
  auto skin = [&](const char* name) {
    auto& object = model.CreateChild(name);
    return std::pair{&object, object.AddComponent<Engine::SkinnedMeshRenderer>()};
  };
  parts.bodySkinned = skin("BodyMesh").second;
  auto [chest, chestSkinned] = skin("ChestMesh");
  auto [hip, hipSkinned] = skin("HipMesh");
  auto [tail, tailSkinned] = skin("TailMesh");
  parts.petChest = chest;
  parts.petHip = hip;
  parts.petTail = tail;
  parts.chestSkinned = chestSkinned;
  parts.hipSkinned = hipSkinned;
  parts.tailSkinned = tailSkinned;
  auto& root = model.CreateChild("Bip_Root");
  auto& spine = root.CreateChild("Bip_Spine");
  spine.GetTransform().SetLocalPosition({0, 0.3f, 0});
  auto& head = spine.CreateChild("Bip_Neck").CreateChild("Bip_Head");
  head.GetTransform().SetLocalPosition({0, 0.2f, 0.2f});
  auto& leftEar = head.CreateChild("Bip_Ear_L");
  auto& rightEar = head.CreateChild("Bip_Ear_R");
  auto& cloak = spine.CreateChild("Bip_Cloak");
  auto& hipBone = spine.CreateChild("Bip_Hip");
  auto& tailBone = hipBone.CreateChild("Bip_Tail");
  parts.petHeadBone = &head.GetTransform();
  parts.petBodyBone = &spine.GetTransform();
  parts.petCloakBone = &cloak.GetTransform();
  parts.petBodyHipBone = &hipBone.GetTransform();
  parts.petTailBone = &tailBone.GetTransform();
  parts.petLeftEar = &leftEar.GetTransform();
  parts.petRightEar = &rightEar.GetTransform();
  // The four renderers share this list in this order: root, spine, head, hip, tail. The neck, ears
  // and cloak bones are not in it.
  const std::vector<Engine::Transform*> bones = {&root.GetTransform(), parts.petBodyBone, parts.petHeadBone,
                                                 parts.petBodyHipBone, parts.petTailBone};
  for (auto* renderer : {parts.bodySkinned, chestSkinned, hipSkinned, tailSkinned}) renderer->SetBones(bones);
  customize.SetParts(parts);
  // Must follow SetParts, since the scaling reads the ear bones from the stored parts and skips
  // them while they are null.
  customize.SetEarsActive(true);
}

}  // namespace GameLogic::ApparelSystem
