/*
 * Pressing Space makes the component swap a renderer's bones for transforms of the same name under
 * another root. The test gives it one skeleton to leave and one to take over, then compares the
 * bone list and the console before and after the key.
 */
#include "petroom/testing/test_bone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/renderer.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace {

using GameLogic::PetRoomSystem::TestBone;

TEST(TestBoneTest, SpaceRebindsEachBoneToTheFirstTransformOfItsNameUnderTheRoot) {
  Engine::Runtime runtime;
  // The skeleton the renderer was made with.
  Engine::GameObject& oldSkeleton = runtime.CreateObject("OldSkeleton");
  Engine::Transform& oldHips = oldSkeleton.CreateChild("Hips").GetTransform();
  Engine::Transform& oldTail = oldSkeleton.CreateChild("Tail").GetTransform();
  Engine::Transform& oldEar = oldSkeleton.CreateChild("Ear").GetTransform();
  // The new skeleton: its root is itself a bone; "Tail" twice (the first one found wins); no "Ear".
  Engine::GameObject& hips = runtime.CreateObject("Hips");
  Engine::GameObject& spine = hips.CreateChild("Spine");
  Engine::GameObject& firstTail = spine.CreateChild("Tail");
  // Nearer to the root than the Tail under Spine but created later, so a depth-first search meets
  // it second; a breadth-first one would pick it.
  hips.CreateChild("Tail");
  Engine::GameObject& mesh = runtime.CreateObject("Mesh");
  auto* renderer = mesh.AddComponent<Engine::SkinnedMeshRenderer>();
  // The null entry stays null after the key and adds no console line, unlike Ear, whose name is
  // looked up and reported.
  renderer->SetBones({&oldHips, &oldTail, &oldEar, nullptr});
  mesh.AddComponent<TestBone>(TestBone::Settings{&hips.GetTransform(), renderer});
  runtime.Step(0.1f);
  EXPECT_EQ(renderer->GetBones()[0], &oldHips);  // nothing before the key

  runtime.GetInput().PressKey(Engine::KeyCode::Space);
  runtime.Step(0.1f);
  EXPECT_EQ(renderer->GetBones(), (std::vector<Engine::Transform*>{
                                      &hips.GetTransform(), &firstTail.GetTransform(), nullptr, nullptr}));
  std::vector<std::string> console;
  for (const auto& line : runtime.GetConsole().Lines()) console.push_back(line.text);
  EXPECT_EQ(console, (std::vector<std::string>{"Ear Bone Not Found"}));
}

}  // namespace
