/*
 * Drives the level-up panel built from its template in a runtime of its own, and reads the results
 * back from the child objects. After the set-up the panel is opened, and each label takes the next
 * free place in the stack when it first gets a value, until a reset starts the stack again.
 * Further tests cover the buttons, the name and a set-up without the needed children.
 */
#include "petroom/levels/pet_level_up_panel_view.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using GameLogic::LittlePirrinGame::PetLevelUpPanelView;

struct PanelRig {
  // The template leaves the view without its set-up, so the rig calls it here, before a test uses
  // the panel.
  PanelRig() : object(GameLogic::LittlePirrinGame::PetLevelUpPanelViewTemplate().Instantiate(runtime)) {
    view = object.GetComponent<PetLevelUpPanelView>();
    view->SetUp();
  }
  Engine::GameObject& Child(const std::string& path) { return *object.FindChild(path); }
  Engine::RectTransform& Label(const std::string& name) {
    return *Child("AutoSortTextView/" + name).GetRectTransform();
  }
  std::string Text(const std::string& name) {
    return Child("AutoSortTextView/" + name).GetComponent<Engine::UI::Text>()->GetText();
  }
  std::string AnimatorState(const std::string& name) {
    return Child("AutoSortTextView/" + name)
        .GetComponent<Engine::Animator>()
        ->GetCurrentAnimatorStateInfo(0)
        .name;
  }
  // Declared before the object because the constructor instantiates the template in it; the object
  // is a reference into this runtime.
  Engine::Runtime runtime;
  Engine::GameObject& object;
  PetLevelUpPanelView* view = nullptr;
};

TEST(PetLevelUpPanelViewTest, LabelsStackDownwardsInTheOrderTheyFirstGetAValue) {
  PanelRig rig;
  EXPECT_FALSE(rig.object.ActiveSelf());
  rig.view->OpenPanel();
  EXPECT_TRUE(rig.object.ActiveSelf());
  EXPECT_FALSE(rig.Child("exitBtn_").ActiveSelf());
  EXPECT_FALSE(rig.Child("petLevelBarAnchor_").ActiveSelf());
  // The order of these two calls decides the places: coins take y 0, and stars go one step of 50
  // below, at -50.
  rig.view->SetCoinCounts(120);
  rig.view->SetStarCount(2);
  EXPECT_EQ(rig.Label("coinCountText_").LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig.Label("starCountText_").LocalPosition(), (Engine::Vector3{0, -50, 0}));
  EXPECT_EQ(rig.Text("coinCountText_"), "120");
  EXPECT_EQ(rig.AnimatorState("coinCountText_"), "Show");  // the placing comes last
  // A label that already has its place plays the number animation instead of appearing again. The
  // diamond label has had no value yet and stays hidden.
  rig.view->SetCoinCounts(130);
  EXPECT_EQ(rig.AnimatorState("coinCountText_"), "ShowNumber");
  EXPECT_FALSE(rig.Child("AutoSortTextView/diamondCountText_").ActiveSelf());

  // The reset clears the texts and gives the places back, so the diamonds now get y 0, where the
  // coins were.
  rig.view->ResetLevelUpAward();
  rig.view->SetDiamondCounts(3);
  EXPECT_EQ(rig.Label("diamondCountText_").LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig.Text("coinCountText_"), "");
}

TEST(PetLevelUpPanelViewTest, ButtonsNameAndScore) {
  PanelRig rig;
  rig.view->Initialize();
  EXPECT_FALSE(rig.Child("exitBtn_").ActiveSelf());
  EXPECT_TRUE(rig.Child("skipBtn_").ActiveSelf());
  rig.view->SetPetLevelUpSkipButtonActive(false);
  EXPECT_FALSE(rig.Child("skipBtn_").ActiveSelf());
  rig.view->OpenExitBtn();
  EXPECT_TRUE(rig.Child("exitBtn_").ActiveSelf());
  // Separate counters show that a click on exit does not reach the skip handler.
  int exits = 0, skips = 0;
  auto exit = rig.view->RegisterOnExitButtonClick([&] { ++exits; });
  auto skip = rig.view->RegisterOnSkipProcessButtonClickEvent([&] { ++skips; });
  rig.Child("exitBtn_").GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(skips, 0);
  rig.view->SetCatName("Aurora");
  EXPECT_EQ(rig.Child("catName_").GetComponent<Engine::UI::Text>()->GetText(), "Aurora");
  rig.view->PlayClickExitButtonSound();  // silent without a player
}

TEST(PetLevelUpPanelViewTest, AMissingPartFailsTheSetUp) {
  Engine::Runtime runtime;
  Engine::GameObject& object = runtime.CreateObject("PetLevelUpPanelView");
  auto* view = object.AddComponent<PetLevelUpPanelView>();
  // The transform is supplied on purpose, so what the set-up fails on is a missing child and not
  // this.
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
