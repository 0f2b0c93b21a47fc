#pragma once
// A mesh renderer as data: its own material instance with textures in named slots. Textures are named
// handles like sprites, since the headless engine draws nothing.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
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

// Per-renderer overrides of material values, applied over the material without copying it.
using MaterialPropertyBlock = Material;

// Skinned or plain: the game only swaps textures on the renderer's own material instance, or lays a
// property block over it.
class Renderer : public Component {
 public:
  Material& GetMaterial() { return material_; }
  const Material& GetMaterial() const { return material_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock_; }

 private:
  Material material_;
  MaterialPropertyBlock propertyBlock_;
};

// The trail a moving object leaves, as data: its colours at the head and at the tail.
class TrailRenderer : public Component {
 public:
  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

 private:
  Color startColor_{1, 1, 1, 1};
  Color endColor_{1, 1, 1, 0};
};

class Transform;

// A renderer deformed by a skeleton: bone i is the transform that moves the mesh's bone i (none when empty).
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::vector<Transform*>& GetBones() const { return bones_; }
  void SetBones(std::vector<Transform*> bones) { bones_ = std::move(bones); }
  // Whether the skin still follows its bones while the camera does not see it.
  bool UpdateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool on) { updateWhenOffscreen_ = on; }

 private:
  std::vector<Transform*> bones_;
  bool updateWhenOffscreen_ = false;
};

}  // namespace Engine
