// The adventure menu in the running main scene: the currency bar over the room after login, its "+"
// buttons, and the item controls as the menu's module binds them.
#include <gtest/gtest.h>

#include "engine/ui/graphics.h"
#include "network/account/account_info.h"
#include "network/login/player_login_checker.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/game/slot_game_rig.h"
#include "slotgame/items/gambling_item_round_presenter.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/menu/adventure_menu_module.h"

namespace SlotGameTest {
namespace {

using Engine::UI::ClickResult;

// Adds to the rig the way into the room and a reader for the number on a counter.
struct AdventureMenu : SlotGameRig {
  // The player's data downloaded (the rig answers the dialog) and the room entered.
  void Enter() {
    // Steps until the login reports that the player has entered, at most 1200 times, so a login
    // that never finishes fails the assertion below instead of hanging the test.
    for (int i = 0; i < 1200 && !Get<GameNetwork::PlayerLoginChecker>()->IsPlayerEnterScene(); ++i)
      Rt().Step();
    ASSERT_TRUE(Get<GameNetwork::PlayerLoginChecker>()->IsPlayerEnterScene());
    Frames(2);
  }
  std::string Text(const std::string& counter) {
    return Rt().FindAny(counter + "/currencyText_")->GetComponent<Engine::UI::Text>()->GetText();
  }
};

TEST_F(AdventureMenu, TheRoomShowsTheFourBalancesAndOnlyTheCoinAndDiamondPlusOpenTheShop) {
  Enter();
  auto account = Get<GameNetwork::AccountInfo>();
  // A balance above zero keeps the text comparison meaningful, as a counter that was never filled
  // in could also read 0.
  ASSERT_GT(account->CurrentCredits, 0);
  const struct {
    const char* counter;
    int balance;
    int page;  // the shop page its "+" opens, or -1
  } counters[] = {
      {"creditView_", account->CurrentCredits, 2},
      {"diamondView_", account->CurrentDiamonds, 3},
      {"yarnView_", account->CurrentYarns, -1},
      {"silverVineView_", account->CurrentSilverVines, -1},
  };
  // Asks for the state in the hierarchy, so the shop also counts as closed when a parent of it is
  // inactive.
  auto shopShown = [&] { return Rt().FindAny("NavigationMenuView")->ActiveInHierarchy(); };
  for (const auto& c : counters) {
    SCOPED_TRACE(c.counter);
    EXPECT_TRUE(Shown(c.counter));
    EXPECT_EQ(Text(c.counter), std::to_string(c.balance));
    const ClickResult plus = Click(std::string(c.counter) + "/plusBtn_");
    if (c.page >= 0) {
      EXPECT_EQ(plus, ClickResult::Clicked);
      EXPECT_TRUE(shopShown());
      // The opened page's tab has its selected picture.
      const std::string tab = "NavigationMenuView/buttons_/UIButtonView" + std::to_string(c.page);
      // The sprite name ends in the page number: the coin counter opens page 2, so its tab must
      // carry SelectTabButtonSprites2.
      EXPECT_EQ(Rt().FindAny(tab)->GetComponent<Engine::UI::Image>()->GetSprite().Name(),
                "SelectTabButtonSprites" + std::to_string(c.page));
      // The shop must be closed before the next counter, or shopShown() would still be true when
      // the yarn and silver vine buttons are expected to open nothing.
      ASSERT_EQ(Click("NavigationMenuView/closeButton_"), ClickResult::Clicked);
      Frames(1);
    } else {
      EXPECT_NE(plus, ClickResult::Clicked) << "the room's layout leaves it off";
      EXPECT_FALSE(shopShown());
    }
  }
}

TEST_F(AdventureMenu, TheResultStatementUsesTheFeedRoomLayoutAfterAGameHidAllCounters) {
  Enter();
  auto displayer = Get<GameCurrencyDisplayer>();
  // Hiding everything first means that EnterFeedRoom has to switch the credit and yarn counters on
  // itself; after Enter alone all four would already be showing.
  displayer->HideAllCurrency();
  for (const char* counter : {"creditView_", "diamondView_", "yarnView_", "silverVineView_"})
    EXPECT_FALSE(Shown(counter)) << counter;
  displayer->EnterFeedRoom();
  EXPECT_TRUE(Shown("creditView_"));
  EXPECT_TRUE(Shown("yarnView_"));
  EXPECT_FALSE(Shown("diamondView_"));
  EXPECT_FALSE(Shown("silverVineView_"));
}

TEST_F(AdventureMenu, EachItemControlIsOneInstanceAndEachRoundCounterItsOwn) {
  // Each line resolves the type twice and compares the pointers, so equality means that everyone
  // who asks the container shares one object and its state.
  EXPECT_EQ(Get<ItemEffectPresenterSetter>(), Get<ItemEffectPresenterSetter>());
  EXPECT_EQ(Get<HotCheesePresenter>(), Get<HotCheesePresenter>());
  EXPECT_EQ(Get<ShinningFireworkPresenter>(), Get<ShinningFireworkPresenter>());
  EXPECT_EQ(Get<LuckyCoinPresenter>(), Get<LuckyCoinPresenter>());
  EXPECT_EQ(Get<BigIntimacyCandyPresenter>(), Get<BigIntimacyCandyPresenter>());
  // Each request gives a new counter, so rounds counted by one holder don't touch another's. Both
  // pointers live until the comparison is done, so the addresses can't match through reuse.
  EXPECT_NE(Get<GamblingItemRoundPresenter>(), Get<GamblingItemRoundPresenter>());
}

}  // namespace
}  // namespace SlotGameTest
