/*
 * Resolves the debug panel and its log presenter from a container that a module has filled, then
 * drives them as a player would: rows go into the presenter, clicks go through the event system,
 * and results are read back from the view's text and active flag. The other tests call the view
 * directly, for appending, clearing and scrolling, and for a set-up that lacks parts. The rig must
 * load the module before it resolves, since the bindings come from there.
 */
#include "ui/debug/ui_debug_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "framework/exceptions.h"

namespace {

using Engine::UI::ClickResult;

// The game log's viewer as the main scene binds it.
struct DebugViewRig {
  DebugViewRig() {
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    auto* module = runtime.CreateObject("Modules").AddComponent<GameUI::GameLogicDebugModule>();
    module->SetUIDebugView(GameUI::UIDebugViewTemplate());
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
    Engine::DI::Request request;
    // The view is asked for by type plus tag, the presenter by type alone. The first test holds
    // only if both end at the same panel object.
    request.service = &typeid(GameUI::UIDebugView);
    request.tag = &typeid(Logging::GameLogicUIDebugView);
    view = kernel.Resolve<GameUI::UIDebugView>(request);
    view->SetUp();
    presenter = kernel.Get<Logging::LogUiDebugPresenter>();
  }
  ClickResult Click(const std::string& name) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(*view->GetGameObject().FindChild(name));
  }

  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  std::shared_ptr<GameUI::UIDebugView> view;
  std::shared_ptr<Logging::LogUiDebugPresenter> presenter;
};

TEST(UIDebugView, TheLogViewerDrivesTheOneTaggedPanelThroughItsButtons) {
  DebugViewRig rig;
  EXPECT_FALSE(rig.view->IsActive());
  EXPECT_EQ(rig.view->Text(), "");
  std::vector<std::string> rows(60, "line");
  rows[55] = "an ERROR line";
  rig.presenter->SetDebugMessage(rows);
  rig.presenter->Show();
  EXPECT_TRUE(rig.view->IsActive());
  // The marked-up row is 31 characters long (15 + 4 + 8 + 4), so a match at this position means
  // row 50 closes the page with no line break after it.
  EXPECT_EQ(rig.view->Text().rfind("<color=#B5E61D>[50]</color>line"), rig.view->Text().size() - 31);
  ASSERT_EQ(rig.Click("prevButton_"), ClickResult::Clicked);  // previous walks upward
  // rows[55] is labelled [56] because the labels count from 1.
  EXPECT_NE(rig.view->Text().find("<color=red><color=#B5E61D>[56]</color>an ERROR line</color>"),
            std::string::npos);
  ASSERT_EQ(rig.Click("closeButton_"), ClickResult::Clicked);
  EXPECT_FALSE(rig.view->IsActive());
}

TEST(UIDebugView, LinesAppendWithABreakAndTheContentScrollsBackToTheTop) {
  DebugViewRig rig;
  rig.view->AppendLine("one");
  rig.view->AppendLine("two");
  EXPECT_EQ(rig.view->Text(), "one\ntwo\n");
  auto* content =
      rig.view->GetGameObject().FindChild("contentTransform_")->GetComponent<Engine::RectTransform>();
  content->SetAnchoredPosition(Engine::Vector2(0, 120));
  rig.view->ResetContentRect();
  EXPECT_EQ(content->AnchoredPosition().y, 0);
  rig.view->ClearLog();
  EXPECT_EQ(rig.view->Text(), "");
}

TEST(UIDebugView, AMissingPartFailsItsSetUp) {
  Engine::Runtime runtime;
  auto* view = runtime.CreateObject("UIDebugView").AddComponent<GameUI::UIDebugView>();
  // With a rect transform in place, set-up must still fail on the other parts, which were left
  // unset.
  view->SetRectTransform(view->GetGameObject().AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
