/*
 * Pins down how layer names, indices and bit masks convert into each other, and that unknown names
 * or indices give -1, an empty string or no bit instead of an error.
 */
#include "engine/physics/layer_mask.h"

#include <gtest/gtest.h>

TEST(LayerMask, NamesAndIndicesRoundTripAndUnknownIsMinusOne) {
  for (const char* name : {"Default", "UI", "PostProcessing", "Pet", "PlayerTouch", "Ignore Raycast"}) {
    const int layer = Engine::LayerMask::NameToLayer(name);
    ASSERT_GE(layer, 0) << name;
    EXPECT_EQ(Engine::LayerMask::LayerToName(layer), name);
  }
  EXPECT_EQ(Engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(Engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Engine::LayerMask::NameToLayer(""), -1);
  // Index 3 has no name, and 40 lies beyond the 32 bits of a mask; both give an empty string.
  EXPECT_EQ(Engine::LayerMask::LayerToName(3), "");
  EXPECT_EQ(Engine::LayerMask::LayerToName(40), "");
}

TEST(LayerMask, MaskOfNamesSkipsUnknownAndDefaultRaycastSkipsIgnoreRaycast) {
  const int pet = Engine::LayerMask::NameToLayer("Pet");
  const int mask = Engine::LayerMask::GetMask({"Default", "Pet", "Nope"});
  // Default is layer 0 and so bit 1; the unknown name adds nothing.
  EXPECT_EQ(mask, 1 | (1 << pet));
  EXPECT_TRUE(Engine::LayerMask::Contains(mask, pet));
  EXPECT_FALSE(Engine::LayerMask::Contains(mask, Engine::LayerMask::NameToLayer("UI")));
  EXPECT_FALSE(Engine::LayerMask::Contains(Engine::LayerMask::kDefaultRaycastLayers,
                                           Engine::LayerMask::kIgnoreRaycast));
  EXPECT_TRUE(Engine::LayerMask::Contains(Engine::LayerMask::kDefaultRaycastLayers, pet));
  // The -1 of an unknown name can be passed on without a check: no mask contains it.
  EXPECT_FALSE(Engine::LayerMask::Contains(mask, -1));
}
