/*
 * Drives the betting controls' real views through their presenters. Clicks go in by object path,
 * and the checks read the events raised, the sounds heard and which objects are active. A test
 * makes a view from its template, sets it up, shares it with a presenter and holds the returned
 * subscriptions in locals while it clicks. Time passes when a test says so: the repeat and the
 * credit notice run on the presenter's OnUpdate, the bet tip on the runtime's Step.
 */
#include "slotgame/betting/bet_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../feed_room_rig.h"
#include "engine/ui/selectables.h"
#include "framework/animators/animation_player.h"
#include "framework/exceptions.h"
#include "framework/timer/time_event.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_control_views.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/widgets/ui_press_button_view.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using Names = std::vector<std::string>;

struct BetControlsTest : ::testing::Test, FeedRoomTest::ViewRig {
  // Hands over the rig's sound player before SetUp, so the sounds the view plays are the ones
  // Heard() reports.
  template <class View>
  View* MakeWithSound(const Engine::ObjectTemplate& objectTemplate) {
    auto* view = Make<View>(objectTemplate);
    view->SetGameSoundPlayer(sound);
    view->SetUp();
    return view;
  }
  // Dereferences the result of FindAny unchecked, so the path must name an existing object.
  // Inactive objects are found too, which the checks on hidden buttons rely on.
  Engine::GameObject& Object(const std::string& path) { return *runtime.FindAny(path); }
  // Press and Release are separate so that a test can let time pass between them; Click leaves no
  // room for a hold.
  void Press(const std::string& path) {
    runtime.Extension<Engine::UI::EventSystem>().PointerDown(Object(path));
  }
  void Release(const std::string& path) {
    runtime.Extension<Engine::UI::EventSystem>().PointerUp(Object(path));
  }
  bool Active(const std::string& path) { return Object(path).ActiveInHierarchy(); }
};

TEST_F(BetControlsTest, EachBetButtonRaisesItsSlotThenSounds) {
  auto* view = MakeWithSound<BetButtonsView>(BetButtonsViewTemplate());
  BetButtonsPresenter presenter(Share<IBetButtonsView>(view));
  presenter.SetUp();
  Names events;
  // The handler runs inside the click. An empty Heard() at that moment shows that the sound has
  // not been played yet; the "Bet" read after the click shows that it follows.
  auto s = presenter.RegisterOnClickBetButtonsEvent([&](int slot) {
    events.push_back("slot " + std::to_string(slot));
    EXPECT_TRUE(Heard().empty()) << "the sound follows the event";
  });
  ASSERT_EQ(view->GetButtonAmount(), 9);
  // First, middle and last of the nine slots, 0 to 8. Reading Heard() also empties it, otherwise
  // the second pass would find two "Bet" entries.
  for (int slot : {0, 4, 8}) {
    Click("BetButtonsView/uiPressButtonViews_" + std::to_string(slot));
    EXPECT_EQ(Heard(), Names{"Bet"});
  }
  EXPECT_EQ(events, (Names{"slot 0", "slot 4", "slot 8"}));

  // The disabled click leaves the count at 3. After EnableAll the same subscription delivers slot
  // 2, so disabling does not drop the handlers.
  presenter.DisableAll();
  Click("BetButtonsView/uiPressButtonViews_2");
  EXPECT_EQ(events.size(), 3u);
  presenter.EnableAll();
  Click("BetButtonsView/uiPressButtonViews_2");
  EXPECT_EQ(events.back(), "slot 2");
  // Slot 9 is one past the last valid index, 8, and is refused with an exception instead of an
  // empty subscription.
  EXPECT_THROW(view->RegisterOnButtonClickEvent(9, [] {}).Reset(),
               GameFramework::ArgumentOutOfRangeException);
}

TEST_F(BetControlsTest, HoldingABetButtonRepeatsWhileThePresenterTicks) {
  auto* view = MakeWithSound<BetButtonsView>(BetButtonsViewTemplate());
  BetButtonsPresenter presenter(Share<IBetButtonsView>(view));
  presenter.SetUp();
  int presses = 0;
  auto s = presenter.RegisterOnClickBetButtonsEvent([&](int) { ++presses; });
  Press("BetButtonsView/uiPressButtonViews_1");
  EXPECT_EQ(presses, 1) << "once at the press";
  // 91 frames of 1/60 s are about 1.52 s of holding. The repeat gets its time from OnUpdate, so
  // without these calls the count would stay at the single press.
  for (int frame = 0; frame < 60 + 31; ++frame) presenter.OnUpdate(1.0f / 60.0f);
  // A lower bound: the first press plus at least four repeats, leaving the exact repeat interval
  // open.
  EXPECT_GE(presses, 5) << "then repeatedly after the hold";
  Release("BetButtonsView/uiPressButtonViews_1");
  const int held = presses;
  // A further second of ticks after the release must add nothing, so the release ends the repeat
  // for good.
  for (int frame = 0; frame < 60; ++frame) presenter.OnUpdate(1.0f / 60.0f);
  EXPECT_EQ(presses, held);
}

TEST_F(BetControlsTest, IncreaseAllHidesItsAllCreditButtonButKeepsItWired) {
  auto* view = MakeWithSound<IncreaseAllView>(IncreaseAllViewTemplate());
  IncreaseAllPresenter presenter(Share<IIncreaseAllView>(view));
  int byOne = 0;
  int byAll = 0;
  auto a = presenter.RegisterOnClickIncreaseAllInOneTimeButtonEvent([&] { ++byOne; });
  auto b = presenter.RegisterOnClickIncreaseAllByAllCreditButtonEvent([&] { ++byAll; });
  EXPECT_FALSE(Active("IncreaseAllView/increaseAllByAllCreditButton_"));
  // The button is inactive, and a click on an inactive object is answered with Inactive, so the
  // test invokes the component directly to reach its handler.
  auto* allCredit =
      Object("IncreaseAllView/increaseAllByAllCreditButton_").GetComponent<GameUI::UIButtonView>();
  allCredit->InvokeOnClick();
  Click("IncreaseAllView/increaseAllInOneTimeButton_");
  EXPECT_EQ(byOne, 1);
  EXPECT_EQ(byAll, 1);
  // Two handlers have run by now, yet just one "Bet" is heard: these buttons are silent by
  // themselves and the sound comes from this call.
  presenter.PlayClickIncreaseAllButtonSound();
  EXPECT_EQ(Heard(), Names{"Bet"});

  // Disabling covers the hidden button as well: neither the direct invocation nor the click moves
  // the sum from 2.
  presenter.DisableButton();
  allCredit->InvokeOnClick();
  Click("IncreaseAllView/increaseAllInOneTimeButton_");
  EXPECT_EQ(byOne + byAll, 2);
  // Enabled again before the handlers are cleared, so that the silence that follows is due to the
  // clearing and not to the disabled state.
  presenter.EnableButton();
  presenter.ClearButtonsAction();
  allCredit->InvokeOnClick();
  Click("IncreaseAllView/increaseAllInOneTimeButton_");
  EXPECT_EQ(byOne + byAll, 2) << "both handlers removed";
}

TEST_F(BetControlsTest, ResetAllAndTheBlockedStartButton) {
  auto* reset = MakeWithSound<ResetAllView>(ResetAllViewTemplate());
  ResetAllPresenter resetAll(Share<IResetAllView>(reset));
  // Made without a sound player, unlike the reset view, so the one "Bet" heard below belongs to
  // the reset button.
  auto* blockadeView = Make<BlockadeStartView>(BlockadeStartViewTemplate());
  blockadeView->SetUp();
  BlockadeStartPresenter blockade(Share<IBlockadeStartView>(blockadeView));
  Names clicks;
  auto r = resetAll.RegisterResetAllOnButtonClickEvent([&] { clicks.push_back("reset"); });
  auto b = blockade.RegisterOnClickBlockadeStartEvent([&] { clicks.push_back("blocked start"); });
  Click("ResetAllView/resetAllButton_");
  Click("BlockadeStartView/blockadeStartView_");
  resetAll.PlayClickResetButtonSound();
  EXPECT_EQ(Heard(), Names{"Bet"});

  resetAll.DisableButton();
  blockade.DisableButton();
  Click("ResetAllView/resetAllButton_");
  Click("BlockadeStartView/blockadeStartView_");
  resetAll.EnableButton();
  blockade.EnableButton();
  // Hiding deactivates the whole view object, so the click is turned away as Inactive before it
  // reaches the button, even though the button has been enabled again.
  blockade.Hide();
  EXPECT_FALSE(Active("BlockadeStartView"));
  EXPECT_EQ(Click("BlockadeStartView/blockadeStartView_"), Engine::UI::ClickResult::Inactive);
  blockade.Show();
  Click("BlockadeStartView/blockadeStartView_");
  resetAll.ClearButtonsAction();
  Click("ResetAllView/resetAllButton_");
  // The first two entries come from the opening clicks, the third from the click after Show(). The
  // clicks made while disabled, hidden or cleared leave no entry.
  EXPECT_EQ(clicks, (Names{"reset", "blocked start", "blocked start"}));
}

TEST_F(BetControlsTest, TheCreditNoticeShowsForItsAnimationThenHides) {
  auto* view = Make<CreditNotEnoughView>(CreditNotEnoughViewTemplate());
  // The notice is timed by this player, which the view must have before SetUp.
  view->SetAnimationPlayer(std::make_shared<GameFramework::Animators::AnimationPlayer>(
      std::make_shared<GameFramework::Timer::EventInvoker>()));
  view->SetUp();
  CreditNotEnoughPresenter presenter(Share<ICreditNotEnoughView>(view));
  EXPECT_FALSE(Active("CreditNotEnoughView")) << "hidden at set-up";
  presenter.Show();
  EXPECT_TRUE(Active("CreditNotEnoughView"));
  // 1.4 s keeps the notice up and the next 0.1 s, 1.5 s in total, takes it down. The presenter
  // passes the time on, so an owner that stops calling OnUpdate leaves the notice on screen.
  presenter.OnUpdate(1.4f);
  EXPECT_TRUE(Active("CreditNotEnoughView"));
  presenter.OnUpdate(0.1f);
  EXPECT_FALSE(Active("CreditNotEnoughView"));
}

TEST_F(BetControlsTest, ThePleaseBetTipIsNotReplayedWhileShown) {
  auto* view = Make<PleaseBetTipView>(PleaseBetTipViewTemplate());
  view->SetUp();
  PleaseBetTipPresenter presenter(Share<IPleaseBetTipView>(view));
  EXPECT_FALSE(view->IsShown()) << "inactive after set-up";
  presenter.Show();
  EXPECT_TRUE(view->IsShown());
  // The steps add up to 1.0, 1.5 and 1.9 s. Had the second Show() restarted the tip, it would
  // close at 2.8 s and still be visible at 1.9 s.
  runtime.Step(1.0f);
  presenter.Show();  // within 1.8 s: no replay, the first close stands
  runtime.Step(0.5f);
  EXPECT_TRUE(view->IsShown());
  runtime.Step(0.4f);
  EXPECT_FALSE(view->IsShown()) << "closed 1.8 s after the first show";
  presenter.Show();
  EXPECT_TRUE(view->IsShown()) << "plays again once closed";
}

// Adding a component to a bare object succeeds; it is SetUp that reports the missing parts. A
// broken template therefore fails at start-up and not at the first click.
TEST_F(BetControlsTest, ViewsWithoutTheirPartsRefuseToSetUp) {
  auto& object = runtime.CreateObject("Bare");
  EXPECT_THROW(object.AddComponent<BetButtonsView>()->SetUp(), GameFramework::NullReferenceException);
  EXPECT_THROW(object.AddComponent<IncreaseAllView>()->SetUp(), GameFramework::NullReferenceException);
  EXPECT_THROW(object.AddComponent<ResetAllView>()->SetUp(), GameFramework::NullReferenceException);
  EXPECT_THROW(object.AddComponent<BlockadeStartView>()->SetUp(), GameFramework::NullReferenceException);
  EXPECT_THROW(object.AddComponent<CreditNotEnoughView>()->SetUp(), GameFramework::NullReferenceException);
  EXPECT_THROW(object.AddComponent<PleaseBetTipView>()->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
