/*
 * Checks how the repository root sorts objects into named groups below itself, and that a boundary
 * view without its rectangle fails its set-up.
 */
#include "ui/tips/screen_frames.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

TEST(UIRepositoryRoot, GroupsChildrenByExactNameAndKeepsTheirLocalValues) {
  Engine::Runtime runtime;
  auto* root = runtime.CreateObject("Repository").AddComponent<GameUI::UIRepositoryRoot>();
  Engine::GameObject& elsewhere = runtime.CreateObject("Elsewhere");
  // The offset tells the two ways of moving an object apart. Keeping the world position would turn
  // the child's local x of 1 into 101 under the new parent; the check further down expects 1.
  elsewhere.GetTransform().SetLocalPosition({100, 0, 0});
  Engine::GameObject& first = elsewhere.CreateChild("Fish");
  first.GetTransform().SetLocalPosition({1, 2, 3});
  Engine::GameObject& second = runtime.CreateObject("Fish2");

  EXPECT_FALSE(root->HasRepository("Items"));
  root->AddChild("Items", first);
  root->AddChild("Items", second);
  // Differs from "Items" only in case and must get a group of its own, which makes two children
  // under the root.
  root->AddChild("items", runtime.CreateObject("Lamp"));
  EXPECT_EQ(root->GetTransform().ChildCount(), 2);
  Engine::GameObject* items = root->GetRepository("Items");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->GetTransform().ChildCount(), 2);
  EXPECT_EQ(first.GetTransform().Parent(), &items->GetTransform());
  EXPECT_EQ(first.GetTransform().LocalPosition().x, 1);
  // Asking for a group that was never filled gives null.
  EXPECT_EQ(root->GetRepository("Cats"), nullptr);
}

TEST(BlackBoundaryView, NeedsItsRectangle) {
  Engine::Runtime runtime;
  auto* view = runtime.CreateObject("Boundary").AddComponent<GameUI::BlackBoundaryView>();
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
