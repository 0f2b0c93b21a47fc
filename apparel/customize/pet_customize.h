#pragma once
// A cat model's dressing, as the room's cats use it: the skin materials the face and body textures go on. A
// stand-in.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "petroom/animation/pet_skin_material.h"

namespace GameLogic::ApparelSystem {

class PetCustomize : public Engine::Component {
 public:
  static constexpr const char* kMainTextureProperty = "_MainTex";

  // The model's skin materials, set by its template.
  void SetParts(std::vector<std::shared_ptr<PetRoomSystem::PetSkinMaterial>> skinMaterials) {
    skinMaterials_ = std::move(skinMaterials);
  }
  void SetUp() { ++setUps_; }
  const std::vector<std::shared_ptr<PetRoomSystem::PetSkinMaterial>>& GetPetSkinMaterials() const {
    return skinMaterials_;
  }
  void SetPetTexture(const PetRoomSystem::PetTexture& texture) {
    for (const auto& material : skinMaterials_) material->SetTexture(kMainTextureProperty, texture);
  }
  int SetUpCount() const { return setUps_; }

 private:
  std::vector<std::shared_ptr<PetRoomSystem::PetSkinMaterial>> skinMaterials_;
  int setUps_ = 0;
};

}  // namespace GameLogic::ApparelSystem
