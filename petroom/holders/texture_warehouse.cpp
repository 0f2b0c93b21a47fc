/*
 * Looks up a texture by its editor-set position and refuses positions outside the list.
 */
#include "petroom/holders/texture_warehouse.h"

#include <fmt/format.h>

#include "framework/exceptions.h"

namespace GameLogic::PetRoomSystem {

const PetTexture& TextureWarehouse::GetTexture(int index) const {
  // An empty list refuses index 0 too, since 0 >= 0.
  if (index < 0 || index >= static_cast<int>(textures_.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("texture {} is outside the warehouse's {} textures", index, textures_.size()));
  return textures_[static_cast<std::size_t>(index)];
}

}  // namespace GameLogic::PetRoomSystem
