// One currency counter: its presenter over the real view, and the displayer's layouts over four counters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/currency/game_currency_view.h"
#include "support/recording_currency.h"
#include "ui/currency/currency_view_position.h"

namespace {

using Engine::UI::ClickResult;
using GameLogic::LittlePirrinGame::GameCurrencyDisplayer;
using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
using GameLogic::LittlePirrinGame::GameCurrencyView;
using GameUI::CurrencyViewPosition;
using TestSupport::FakeCounter;

// Puts one counter on screen: its view comes from the template under a canvas, and view and
// presenter are both set up before each test, which leaves the counter hidden. The presenter does
// not own the view; the runtime does, and being declared before the presenter it is destroyed
// after it.
struct CounterOnScreen : ::testing::Test {
  CounterOnScreen() {
    view = GameLogic::LittlePirrinGame::GameCurrencyViewTemplate("creditView_")
               .InstantiateAs<GameCurrencyView>(runtime.CreateObject("Canvas"));
    view->SetUp();
    presenter.SetView(Engine::DI::NonOwning<GameLogic::LittlePirrinGame::IGameCurrencyView>(view));
    presenter.SetUp();
  }
  // Reads the label itself, not the presenter's amount, so a number that never reached the view
  // would fail.
  std::string Text() {
    return runtime.FindAny("creditView_/currencyText_")->GetComponent<Engine::UI::Text>()->GetText();
  }
  bool Shown() { return view->GetGameObject().ActiveSelf(); }
  // Goes through the event system by path, so a disabled button can turn the click down.
  ClickResult ClickPlus() {
    return runtime.Extension<Engine::UI::EventSystem>().Click("creditView_/plusBtn_");
  }

  Engine::Runtime runtime;
  GameCurrencyView* view = nullptr;
  GameCurrencyPresenter presenter;
};

TEST_F(CounterOnScreen, ShowsEachAmountAsPlainDigits) {
  EXPECT_FALSE(Shown()) << "hidden after set-up";
  // The counter is still hidden here; its text follows the amount all the same.
  presenter.SetNumber(1234567);
  EXPECT_EQ(Text(), "1234567");
  presenter.IncreaseNumber(33);
  EXPECT_EQ(Text(), "1234600");
  // A negative amount subtracts, and 1234600 - 1234600 must show a zero, not an empty label.
  presenter.IncreaseNumber(-1234600);
  EXPECT_EQ(Text(), "0");
  EXPECT_EQ(presenter.GetCurrentAmount(), 0);
  presenter.Show();
  presenter.SetRectPosition(Engine::Vector2(-420, -60));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(view->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().x, -420.0f);
  presenter.Hide();
  EXPECT_FALSE(Shown());
}

TEST_F(CounterOnScreen, ThePlusButtonRunsTheRegisteredActionOnlyWhileEnabled) {
  presenter.Show();
  presenter.EnableButtonEvent();
  ASSERT_EQ(ClickPlus(), ClickResult::Clicked) << "nothing registered: a no-op";
  int opened = 0;
  // Registered once: the listener outlasts DisableButtonEvent, so the click after enabling again
  // brings the count to 2.
  auto plus = presenter.RegisterOnClickPlusBtn([&] { ++opened; });
  ClickPlus();
  EXPECT_EQ(opened, 1);
  presenter.DisableButtonEvent();
  EXPECT_NE(ClickPlus(), ClickResult::Clicked);
  EXPECT_EQ(opened, 1);
  presenter.EnableButtonEvent();
  ClickPlus();
  EXPECT_EQ(opened, 2);
}

TEST_F(CounterOnScreen, ThePlusAnimationPlaysItsShowState) {
  auto* animator = view->GetGameObject().GetComponent<Engine::Animator>();
  EXPECT_GT(presenter.GetPlayPlusDuration(), 0.0f);
  // Compared exactly, so the presenter must pass on the Show clip's length unscaled.
  EXPECT_EQ(presenter.GetPlayPlusDuration(), *animator->GetClipLength("Show"));
  presenter.PlayPlusAnimator();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

// Balances arrive from login on, before the menu hands the counter its view.
TEST(GameCurrencyPresenter, KeepsTheAmountBeforeItHasAView) {
  // Neither SetView nor SetUp is called. The amounts still add up, 500 + 20 = 520, Show and
  // EnableButtonEvent must cope without a view, and the duration falls back to 0.
  GameCurrencyPresenter presenter;
  presenter.SetNumber(500);
  presenter.IncreaseNumber(20);
  presenter.Show();
  presenter.EnableButtonEvent();
  EXPECT_EQ(presenter.GetCurrentAmount(), 520);
  EXPECT_EQ(presenter.GetPlayPlusDuration(), 0.0f);
}

// Builds the displayer over four fake counters and eight layouts. Tests fill the layouts after
// construction, so the displayer has to read them when a screen is entered, not when it is built.
struct DisplayerRig {
  DisplayerRig() {
    for (auto& layout : layouts) layout = std::make_shared<CurrencyViewPosition>();
    displayer = std::make_shared<GameCurrencyDisplayer>(
        counters[0].presenter, counters[1].presenter, counters[2].presenter, counters[3].presenter,
        layouts[0], layouts[1], layouts[2], layouts[3], layouts[4], layouts[5], layouts[6], layouts[7]);
  }
  FakeCounter counters[4];
  std::shared_ptr<CurrencyViewPosition> layouts[8];
  std::shared_ptr<GameCurrencyDisplayer> displayer;
};

TEST(GameCurrencyDisplayer, EachScreenAppliesItsOwnLayoutToAllFourCounters) {
  using Enter = std::function<void(GameCurrencyDisplayer&)>;
  // The rows stand in the order in which the constructor takes the layouts, since screen i is
  // expected to apply layouts[i]. Moving a row here breaks the test even with the displayer
  // unchanged.
  const std::vector<std::pair<std::string, Enter>> screens = {
      {"pet room", [](GameCurrencyDisplayer& d) { d.EnterPetRoom(); }},
      {"gacha room", [](GameCurrencyDisplayer& d) { d.EnterGaShaPonRoom(); }},
      {"feed room", [](GameCurrencyDisplayer& d) { d.EnterFeedRoom(); }},
      {"facility mode", [](GameCurrencyDisplayer& d) { d.EnterFacilityMode(); }},
      {"store page", [](GameCurrencyDisplayer& d) { d.EnterStorePage(); }},
      {"game system store", [](GameCurrencyDisplayer& d) { d.EnterGameSystemStore(); }},
      {"achievement", [](GameCurrencyDisplayer& d) { d.EnterAchievement(); }},
      {"season pass", [](GameCurrencyDisplayer& d) { d.EnterSeasonPass(); }},
  };
  for (int index = 0; index < static_cast<int>(screens.size()); ++index) {
    const auto& [screen, enter] = screens[static_cast<std::size_t>(index)];
    SCOPED_TRACE(screen);
    DisplayerRig rig;
    // Layout i shows counter i % 4 only, clickable on odd screens, at (i, counter); every other layout is
    // the opposite, so a wrong pick shows.
    for (int layout = 0; layout < 8; ++layout) {
      // This order must match the order of the counters: states[2], yarn, belongs to counters[2].
      GameUI::CurrencyViewState* states[] = {
          &rig.layouts[layout]->CoinState, &rig.layouts[layout]->DiamondState,
          &rig.layouts[layout]->YarnState, &rig.layouts[layout]->SilverVineState};
      for (int counter = 0; counter < 4; ++counter) {
        // For screen 5, layout 5 shows only counter 1 (5 % 4) with the buttons on; the other seven
        // layouts show counters 0, 2 and 3 with the buttons off.
        const bool mine = layout == index;
        const bool active = mine ? counter == index % 4 : counter != index % 4;
        *states[counter] = {active, mine ? index % 2 == 1 : index % 2 == 0,
                            Engine::Vector2(static_cast<float>(layout), static_cast<float>(counter))};
      }
    }
    enter(*rig.displayer);
    for (int counter = 0; counter < 4; ++counter) {
      const auto& view = *rig.counters[counter].view;
      EXPECT_EQ(view.shown, counter == index % 4) << "counter " << counter;
      EXPECT_EQ(view.plusEnabled, index % 2 == 1) << "counter " << counter;
      // x tells which layout was applied and y which of its states: x = 2 on screen 5 would mean
      // that layouts[2] was taken.
      EXPECT_EQ(view.position.x, static_cast<float>(index));
      EXPECT_EQ(view.position.y, static_cast<float>(counter));
    }
  }
}

TEST(GameCurrencyDisplayer, HidingAllLeavesEachCountersPlaceAndButton) {
  DisplayerRig rig;
  // All four states are alike, so the same expectations fit each counter.
  for (auto* state : {&rig.layouts[0]->CoinState, &rig.layouts[0]->DiamondState, &rig.layouts[0]->YarnState,
                      &rig.layouts[0]->SilverVineState})
    *state = {true, true, Engine::Vector2(7, 8)};
  rig.displayer->EnterPetRoom();
  // Hiding may change visibility only; the place and the enabled button set by EnterPetRoom must
  // stay.
  rig.displayer->HideAllCurrency();
  for (const auto& counter : rig.counters) {
    EXPECT_FALSE(counter.view->shown);
    EXPECT_TRUE(counter.view->plusEnabled);
    EXPECT_EQ(counter.view->position.x, 7.0f);
  }
  // The next screen shows them again.
  rig.displayer->EnterPetRoom();
  // Entering the same screen is enough, so hiding has not switched off the layout's own active
  // flags.
  for (const auto& counter : rig.counters) EXPECT_TRUE(counter.view->shown);
}

}  // namespace
