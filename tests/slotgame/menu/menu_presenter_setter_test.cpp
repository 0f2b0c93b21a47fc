// The adventure menu's set-up: the counters get their views, the coin and diamond "+" open the shop on
// their pages, and the item panel and explanation tip are set up.
#include "slotgame/menu/menu_presenter_setter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/feed_room_items_presenter.h"
#include "shop/gasha_pon_room_services.h"
#include "support/call_recorder.h"
#include "support/recording_currency.h"
#include "support/shop_fakes.h"
#include "support/touch_switch.h"
#include "ui/backkey/escape_observers.h"
#include "ui/tips/item_tip_presenters.h"

namespace {

using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
using Strings = std::vector<std::string>;

// Of the tip's view, only the confirm button and the visibility are modelled; the other calls are
// accepted and ignored.
struct FakeExplanationTip : GameUI::IItemExplanationTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string&) override {}
  void SetDescription(const std::string&) override {}
  void SetItemSprite(const Engine::Sprite&) override {}
  void SetAsLastSibling() override {}
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  Engine::SingleListener<> confirm;
  // Starts as shown, so that a confirm which did nothing would leave it true and be noticed.
  bool shown = true;
};

// Wires a real MenuPresenterSetter to fakes that write to one recorder, so the order of calls
// across different objects can be compared. Index i means the same counter in presenters and
// views: 0 is the coin and 1 the diamond.
struct MenuRig {
  MenuRig() {
    for (auto& presenter : presenters) presenter = std::make_shared<GameCurrencyPresenter>();
    for (auto& view : views) view = std::make_shared<TestSupport::FakeCurrencyView>();
    // The four presenters come first and then the four views, paired by position, so swapping two
    // arguments would connect a counter to the wrong view.
    setter = std::make_shared<GameLogic::LittlePirrinGame::MenuPresenterSetter>(
        presenters[0], presenters[1], presenters[2], presenters[3], views[0], views[1], views[2], views[3],
        std::make_shared<TestSupport::SetUpFake<GameLogic::IAPSystem::FeedRoomItemsPresenter>>(recorder),
        std::make_shared<TestSupport::FakeNavigationMenuPresenter>(recorder),
        std::make_shared<GameUI::ItemExplanationTipViewPresenter>(tip),
        TestSupport::RecordingTouchSwitch(recorder), storeEscape);
    // The listener captures this, so a rig has to stay where it was built and not be copied or
    // moved.
    openStore = storeEscape->RegisterOpenStoreEvent(
        [this] { recorder->Record("StoreEscapeObserver.OpenStoreEvent"); });
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameCurrencyPresenter> presenters[4];
  std::shared_ptr<TestSupport::FakeCurrencyView> views[4];
  std::shared_ptr<FakeExplanationTip> tip = std::make_shared<FakeExplanationTip>();
  std::shared_ptr<GameUI::StoreEscapeObserver> storeEscape = std::make_shared<GameUI::StoreEscapeObserver>();
  std::shared_ptr<GameLogic::LittlePirrinGame::MenuPresenterSetter> setter;
  Engine::Subscription openStore;
};

TEST(MenuPresenterSetter, GivesEachCounterItsViewThenSetsUpTheItemPanelAndTip) {
  MenuRig rig;
  rig.setter->SetUp();
  for (int i = 0; i < 4; ++i) {
    // Each counter gets its own number, 100 to 103, so crossed views would show up. The view must
    // hold exactly that one number, which also means that SetUp sends none itself.
    rig.presenters[i]->SetNumber(100 + i);
    EXPECT_EQ(rig.views[i]->numbers, std::vector<int>{100 + i}) << "counter " << i;
  }
  // Comparing the whole list also shows that SetUp neither opens the shop nor switches touch off.
  EXPECT_EQ(rig.recorder->Calls(), Strings{"FeedRoomItemsPresenter.SetUp"});
  rig.tip->confirm.Invoke();
  EXPECT_FALSE(rig.tip->shown) << "the tip's confirm closes it";
}

TEST(MenuPresenterSetter, TheCoinAndDiamondPlusOpenTheShopOnTheirPagesTheOthersDoNothing) {
  // These two calls follow the menu's own. The coin's full sequence is Show, OnPress(2),
  // DisableRayActive, OpenStoreEvent.
  const Strings opening = {"TouchRayCast.DisableRayActive", "StoreEscapeObserver.OpenStoreEvent"};
  const struct {
    int counter;
    Strings calls;
  } cases[] = {
      {0, {"NavigationMenuPresenter.Show", "NavigationMenuPresenter.OnPress(2)"}},
      {1, {"NavigationMenuPresenter.Show", "NavigationMenuPresenter.OnPress(3)"}},
      {2, {}},
      {3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    MenuRig rig;
    rig.setter->SetUp();
    // Drops the item panel's SetUp entry, leaving only what the click causes.
    rig.recorder->Clear();
    rig.views[c.counter]->plus.Invoke();
    Strings expected = c.calls;
    // For the yarn and silver vine counters the list stays empty, so their click must record
    // nothing at all.
    if (!expected.empty()) expected.insert(expected.end(), opening.begin(), opening.end());
    EXPECT_EQ(rig.recorder->Calls(), expected);
  }
}

}  // namespace
