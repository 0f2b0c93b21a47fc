/*
 * Pins down the small toolkit types: a wrapping index, a menu tree, bit access on a byte, vector
 * comparison, a box around a pivot and the null checker. Most of them are plain values tested
 * without an engine. Only the null checker needs a runtime, because a handle to a destroyed object
 * must be told apart from one that was never set. Where the exact message matters, a test catches
 * the exception itself instead of using EXPECT_THROW.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/object_checker.h"
#include "framework/toolkit/ranges.h"
#include "framework/toolkit/vector_utility.h"

using namespace GameFramework;
using Engine::Vector3;

TEST(IndexIterator, WrapsAtBothInclusiveEnds) {
  IndexIterator it(0, 3);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    it.Next();
    seen.push_back(it.CurrentIndex());
  }
  // Both ends belong to the range, so 0..3 has four positions and the fourth Next returns to 0.
  // From 1, two steps back then go through 0 to 3.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
  it.Prev();
  it.Prev();
  EXPECT_EQ(it.CurrentIndex(), 3);

  // A range of one value is valid, and stepping stays on it.
  IndexIterator single(5, 5);
  single.Next();
  EXPECT_EQ(single.CurrentIndex(), 5);
}

TEST(IndexIterator, SetRangeRestartsAtMinAndRejectsReversedRange) {
  IndexIterator it(0, 3);
  it.Next();
  it.SetRange(2, 4);
  EXPECT_EQ(it.CurrentIndex(), 2);
  try {
    it.SetRange(2, 1);
    FAIL() << "reversed range accepted";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "min:2 > max:1");
  }
  // The rejected call changed nothing: the index is still the minimum of the last accepted range.
  EXPECT_EQ(it.CurrentIndex(), 2);
}

TEST(MenuTree, CompositeFindsChildrenAndRaisesHandlers) {
  auto root = std::make_shared<CompositMenu>();
  auto a = std::make_shared<LeafMenu>();
  auto b = std::make_shared<CompositMenu>();
  a->SetName("a");
  b->SetName("b");
  root->Add(a);
  root->Add(b);
  EXPECT_EQ(root->GetChildMenuOf(1), b);
  EXPECT_EQ(root->GetChildMenuOf("a"), a);
  // An unknown name gives null, while an index outside 0..1 throws, so callers handle the two
  // lookups differently.
  EXPECT_EQ(root->GetChildMenuOf("missing"), nullptr);
  EXPECT_EQ(a->GetRootMenu(), root.get());
  EXPECT_EQ(root->GetChildren().size(), 2u);
  for (int bad : {-1, 2}) EXPECT_THROW(root->GetChildMenuOf(bad), IndexOutOfRangeException) << bad;

  std::vector<std::string> calls;
  b->RegisterOnOpen([&] { calls.push_back("first open"); });
  // A second registration replaces the first, so "first open" never appears among the calls.
  b->RegisterOnOpen([&] { calls.push_back("open"); });
  b->RegisterOnClose([&] { calls.push_back("close"); });
  b->Open();
  EXPECT_TRUE(b->IsActive());
  b->Close();
  EXPECT_FALSE(b->IsActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
}

// A leaf stands in for its own children: every index or name returns the leaf, and Add has no
// effect. Since GetChildren is not empty either, code that walks the tree by recursion cannot wait
// for an empty list to stop at a leaf.
TEST(MenuTree, LeafAnswersItselfForEveryChild) {
  auto leaf = std::make_shared<LeafMenu>();
  EXPECT_EQ(leaf->GetChildMenuOf(0), leaf);
  EXPECT_EQ(leaf->GetChildMenuOf(99), leaf);
  EXPECT_EQ(leaf->GetChildMenuOf("anything"), leaf);
  leaf->Add(std::make_shared<LeafMenu>());
  auto children = leaf->GetChildren();
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0], leaf);
}

TEST(ByteModifyer, SetsClearsAndReadsBits) {
  // 5 is binary 101. Clearing bit 0 leaves 100, which is 4, and setting bit 7 later adds 128 to
  // make 132.
  unsigned char b = 5;
  ByteModifyer::Set(b, 0, false);
  EXPECT_EQ(b, 4);
  EXPECT_TRUE(ByteModifyer::Get(4, 2));
  EXPECT_FALSE(ByteModifyer::Get(4, 0));
  ByteModifyer::Set(b, 7, true);
  EXPECT_EQ(b, 132);
  // The valid bit positions are 0 to 7; both neighbours of that range throw, for writing and for
  // reading.
  for (int bad : {-1, 8}) {
    EXPECT_THROW(ByteModifyer::Set(b, bad, true), IndexOutOfRangeException) << bad;
    EXPECT_THROW(ByteModifyer::Get(b, bad), IndexOutOfRangeException) << bad;
  }
}

TEST(VectorUtility, ComparesWithinRelativeDistanceAndMeasuresAngles) {
  EXPECT_TRUE(VectorUtility::SimplyCompareVector({10, 0, 0}, {10.5f, 0, 0}, 0.1f));
  // The tolerance is a share of the length, not a distance: 0.1 of 10 allows a difference of 1, so
  // 11 passes and 11.5 does not.
  EXPECT_TRUE(VectorUtility::SimplyCompareVector({10, 0, 0}, {11, 0, 0}, 0.1f));
  EXPECT_FALSE(VectorUtility::SimplyCompareVector({10, 0, 0}, {11.5f, 0, 0}, 0.1f));
  // Angles are in degrees and do not depend on the lengths of the vectors.
  EXPECT_NEAR(VectorUtility::GetAngle({1, 0, 0}, {0, 3, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(VectorUtility::GetAngle({2, 0, 0}, {5, 0, 0}), 0.0f, 1e-3f);
  EXPECT_NEAR(VectorUtility::GetAngle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-3f);
}

TEST(Cube, FacesAroundThePivot) {
  Cube cube;
  EXPECT_FLOAT_EQ(cube.left(), -0.5f);
  // The pivot is the centre, so each face lies half the size away from it: x is 1 ± 1, y is 2 ± 2
  // and z is 3 ± 3, with front on the positive z side.
  cube.pivot = Vector3(1, 2, 3);
  cube.size = Vector3(2, 4, 6);
  EXPECT_FLOAT_EQ(cube.left(), 0);
  EXPECT_FLOAT_EQ(cube.right(), 2);
  EXPECT_FLOAT_EQ(cube.top(), 4);
  EXPECT_FLOAT_EQ(cube.bottom(), 0);
  EXPECT_FLOAT_EQ(cube.front(), 6);
  EXPECT_FLOAT_EQ(cube.back(), 0);
}

namespace {
struct Part : Engine::Component {};

// The checker reports the class and method that called it, so the names here are part of the
// expected messages and cannot be changed alone.
struct CheckingView {
  void SetUp(Part* part) { ObjectChecker::CheckNull(part); }
  void SetUpHandle(const Engine::ComponentHandle<Part>& part) { ObjectChecker::CheckNull(part); }
};
}  // namespace

TEST(ObjectChecker, MissingReferenceNamesTheCallingClassAndMethod) {
  CheckingView view;
  try {
    view.SetUp(nullptr);
    FAIL() << "missing reference accepted";
  } catch (const NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "class CheckingView->SetUp: Object reference not set to an instance of an object");
  }

  Engine::Runtime runtime;
  Engine::GameObject& object = runtime.CreateObject("Part");
  Engine::ComponentHandle<Part> handle(object.AddComponent<Part>());
  EXPECT_NO_THROW(view.SetUpHandle(handle));
  // The handle outlives its object. In this state the message must also carry the object's name,
  // which the message for an unset handle does not.
  object.Destroy();
  runtime.Step(0.02f);
  try {
    view.SetUpHandle(handle);
    FAIL() << "destroyed reference accepted";
  } catch (const NullReferenceException& e) {
    std::string text = e.what();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("class CheckingView->SetUpHandle: ", 0), 0u) << text;
    EXPECT_NE(text.find("\"Part\""), std::string::npos) << text;
  }
  try {
    view.SetUpHandle(Engine::ComponentHandle<Part>());
    FAIL() << "unset reference accepted";
  } catch (const NullReferenceException& e) {
    EXPECT_STREQ(e.what(),
                 "class CheckingView->SetUpHandle: Object reference not set to an instance of an object");
  }
  EXPECT_NO_THROW(view.SetUp(runtime.CreateObject("Other").AddComponent<Part>()));
}

// Return type, namespaces and parameter list are dropped, leaving the last two parts of the name.
// A free function has no class, so its text starts with the arrow.
TEST(ObjectChecker, CallerTextFromSignatures) {
  struct Case {
    const char* signature;
    const char* text;
  };
  for (const Case& c :
       {Case{"void GameLogic::UI::LoadingBarView::SetUpHook_()", "LoadingBarView->SetUpHook_"},
        Case{"virtual void View::SetUp(int, float)", "View->SetUp"}, Case{"void Free()", "->Free"}}) {
    EXPECT_EQ(ObjectChecker::CallerText(c.signature), c.text) << c.signature;
  }
}
