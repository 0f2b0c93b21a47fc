/*
 * Checks how panels are shown and hidden under a block that takes the touches while an animation
 * lasts. The fixture puts two panels and the block on one canvas; the tests start a show or a
 * hide, move time with OnUpdate and press the panels' buttons to see what a touch would reach. One
 * animation runs at a time, and a request made meanwhile is logged and dropped. The last test
 * stands apart and covers the game facade's enter handler.
 */
#include "slotgame/shell/screen_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../support/captured_log.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/timer/time_event.h"
#include "slotgame/shell/game_system_shell.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::GameSystem;
using Engine::UI::ClickResult;
using Logging::LogLevelEnum;

// A panel with one button on a canvas, the shell's block drawn above it, and the animator over both.
struct ScreenAnimatorTest : ::testing::Test {
  ScreenAnimatorTest() {
    auto& canvas = runtime.CreateObject("GameSystemCanvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    // Both panels are made before the block, because a later child of the canvas is drawn above
    // the earlier ones and takes their clicks.
    panel = MakePanel(canvas, "StorePanel");
    other = MakePanel(canvas, "DialogPanel");
    block = GameSystemBlockTemplate().Instantiate(canvas).GetComponent<GameSystemBlock>();
    block->SetUp();
    // The block belongs to its game object, so the animator gets a shared pointer without an
    // owner, which never deletes it.
    animator =
        std::make_shared<ScreenAnimator>(std::shared_ptr<IGameSystemBlock>(std::shared_ptr<void>{}, block),
                                         std::make_shared<GameFramework::Timer::EventInvoker>());
  }
  struct Panel : GameFramework::ScreenViewBase {
    void SetUpHook_() override {}
  };
  // Builds a hidden panel whose button is ready to be clicked. The button is smaller than the
  // panel, and the Animator has empty settings because the tests measure time and not clips.
  Panel* MakePanel(Engine::GameObject& canvas, const std::string& name) {
    auto& object = canvas.CreateChild(name);
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({100.0f, 100.0f});
    auto* view = object.AddComponent<Panel>();
    view->SetRectTransform(rect);
    auto& button = object.CreateChild("button_");
    button.AddComponent<Engine::RectTransform>()->SetSizeDelta({50.0f, 50.0f});
    button.AddComponent<Engine::UI::Button>();
    button.AddComponent<Engine::UI::Image>();
    button.AddComponent<GameUI::UIButtonView>()->SetUp();
    object.AddComponent<Engine::Animator>(Engine::AnimatorSettings{});
    view->Hide();
    return view;
  }
  ClickResult Press(const std::string& panelName) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(panelName + "/button_");
  }

  // Declared first and so destroyed last: it still captures while the members below are torn down.
  TestSupport::CapturedLog log;
  Engine::Runtime runtime;
  Panel* panel = nullptr;
  Panel* other = nullptr;
  GameSystemBlock* block = nullptr;
  std::shared_ptr<ScreenAnimator> animator;
};

TEST_F(ScreenAnimatorTest, AShowBlocksTouchesForItsDurationThenFreesThem) {
  EXPECT_FALSE(block->IsActive()) << "hidden after set-up";
  EXPECT_FLOAT_EQ(animator->GetShowAnimDuration(), 0.333f);
  EXPECT_FLOAT_EQ(animator->GetHideAnimDuration(), 0.25f);
  animator->ScreenShow(nullptr, *panel);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(block->IsActive());
  EXPECT_EQ(Press("StorePanel"), ClickResult::Covered) << "touches reach only the block";
  // 0.3 s is short of the 0.333 s show, while 0.3 + 0.05 = 0.35 s is past it.
  animator->OnUpdate(0.3f);
  EXPECT_TRUE(block->IsActive());
  animator->OnUpdate(0.05f);
  EXPECT_FALSE(block->IsActive());
  EXPECT_EQ(Press("StorePanel"), ClickResult::Clicked);
}

TEST_F(ScreenAnimatorTest, ARequestDuringAnAnimationIsDroppedWithAWarningNamingBothPanels) {
  animator->ScreenShow(nullptr, *panel);
  animator->OnUpdate(0.1f);
  // The running show belongs to this same panel, and even so its hide is refused.
  animator->ScreenHide(panel->GetGameObject().GetComponent<Engine::Animator>(), *panel);
  animator->ScreenShow(nullptr, *other);
  EXPECT_EQ(log.Count(LogLevelEnum::Warn,
                      "Open UI animation is conflict. Current : StorePanel. Conflict : StorePanel"),
            1);
  EXPECT_EQ(log.Count(LogLevelEnum::Warn,
                      "Open UI animation is conflict. Current : StorePanel. Conflict : DialogPanel"),
            1);
  // Runs well past the end of the show, so a request that had been queued would have started by
  // now.
  animator->OnUpdate(1.0f);
  EXPECT_TRUE(panel->IsActive()) << "the dropped hide leaves it shown";
  EXPECT_FALSE(other->IsActive()) << "the dropped show is not queued";
  EXPECT_FALSE(block->IsActive());
}

TEST_F(ScreenAnimatorTest, AHideBlocksThenHidesThePanelAndTheBlockAndANewShowIsAccepted) {
  // The fixture leaves panels hidden, so this one is shown directly, without an animation that
  // would block the hide.
  panel->Show();
  animator->ScreenHide(nullptr, *panel);
  EXPECT_TRUE(panel->IsActive()) << "its hide animation plays first";
  // The two results differ: this panel is hidden itself, while the next one is visible but lies
  // under the block.
  EXPECT_EQ(Press("DialogPanel"), ClickResult::Inactive);
  EXPECT_EQ(Press("StorePanel"), ClickResult::Covered);
  animator->OnUpdate(0.0f);  // a stopped clock does not end it
  EXPECT_TRUE(block->IsActive());
  // Reaching the 0.25 s duration exactly is enough to end the hide.
  animator->OnUpdate(0.25f);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FALSE(block->IsActive());
  animator->ScreenShow(nullptr, *other);
  EXPECT_TRUE(other->IsActive());
  EXPECT_EQ(log.Count(LogLevelEnum::Warn, "conflict"), 0);
}

TEST(LittlePirrinGameFacade, StartGameRunsTheLatestEnterHandlerAndNothingBeforeOne) {
  GameLogic::LittlePirrinGame::LittlePirrinGameFacade facade;
  // With no handler registered yet, this must simply do nothing.
  facade.StartGame();
  std::string entered;
  auto first = facade.RegisterEnterLittlePirrinGameEvent([&] { entered += "first "; });
  // Takes the place of the first handler, although the first subscription is still held.
  auto second = facade.RegisterEnterLittlePirrinGameEvent([&] { entered += "second "; });
  facade.StartGame();
  EXPECT_EQ(entered, "second ");
}

}  // namespace
