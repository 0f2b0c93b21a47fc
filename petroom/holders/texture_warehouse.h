#pragma once
// Textures in an editor-set order, until the room's holders land.
#include <vector>

#include "petroom/definitions/pet_editor_settings.h"
#include "ui/widgets/object_view.h"

namespace GameLogic::PetRoomSystem {

class TextureWarehouse : public GameUI::ObjectView {
 public:
  void SetTextures(std::vector<PetTexture> textures) { textures_ = std::move(textures); }
  // Outside the list: ArgumentOutOfRangeException.
  const PetTexture& GetTexture(int index) const;

 private:
  std::vector<PetTexture> textures_;
};

}  // namespace GameLogic::PetRoomSystem
