#pragma once
// A cat model's skin material: textures by property name (the headless engine draws nothing, so the
// assignment is all there is to see).
#include <map>
#include <string>

#include "petroom/definitions/pet_editor_settings.h"

namespace GameLogic::PetRoomSystem {

class PetSkinMaterial {
 public:
  void SetTexture(const std::string& property, PetTexture texture) {
    textures_[property] = std::move(texture);
  }
  // The empty handle when the property was never set.
  PetTexture GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second : PetTexture{};
  }

 private:
  std::map<std::string, PetTexture> textures_;
};

}  // namespace GameLogic::PetRoomSystem
