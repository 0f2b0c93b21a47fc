#pragma once
// A cat model made from a rarity's template, and the swap of the model under a pet view's spawn anchor.
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

struct PetRarityTemplateSetting {
  Engine::GameObject* InstantiatePetTemplate = nullptr;
};

class PetArtTemplateBuilder {
 public:
  void SetSpawnPetAnchor(Engine::Transform* anchor) { spawnPetAnchor_ = anchor; }
  // Destroys every model under the anchor, then puts this one there with its authored local placement.
  void ReplacePetMesh(Engine::GameObject& model);

 private:
  Engine::Transform* spawnPetAnchor_ = nullptr;
};

}  // namespace GameLogic::PetRoomSystem
