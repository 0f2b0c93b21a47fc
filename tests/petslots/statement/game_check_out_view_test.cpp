// The after-game checkout panel: at set-up it frames the screen-view panels and hides itself; its shows,
// hides and appearing animation.
#include "petslots/views/game_check_out_view.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "rewards/views/treasure_box_panel_view.h"
#include "slotgame/shell/little_pirrin_manual.h"
#include "support/reward_fakes.h"

namespace {

using namespace GameLogic::LittlePirrinGame;

using GameLogic::RewardSystem::TreasureBoxPanelView;
using GameLogic::RewardSystem::TreasureBoxPanelViewTemplate;

// Owns the runtime and a checkout view made under its own canvas. The view is declared after the
// runtime because its initializer creates objects there.
struct CheckOutRig {
  template <class View>
  std::shared_ptr<View> Made(const Engine::ObjectTemplate& from, const char* parent) {
    // The runtime keeps the view, so the shared pointer is non-owning and must not be used after
    // the rig is gone. The parent is a separate canvas, so a later change of parent can be seen.
    return Engine::DI::NonOwning(from.InstantiateAs<View>(runtime.CreateObject(parent)));
  }
  Engine::Runtime runtime;
  GameCheckOutView* view =
      GameCheckOutViewTemplate().InstantiateAs<GameCheckOutView>(runtime.CreateObject("GameCanvas"));
};

TEST(GameCheckOutView, SetUpFramesTheScreenViewPanelsOnlyAndHidesItself) {
  // The second round uses a box panel that is no screen view and so has no transform to move; the
  // set-up must accept it and still frame the level-up panel.
  for (bool screenBox : {true, false}) {
    SCOPED_TRACE(screenBox);
    CheckOutRig rig;
    auto levelUp = rig.Made<PetLevelUpPanelView>(PetLevelUpPanelViewTemplate(), "LevelUpCanvas");
    std::shared_ptr<ITreasureBoxPanelView> box;
    if (screenBox)
      box = rig.Made<TreasureBoxPanelView>(TreasureBoxPanelViewTemplate(), "BoxCanvas");
    else
      box = std::make_shared<TestSupport::PlainTreasureBoxPanelView>();  // no screen view
    // Both panels are handed over before SetUp, since that is where they are moved under the
    // checkout view.
    rig.view->SetPetLevelUpPanelView(levelUp);
    rig.view->SetTreasureBoxPanelView(box);
    rig.view->SetUp();
    EXPECT_EQ(levelUp->GetTransform().Parent(), &rig.view->GetTransform());
    if (screenBox) {
      // The cast to a reference throws if the box is of another type, so a wrong box cannot pass
      // unnoticed.
      EXPECT_EQ(dynamic_cast<TreasureBoxPanelView&>(*box).GetTransform().Parent(), &rig.view->GetTransform());
    }
    EXPECT_FALSE(rig.view->IsActive());
  }
}

TEST(GameCheckOutView, ShowsHidesAndPlaysItsAppearing) {
  CheckOutRig rig;
  // No panels were set on this view, and the set-up still completes: framing them is optional.
  rig.view->SetUp();
  auto presenter = std::make_shared<GameCheckOutPresenter>(Engine::DI::NonOwning(rig.view));
  presenter->Show();
  EXPECT_TRUE(rig.view->IsActive());
  presenter->Hide();
  EXPECT_FALSE(rig.view->IsActive());
  rig.view->SetActive(true);
  EXPECT_TRUE(rig.view->IsActive());
  rig.view->SetActive(false);
  EXPECT_FALSE(rig.view->IsActive());
  presenter->Show();
  // The panel is shown again before the animation starts, and the state "Show" is expected at
  // once, without running a frame.
  presenter->PlayAppearingAnim();
  auto* animator = rig.view->GetGameObject().GetComponent<Engine::Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

TEST(GameCheckOutView, AMissingAnimatorStopsTheSetUp) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("GameCheckOutView");
  auto* view = object.AddComponent<GameCheckOutView>();
  // The transform is supplied so that the animator is the part this bare object lacks.
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
