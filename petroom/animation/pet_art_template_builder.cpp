#include "petroom/animation/pet_art_template_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace GameLogic::PetRoomSystem {

void PetArtTemplateBuilder::ReplacePetMesh(Engine::GameObject& model) {
  auto& anchor = spawnPetAnchor_->GetGameObject();
  // Collected first: destroying while walking the children would skip some.
  for (auto* child : anchor.GetChildren()) child->Destroy();
  model.SetParent(&anchor, false);
}

}  // namespace GameLogic::PetRoomSystem
