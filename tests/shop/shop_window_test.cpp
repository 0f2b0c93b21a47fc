// The shop window: the tab bar and its pictures, the four pages switched one at a time, its openings and its
// closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/pages/store_pages.h"
#include "shop/views/navigation_menu_view.h"
#include "support/call_recorder.h"
#include "support/heard_sounds.h"
#include "support/recording_currency.h"
#include "support/thrown_message.h"
#include "support/touch_switch.h"
#include "ui/backkey/escape_observers.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;
using Strings = std::vector<std::string>;

// A page that writes "<name>.Open" and "<name>.Close".
class RecordingPage : public INavigationContent {
 public:
  RecordingPage(std::string name, std::shared_ptr<TestSupport::CallRecorder> recorder)
      : name_(std::move(name)), recorder_(std::move(recorder)) {}
  void Open() override { recorder_->Record(name_, "Open"); }
  void Close() override { recorder_->Record(name_, "Close"); }
  // Updates are counted instead of recorded, which keeps them out of the call lists that the tests
  // compare exactly.
  void OnUpdate(float) override { ++updates; }
  int updates = 0;

 private:
  std::string name_;
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Makes a store of count sprites named by their position, so Pictures(runtime, "selected", 4)
// holds selected0 to selected3 and a tab's picture tells which set and index it came from.
std::shared_ptr<GameUI::SpriteWareHouse> Pictures(Engine::Runtime& runtime, const std::string& name,
                                                  int count) {
  auto* store = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
  std::vector<Engine::Sprite> sprites;
  for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
  store->SetSprites(std::move(sprites));
  // The runtime's object owns the component. The empty owner makes this a shared_ptr that never
  // deletes, so it must not be used once the runtime is gone.
  return std::shared_ptr<GameUI::SpriteWareHouse>(std::shared_ptr<void>{}, store);
}

struct ShopWindowRig {
  explicit ShopWindowRig(int unselectedPictures = 4) {
    view = NavigationMenuViewTemplate().Instantiate(runtime).GetComponent<NavigationMenuView>();
    view->SetGameSoundPlayer(sounds.sound);
    view->SetUp();
    // The order is the order of the tabs: 0 gift packs, 1 apparel, 2 coins, 3 diamonds. The tests'
    // tab numbers and the constructor call below rely on it.
    for (const char* name : {"GiftPackPage", "ApparelPage", "CoinPage", "DiamondPage"})
      pages.push_back(std::make_shared<RecordingPage>(name, recorder));
    content = std::make_shared<StoreCompositePageContent>(
        pages[0], pages[1], pages[2], pages[3],
        std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder));
    presenter = std::make_shared<StoreMenuContentPresenter>(
        tabs, content, Pictures(runtime, "selected", 4), Pictures(runtime, "unselected", unselectedPictures),
        std::shared_ptr<NavigationMenuView>(std::shared_ptr<void>{}, view), escape,
        TestSupport::RecordingTouchSwitch(recorder));
    presenter->SetUp();
    // The handler captures this, so the rig has to stay where it was built; the tests keep it as a
    // local variable.
    closed = escape->RegisterCloseStoreEvent(
        [this] { recorder->Record("StoreEscapeObserver", "CloseStoreEvent"); });
    // Whatever the set-up recorded or played is dropped, so each test sees only what it causes.
    // Heard() empties its list as it returns it.
    recorder->Clear();
    sounds.Heard();
  }
  // The pet room's shop button, as its setter opens the shop.
  void OpenFromRoom() {
    // Opening is two steps: Show makes the window visible, and OpenCurrentContent opens the page
    // of the tabs' current index, which is the first one until a tab is pressed.
    tabs->Show();
    tabs->OpenCurrentContent();
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(path);
  }
  std::string TabPicture(int i) {
    // The path uses the buttons' object names, which end in the tab's index. Find gives a pointer
    // that is not checked here, so i has to be 0 to 3.
    return view->GetGameObject()
        .GetTransform()
        .Find("buttons_/UIButtonView" + std::to_string(i))
        ->GetGameObject()
        .GetComponent<Engine::UI::Image>()
        ->GetSprite()
        .Name();
  }
  // Taking the list also clears it, so every call returns only what was recorded since the last
  // one.
  Strings Calls() {
    Strings calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }

  // Declared first and so destroyed last: the view pointer, the sounds and the presenter all refer
  // to objects that live in this runtime.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  NavigationMenuView* view = nullptr;
  std::vector<std::shared_ptr<RecordingPage>> pages;
  std::shared_ptr<StoreCompositePageContent> content;
  std::shared_ptr<NavigationMenuPresenter> tabs = std::make_shared<NavigationMenuPresenter>();
  std::shared_ptr<GameUI::StoreEscapeObserver> escape = std::make_shared<GameUI::StoreEscapeObserver>();
  std::shared_ptr<StoreMenuContentPresenter> presenter;
  Engine::Subscription closed;
};

TEST(ShopWindow, StartsHiddenAndTheFirstOpeningShowsTheGiftPackPage) {
  ShopWindowRig rig;
  EXPECT_FALSE(rig.view->IsActive());
  rig.OpenFromRoom();
  EXPECT_TRUE(rig.view->IsActive());
  EXPECT_EQ(rig.sounds.Heard(), Strings{"ScaleUI"});
  // A switch closes all four pages, whether or not they were open, before it opens the chosen one.
  // The four closes and EnterPetRoom fill places 0 to 4, so the opened page is at index 5, where
  // the later tests look for it.
  EXPECT_EQ(rig.Calls(), (Strings{"GiftPackPage.Close", "ApparelPage.Close", "CoinPage.Close",
                                  "DiamondPage.Close", "GameCurrencyDisplayer.EnterPetRoom",
                                  "GiftPackPage.Open", "GameCurrencyDisplayer.EnterStorePage"}));
  EXPECT_EQ(rig.TabPicture(0), "selected0");
  EXPECT_EQ(rig.TabPicture(1), "unselected1");
}

TEST(ShopWindow, ATabOpensItsPageAndIsKeptForTheNextOpeningFromTheRoom) {
  ShopWindowRig rig;
  rig.OpenFromRoom();
  rig.Calls();
  rig.sounds.Heard();
  ASSERT_EQ(rig.Click("NavigationMenuView/buttons_/UIButtonView3"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.sounds.Heard(), Strings{"Icon"});
  EXPECT_EQ(rig.Calls().at(5), "DiamondPage.Open");
  EXPECT_EQ(rig.TabPicture(3), "selected3");
  EXPECT_EQ(rig.TabPicture(0), "unselected0");
  // The same tab again rebuilds its page.
  rig.Click("NavigationMenuView/buttons_/UIButtonView3");
  EXPECT_EQ(rig.Calls().at(5), "DiamondPage.Open");
  // Drops the sound of the second click, so that only the close button's own sound is left to
  // compare.
  rig.sounds.Heard();

  ASSERT_EQ(rig.Click("NavigationMenuView/closeButton_"), Engine::UI::ClickResult::Clicked);
  // The close event comes first, before any page is closed, and the touches of the room are
  // switched on last, once the pages are closed. No page is opened on this path.
  EXPECT_EQ(rig.Calls(), (Strings{"StoreEscapeObserver.CloseStoreEvent", "GiftPackPage.Close",
                                  "ApparelPage.Close", "CoinPage.Close", "DiamondPage.Close",
                                  "GameCurrencyDisplayer.EnterPetRoom", "TouchRayCast.EnableRayActive"}));
  EXPECT_EQ(rig.sounds.Heard(), Strings{"No"});
  EXPECT_FALSE(rig.view->IsActive());

  rig.OpenFromRoom();
  // Closing does not reset the current index, so it is still 3 and the window comes back on the
  // diamond page.
  EXPECT_EQ(rig.Calls().at(5), "DiamondPage.Open") << "the last page again";
  // A counter's plus opens its own page and makes it current.
  rig.tabs->OnPress(2);
  EXPECT_EQ(rig.Calls().at(5), "CoinPage.Open");
  EXPECT_EQ(rig.tabs->currentIndex, 2);
}

TEST(ShopWindow, OnlyTheTabsWithAnUnselectedPictureAreRepainted) {
  // Four selected pictures but only two unselected ones, so tabs 2 and 3 have nothing to be
  // painted with when they are not selected.
  ShopWindowRig rig(2);
  rig.tabs->OnPress(3);
  EXPECT_EQ(rig.TabPicture(0), "unselected0");
  EXPECT_EQ(rig.TabPicture(1), "unselected1");
  EXPECT_EQ(rig.TabPicture(2), "") << "no picture of its own";
  EXPECT_EQ(rig.TabPicture(3), "selected3");
  rig.tabs->OnPress(1);
  // Leaving tab 3 would need a picture unselected3. With only indexes 0 and 1 in the store, the
  // tab keeps selected3 even though tab 1 is now the current one.
  EXPECT_EQ(rig.TabPicture(3), "selected3") << "left as it was";
}

TEST(ShopWindow, SwitchingPastThePagesRaisesAndTheUpdateReachesEveryPage) {
  ShopWindowRig rig;
  // The valid indexes are 0 to 3. The check has to come before the closing, or a bad index would
  // leave the shop with every page closed and none opened. The message joins index and length with
  // no space between them.
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] { rig.content->SwitchTo(4); }),
            "index: 4length: 4");
  EXPECT_TRUE(rig.Calls().empty()) << "nothing closed";
  // No page has been opened in this test, yet each gets exactly one update: the presenter passes
  // it on to all four pages, not only to the current one.
  rig.presenter->OnUpdate(0.5f);
  for (const auto& page : rig.pages) EXPECT_EQ(page->updates, 1);
}

}  // namespace
