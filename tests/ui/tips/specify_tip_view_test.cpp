/*
 * Builds the tip from its template under a canvas object and works it through its real presenter,
 * reading the results from the child objects by name. Buttons are pressed through the event
 * system, so a press passes from the button through the view and presenter to the registered
 * handler. A second test gives the view an incomplete set of parts.
 */
#include "ui/tips/specify_tip_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "ui/tips/item_tip_presenters.h"

namespace {

TEST(SpecifyTipView, StartsHiddenShowsWhatItsPresenterSetsAndEachButtonRunsItsOneHandler) {
  Engine::Runtime runtime;
  auto* view =
      GameUI::SpecifyTipViewTemplate().InstantiateAs<GameUI::SpecifyTipView>(runtime.CreateObject("Canvas"));
  view->SetUp();
  EXPECT_FALSE(view->IsActive()) << "hidden after set-up";
  // An empty owner combined with the view's address makes a shared pointer that is not null but
  // owns nothing, so releasing it leaves the view to the runtime.
  GameUI::SpecifyTipPresenter presenter(
      std::shared_ptr<GameUI::ISpecifyTipView>(std::shared_ptr<void>(), view));
  presenter.SetTitle("Swap?");
  presenter.SetLeftItemSprite(Engine::Sprite("coin"));
  presenter.SetRightItemSprite(Engine::Sprite("fish"));
  Engine::GameObject& object = view->GetGameObject();
  // Texts and sprites are read while the tip is still hidden: the presenter's setters work before
  // it is shown.
  EXPECT_EQ(object.FindChild("titleText_")->GetComponent<Engine::UI::Text>()->GetText(), "Swap?");
  EXPECT_EQ(object.FindChild("leftImage_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(), "coin");
  EXPECT_EQ(object.FindChild("rightImage_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(), "fish");

  std::vector<std::string> pressed;
  presenter.RegisterOnClickConfirmButton([&] { pressed.push_back("first"); });
  // Replaces the handler above, so the press below adds "yes" and not "first".
  presenter.RegisterOnClickConfirmButton([&] { pressed.push_back("yes"); });
  presenter.RegisterOnClickCancelButton([&] { pressed.push_back("no"); });
  view->GetGameObject().SetActive(true);  // the tip has no show of its own: its caller shows it
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  events.Click(*object.FindChild("confirmButton_"));
  events.Click(*object.FindChild("cancelButton_"));
  EXPECT_EQ(pressed, (std::vector<std::string>{"yes", "no"}));
}

TEST(SpecifyTipView, AMissingPartStopsItsSetUp) {
  Engine::Runtime runtime;
  Engine::GameObject& object = runtime.CreateObject("SpecifyTipView");
  auto* view = object.AddComponent<GameUI::SpecifyTipView>();
  // The rectangle and the title are supplied, so the exception comes from the parts that are still
  // missing.
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  GameUI::SpecifyTipView::Parts parts;
  parts.titleText_ = object.CreateChild("titleText_").AddComponent<Engine::UI::Text>();
  view->SetParts(parts);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
