/*
 * Runs the confirm and unlock tips with a real animator and real buttons, while time moves only
 * through the presenter's OnUpdate. The fixture builds the object, its animator and the clips the
 * views are given; each test adds its own view and parts. A tip goes through the same stages in
 * both tests: show clip with dead buttons, live buttons, hide clip, inactive.
 */
#include "ui/tips/animated_tip_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/exceptions.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using Engine::UI::ClickResult;

struct AnimatedTipTest : ::testing::Test {
  AnimatedTipTest() {
    Engine::AnimatorSettings settings;
    // The lengths 0.5 and 0.25 are exact as floats, so an update by the same number ends exactly
    // at the end of the clip.
    settings.layers.push_back(
        {.states = {{.name = "Show", .length = 0.5f}, {.name = "Hide", .length = 0.25f}}});
    animator = tip.AddComponent<Engine::Animator>(settings);
    // The clips are taken by position, in the order the states are listed: 0 is Show and 1 is
    // Hide.
    animation = {animator, &animator->AnimationClips()[0], &animator->AnimationClips()[1]};
  }
  // The button and image are added first, so they are already on the object when the view
  // component joins them.
  GameUI::UIButtonView* Button(const std::string& name) {
    Engine::GameObject& o = tip.CreateChild(name);
    o.AddComponent<Engine::UI::Button>();
    o.AddComponent<Engine::UI::Image>();
    return o.AddComponent<GameUI::UIButtonView>();
  }
  ClickResult Click(Engine::Component* c) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(c->GetGameObject());
  }
  Engine::Runtime runtime;
  // Its initializer uses the runtime, which therefore has to be declared above it.
  Engine::GameObject& tip = runtime.CreateObject("Tip");
  Engine::Animator* animator = nullptr;
  GameUI::TipAnimationParts animation;
};

TEST_F(AnimatedTipTest, ConfirmButtonIsDeadDuringTheShowClipAndHideRunsTheHideState) {
  auto* view = tip.AddComponent<GameUI::ConfirmTipView>();
  auto* button = Button("Confirm");
  auto* message = tip.CreateChild("Message").AddComponent<Engine::UI::Text>();
  view->SetParts(animation, message, button);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());

  // The runtime owns the view, so the pointer gets a deleter that does nothing; the default one
  // would delete the component a second time.
  GameUI::ConfirmTipPresenter presenter(std::shared_ptr<GameUI::IConfirmTipView>(view, [](auto*) {}));
  presenter.SetTitle("Slot unlocked");
  presenter.Show();
  EXPECT_EQ(message->GetText(), "Slot unlocked");
  EXPECT_EQ(Click(button), ClickResult::NotInteractable);
  // Lets the whole show clip pass, after which the button accepts a click.
  presenter.OnUpdate(0.5f);
  EXPECT_EQ(Click(button), ClickResult::Clicked);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  // The first click has already started the hide state, so a second one during it must not count.
  EXPECT_EQ(Click(button), ClickResult::NotInteractable);
  presenter.OnUpdate(0.25f);
  EXPECT_FALSE(view->IsActive());
}

TEST_F(AnimatedTipTest, UnlockTipShowsItsPriceAndNeedsEveryRequiredPart) {
  auto* view = tip.AddComponent<GameUI::UnlockTipView>();
  // The currency text is left null here to show that set-up refuses to go on without it.
  GameUI::UnlockTipView::Parts parts{Button("Confirm"), Button("Cancel"),
                                     tip.CreateChild("Currency").AddComponent<Engine::UI::Image>(), nullptr};
  view->SetParts(animation, parts);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
  parts.currencyText = tip.CreateChild("Amount").AddComponent<Engine::UI::Text>();
  // Hands over the completed parts before trying again; the failed set-up does not keep the same
  // view from being set up later.
  view->SetParts(animation, parts);
  view->SetUp();

  GameUI::UnlockTipPresenter presenter(std::shared_ptr<GameUI::IUnlockTipView>(view, [](auto*) {}));
  presenter.SetUp();
  presenter.SetConsumeCurrencyAmount(30);
  presenter.SetConsumeCurrencySprite(Engine::Sprite("Diamond"));
  // No message text was given to the view, so this call must pass without effect; unlike the
  // currency text, that part may be missing.
  presenter.SetMessage("no message text: ignored");
  presenter.Show();
  EXPECT_EQ(parts.currencyText->GetText(), "30");
  EXPECT_EQ(parts.currencyImage->GetSprite().Name(), "Diamond");
  EXPECT_EQ(Click(parts.cancelButtonView), ClickResult::NotInteractable);
  presenter.OnUpdate(0.5f);
  EXPECT_EQ(Click(parts.cancelButtonView), ClickResult::Clicked);
  presenter.OnUpdate(0.25f);
  EXPECT_FALSE(view->IsActive());
}

}  // namespace
