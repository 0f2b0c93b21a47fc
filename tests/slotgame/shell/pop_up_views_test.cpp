/*
 * Tests what item pop-ups share, namely a number cleared at set-up and cross-fades to a show and a
 * hide state, and the set-up of the feed room's background. MakePopUp assembles a pop-up by hand,
 * and the tests advance its animator directly to look inside a blend. State names may be changed
 * until SetUp, which takes them over; later changes have no effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "slotgame/award/feed_room_background.h"
#include "slotgame/shell/get_item_view_base.h"

namespace {

using namespace GameLogic::LittlePirrinGame;

class ItemPopUp : public GetItemViewBase {};

// A pop-up as an item template builds it: its rectangle, its animator with the show, hide and a renamed
// state, and a two-digit number.
ItemPopUp& MakePopUp(Engine::Runtime& runtime, bool withNumber = true) {
  auto& object = runtime.CreateObject("ItemPopUp");
  auto* view = object.AddComponent<ItemPopUp>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  Engine::AnimatorSettings settings;
  // Idle comes first and is the state the animator rests in until a cross-fade moves it, so a test
  // can tell a started blend from a finished one.
  settings.layers.push_back({.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                                        {.name = "Show", .length = 0.5f, .loop = true},
                                        {.name = "Fly", .length = 0.5f, .loop = true},
                                        {.name = "Pop", .length = 0.5f, .loop = true}}});
  object.AddComponent<Engine::Animator>(settings);
  if (withNumber) {
    auto& numberObject = object.CreateChild("number_");
    for (int digit = 0; digit < 2; ++digit)
      numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    // The number starts at 42 so that the reset to 0 in SetUp can be seen.
    view->SetParts(numberObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{.number = 42}));
  }
  return *view;
}

// During a cross-fade this still gives the state being left; the target is read with
// GetNextAnimatorStateInfo.
std::string Current(GetItemViewBase& view) {
  return view.GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
}

TEST(GetItemViewBase, SetUpClearsTheNumberAndHides) {
  Engine::Runtime runtime;
  auto& view = MakePopUp(runtime);
  view.Show();
  view.SetUp();
  EXPECT_FALSE(view.IsActive());
  // The pop-up is inactive by now, so the search is told to include inactive objects.
  auto* number = view.GetGameObject().GetComponentInChildren<GameFramework::Numbers::UINumber>(true);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->GetNumber(), 0);
  view.SetNumber(7);
  EXPECT_EQ(number->GetNumber(), 7);
  // Without SetParts the view has no number to clear, and its set-up throws.
  EXPECT_THROW(MakePopUp(runtime, false).SetUp(), GameFramework::NullReferenceException);
}

TEST(GetItemViewBase, ShowAndHideCrossFadeToTheStatesNamedAtSetUp) {
  const struct {
    // Empty means that no rename is made, which leaves the default, Show.
    std::string renamedShow;
    std::string shown;
  } cases[] = {{"", "Show"}, {"Pop", "Pop"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Engine::Runtime runtime;
    auto& view = MakePopUp(runtime);
    if (!c.renamedShow.empty()) view.SetShowAnimName(c.renamedShow);
    view.SetUp();
    view.SetHideAnimName("Idle");  // too late: the set-up took the names
    view.Show();
    auto* animator = view.GetGameObject().GetComponent<Engine::Animator>();
    view.PlayShowAnim();
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0)->name, c.shown);
    animator->Advance(0.05f);
    EXPECT_EQ(Current(view), "Idle");  // the blend takes 0.1 s
    animator->Advance(0.05f);
    EXPECT_EQ(Current(view), c.shown);
    // The hide goes to Fly, the default, and not to the Idle that was given after SetUp.
    view.PlayHideAnim();
    animator->Advance(0.1f);
    EXPECT_EQ(Current(view), "Fly");
  }
}

TEST(LittlePirrinGameBackGround, SetUpNeedsItsRectangle) {
  Engine::Runtime runtime;
  auto& made = LittlePirrinGameBackGroundTemplate().Instantiate(runtime);
  EXPECT_NO_THROW(made.GetComponent<LittlePirrinGameBackGround>()->SetUp());
  // Added by hand, this one lacks the rectangle that the template's object has.
  auto* bare = runtime.CreateObject("Bare").AddComponent<LittlePirrinGameBackGround>();
  try {
    bare->SetUp();
    // Reached only when SetUp does not throw. When it does, the message must also name the class
    // whose part is missing.
    ADD_FAILURE() << "accepted";
  } catch (const GameFramework::NullReferenceException& e) {
    EXPECT_NE(std::string(e.what()).find("LittlePirrinGameBackGround"), std::string::npos) << e.what();
  }
}

}  // namespace
