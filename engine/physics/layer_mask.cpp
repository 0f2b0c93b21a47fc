/*
 * Translates between layer names, layer indices and bit masks using one fixed table. An entry's
 * position is its layer number, so moving an entry changes both the index and the mask bit its
 * name stands for. GetMask builds on NameToLayer, and its result is the kind of mask that
 * LayerMask::Contains tests.
 */
#include "engine/physics/layer_mask.h"

#include <array>

namespace Engine {

namespace {

// Indices 0-5 are the platform's built-in layers; 8 on are the game's own.
constexpr std::array<const char*, 32> kLayerNames = {"Default",
                                                     "TransparentFX",
                                                     "Ignore Raycast",
                                                     "",
                                                     "Water",
                                                     "UI",
                                                     "",
                                                     "",
                                                     "PostProcessing",
                                                     "Pet",
                                                     "PlayerTouch",
                                                     "Ball",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     ""};

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Turned away before the search, so an empty name gets -1 whatever the table holds.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i) {
    // The match is exact, including case: "Water" gives 4 and "water" gives -1. If a name stood in
    // the table twice, the lower index would win.
    if (name == kLayerNames[static_cast<std::size_t>(i)]) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  // Checked before the cast, which would turn a negative layer into a huge index.
  if (layer < 0 || layer >= 32) return {};
  return kLayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const auto& name : names) {
    const int layer = NameToLayer(name);
    // The test keeps -1 from being used as a shift count. "Default" and "Water" give 1 | 16 = 17,
    // and repeating a name changes nothing. An empty list, or one with only unknown names, gives
    // 0, which means no layers and not the default ray cast mask.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace Engine
