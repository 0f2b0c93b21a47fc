#pragma once
// The project's layer table: 32 layers by index, named as the scenes use them.
#include <initializer_list>
#include <string>

namespace Engine {

class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  // Every layer except "Ignore Raycast": what a ray cast hits when the caller names no layers.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
  static constexpr int kEverything = -1;

  // The index of a layer name, or -1 when the table has no such layer.
  static int NameToLayer(const std::string& name);
  // The name of a layer index, "" for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
  // True when the mask contains the layer.
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace Engine
