#pragma once
// The dress-up component of a cat model: the bones apparel hangs on, the body parts a cloth may hide, the
// ears, the four skin materials, and the six objects the cat wears now (one per slot, owned by the
// component: a replaced one is destroyed at once, so a slot never shows two).
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "petroom/animation/pet_skin_material.h"

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace GameLogic::ApparelSystem {

// What the model's template wires up.
struct PetCustomizeParts {
  Engine::Transform* petHeadBone = nullptr;
  Engine::Transform* petBodyBone = nullptr;
  Engine::Transform* petCloakBone = nullptr;
  Engine::Transform* petTailBone = nullptr;
  Engine::Transform* petBodyHipBone = nullptr;
  Engine::GameObject* petChest = nullptr;
  Engine::GameObject* petHip = nullptr;
  Engine::GameObject* petTail = nullptr;
  Engine::Transform* petLeftEar = nullptr;
  Engine::Transform* petRightEar = nullptr;
  Engine::SkinnedMeshRenderer* bodySkinned = nullptr;
  Engine::SkinnedMeshRenderer* chestSkinned = nullptr;
  Engine::SkinnedMeshRenderer* hipSkinned = nullptr;
  Engine::SkinnedMeshRenderer* tailSkinned = nullptr;
};

class PetCustomize : public Engine::Component {
 public:
  static constexpr const char* kMainTextureProperty = "_MainTex";
  static constexpr const char* kFaceTextureProperty = "_FaceTex";

  // The skin materials in the order body, chest, hip, tail, set by the template.
  void SetParts(std::vector<std::shared_ptr<PetRoomSystem::PetSkinMaterial>> skinMaterials) {
    skinMaterials_ = std::move(skinMaterials);
  }
  void SetParts(const PetCustomizeParts& parts) { parts_ = parts; }
  const PetCustomizeParts& Parts() const { return parts_; }
  // The materials are the template's own instances, so there is nothing further to gather.
  void SetUp() { ++setUps_; }
  int SetUpCount() const { return setUps_; }
  const std::vector<std::shared_ptr<PetRoomSystem::PetSkinMaterial>>& GetPetSkinMaterials() const {
    return skinMaterials_;
  }
  void SetPetTexture(const PetRoomSystem::PetTexture& texture);
  void SetFaceTexture(const PetRoomSystem::PetTexture& texture);

  // Each replaces the slot's object (none takes it off).
  void SetCoat(Engine::GameObject* object) { Replace_(currentCoat_, object); }
  void SetPants(Engine::GameObject* object) { Replace_(currentPants_, object); }
  void SetHeadDecoration(Engine::GameObject* object) { Replace_(currentHeadDecoration_, object); }
  void SetEyeDecoration(Engine::GameObject* object) { Replace_(currentEyeDecoration_, object); }
  void SetMouthDecoration(Engine::GameObject* object) { Replace_(currentMouthDecoration_, object); }
  void SetBodyDecoration(Engine::GameObject* object) { Replace_(currentBodyDecoration_, object); }
  Engine::GameObject* GetCoat() const { return currentCoat_; }
  Engine::GameObject* GetPants() const { return currentPants_; }
  Engine::GameObject* GetHead() const { return currentHeadDecoration_; }
  Engine::GameObject* GetEye() const { return currentEyeDecoration_; }
  Engine::GameObject* GetMouth() const { return currentMouthDecoration_; }
  Engine::GameObject* GetBody() const { return currentBodyDecoration_; }
  // The six worn objects in slot order (Head, Eye, Mouth, Body, Coat, Pants), none where nothing is worn.
  std::vector<Engine::GameObject*> GetWornObjects() const;

  // Takes all six off and shows the chest, hip, tail and ears again.
  void ResetCustomize();
  void SetEarsActive(bool active);
  bool IsEarActive() const { return isEarActive_; }
  void SetObjectActive(bool active);

 protected:
  // Hidden ears stay hidden whatever the animation did this frame.
  void LateUpdate() override;

 private:
  void Replace_(Engine::GameObject*& slot, Engine::GameObject* object);
  void ApplyEarScale_();

  std::vector<std::shared_ptr<PetRoomSystem::PetSkinMaterial>> skinMaterials_;
  PetCustomizeParts parts_;
  Engine::GameObject* currentCoat_ = nullptr;
  Engine::GameObject* currentPants_ = nullptr;
  Engine::GameObject* currentHeadDecoration_ = nullptr;
  Engine::GameObject* currentEyeDecoration_ = nullptr;
  Engine::GameObject* currentMouthDecoration_ = nullptr;
  Engine::GameObject* currentBodyDecoration_ = nullptr;
  bool isEarActive_ = true;
  int setUps_ = 0;
};

// Grows the bone tree a dressable cat model has under the model object (named bones, ears, chest, hip,
// tail and the four skin renderers) and hands it to the model's PetCustomize.
void AddCatSkeleton(Engine::GameObject& model, PetCustomize& customize);

}  // namespace GameLogic::ApparelSystem
