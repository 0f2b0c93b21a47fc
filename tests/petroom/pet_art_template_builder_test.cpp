/*
 * Checks that swapping a pet's mesh clears what hung under the spawn anchor and moves the new
 * model there, with its local offset unchanged.
 */
#include "petroom/animation/pet_art_template_builder.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace {

using namespace GameLogic::PetRoomSystem;

TEST(PetArtTemplateBuilderTest, TheSwapDestroysTheOldModelsAndKeepsTheNewOnesLocalPlacement) {
  Engine::Runtime runtime;
  auto& root = runtime.CreateObject("Pet0");
  root.GetTransform().SetPosition({5, 0, 5});
  auto& anchor = runtime.CreateObject("Anchor", &root);
  auto& oldBody = runtime.CreateObject("Star1Model", &anchor);
  auto& oldExtra = runtime.CreateObject("Leftover", &anchor);
  auto& model = runtime.CreateObject("Star3Model");
  // The offset tells the two ways of reparenting apart: kept as local it ends at world (5, 0.25,
  // 5) under the anchor, while a kept world position would have turned the local one into (-5,
  // 0.25, -5).
  model.GetTransform().SetLocalPosition({0, 0.25f, 0});

  PetArtTemplateBuilder builder;
  builder.SetSpawnPetAnchor(&anchor.GetTransform());
  builder.ReplacePetMesh(model);

  EXPECT_TRUE(oldBody.IsDestroyed());
  EXPECT_TRUE(oldExtra.IsDestroyed());
  EXPECT_FALSE(model.IsDestroyed());
  EXPECT_EQ(model.Parent(), &anchor);
  EXPECT_TRUE(model.GetTransform().LocalPosition() == Engine::Vector3(0, 0.25f, 0));
  EXPECT_TRUE(model.GetTransform().Position() == Engine::Vector3(5, 0.25f, 5));
}

}  // namespace
