#pragma once
// A mesh renderer as data: its own material instance with textures in named slots. Textures are named
// handles like sprites, since the headless engine draws nothing.
#include <map>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace Engine {

using Texture = Sprite;

class Material {
 public:
  void SetTexture(const std::string& slot, Texture texture) { textures_[slot] = std::move(texture); }
  // The empty handle for a slot never set.
  Texture GetTexture(const std::string& slot) const {
    auto it = textures_.find(slot);
    return it != textures_.end() ? it->second : Texture{};
  }

 private:
  std::map<std::string, Texture> textures_;
};

// Skinned or plain: the game only swaps textures on the renderer's own material instance.
class Renderer : public Component {
 public:
  Material& GetMaterial() { return material_; }
  const Material& GetMaterial() const { return material_; }

 private:
  Material material_;
};

}  // namespace Engine
