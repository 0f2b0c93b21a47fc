/*
 * Checks the room's function buttons layer by layer: the model of open types, the real view built
 * from its template, the presenter over a fake bar, and the setter that ties buttons to features.
 * A press on the fake bar runs the action the presenter registered there, which leads on to the
 * action given to the presenter by the test or by the setter. The fakes write into one shared
 * recorder, so a comparison covers both which calls were made and their order. Rigs call SetUp
 * themselves, because the actions must be in place before a press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_setter.h"
#include "apparel/apparel_room_setters.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/subscription.h"
#include "engine/ui/event_system.h"
#include "fake_activity_menu_view.h"
#include "network/records/pet_records.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_button_setter.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/select_pet_room_setters.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/reward_initializers.h"
#include "shop/gasha_pon_room_services.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "support/achievement_fakes.h"
#include "support/apparel_fakes.h"
#include "support/call_recorder.h"
#include "support/recording_currency.h"
#include "support/recording_pet_card_view.h"
#include "support/reward_fakes.h"
#include "support/shop_fakes.h"
#include "support/touch_switch.h"
#include "ui/backkey/escape_observers.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;
using Type = FunctionButtonType;

// Types are opened in the order 8, 0 and the result is {0, 8}, so the list follows the type's
// number and not the order of opening. Setting is opened and closed again and must leave no trace.
TEST(FunctionButtonModel, StartsClosedAndListsTheOpenTypesAscending) {
  FunctionButtonModel model;
  EXPECT_TRUE(model.GetActiveButtonIndex().empty());
  model.SetFunctionButtonActive(Type::TakePhoto, true);
  model.SetFunctionButtonActive(Type::Facility, true);
  model.SetFunctionButtonActive(Type::Setting, true);
  model.SetFunctionButtonActive(Type::Setting, false);
  EXPECT_EQ(model.GetActiveButtonIndex(), (std::vector<int>{0, 8}));
}

// The bar as its template builds it, set up.
struct BarRig {
  BarRig() {
    view = FunctionUIViewTemplate().InstantiateAs<FunctionUIView>(runtime.CreateObject("PetRoomCanvas"));
    view->SetUp();
  }
  // True only if the child and its parents are active, so a hint under a hidden button counts as
  // hidden. The lookup has to find inactive objects too, since its result is dereferenced for
  // hints that are expected to be off.
  bool Shown(const std::string& child) const {
    return runtime.FindAny("FunctionUIView/" + child)->ActiveInHierarchy();
  }
  // Goes through the event system instead of calling a handler, so a button that is not clickable
  // can really swallow the click.
  void Click(const std::string& child) {
    runtime.Extension<Engine::UI::EventSystem>().Click(*runtime.FindAny("FunctionUIView/" + child));
  }
  Engine::Runtime runtime;
  // A plain pointer that the rig never deletes; use it only while the rig and its runtime are
  // alive.
  FunctionUIView* view = nullptr;
};

// The position in this list is the number of the type: 0 is the facility, 1 the shop and 8 the
// photo. The order must therefore follow FunctionButtonType. The season pass button has no place
// here because the typed set does not govern it.
const Strings kTypedButtons{"facilityButton_",     "shopButton_",        "dailyRewardButton_",
                            "achievementButton_",  "settingUIButton_",   "announcementButton_",
                            "gaShaPonRoomButton_", "advertisingButton_", "takePhotoButton_"};

TEST(FunctionUIView, SetUpHidesThreeHintMarksAndShowsExactlyTheGivenButtons) {
  BarRig rig;
  EXPECT_FALSE(rig.Shown("facilityButton_/newFacilityHintObject_"));
  EXPECT_FALSE(rig.Shown("achievementButton_/newAchievementHintObject_"));
  EXPECT_FALSE(rig.Shown("seasonPassButton_/seasonPassHintObject_"));
  // The announcement mark is not among the three checked above, so it is tested just by switching
  // it on.
  rig.view->SetAnnouncementHint(true);
  EXPECT_TRUE(rig.Shown("announcementButton_/announcementHintObject_"));

  // The given list replaces the visible set: shop and photo stay on, and the other seven must go
  // off even though nobody names them.
  rig.view->SetFunctionButtonActive({1, 8});
  for (std::size_t i = 0; i < kTypedButtons.size(); ++i)
    EXPECT_EQ(rig.Shown(kTypedButtons[i]), i == 1 || i == 8) << kTypedButtons[i];
  EXPECT_TRUE(rig.Shown("seasonPassButton_"));  // never touched by the typed set
  // An empty list is a valid request that hides the typed buttons, and the season pass must
  // survive that as well.
  rig.view->SetFunctionButtonActive({});
  EXPECT_TRUE(rig.Shown("seasonPassButton_"));
}

// Two clicks are made, one while the button is off and one while it is on. A count of 1 shows that
// the first was dropped and not kept for later.
TEST(FunctionUIView, TheAdButtonsClicksFollowItsClickability) {
  BarRig rig;
  int clicks = 0;
  Engine::Subscription click = rig.view->RegisterOnClickAdvertisingButtonEvent([&] { ++clicks; });
  rig.view->SetAdvertisingButtonClickAble(false);
  rig.Click("advertisingButton_");
  rig.view->SetAdvertisingButtonClickAble(true);
  rig.Click("advertisingButton_");
  EXPECT_EQ(clicks, 1);
}

// A bar that records what the presenter asks of it and lets a test press its buttons.
class FakeFunctionUIView : public IFunctionUIView {
 public:
  explicit FakeFunctionUIView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  // Runs what was last registered under this name; the presenter's SetUp has to come first, or
  // there is no action to run.
  void Press(const std::string& button) { buttons_[button](); }
  // The latest list the presenter sent. It stays out of the recorder, so changes to the visible
  // set do not show up in the expected call lists.
  std::vector<int> shown;

  void SetFunctionButtonActive(const std::vector<int>& indexes) override { shown = indexes; }
  Engine::Subscription RegisterOnClickShopButtonEvent(Action a) override { return On_("shop", a); }
  Engine::Subscription RegisterOnClickFacilityButtonEvent(Action a) override { return On_("facility", a); }
  Engine::Subscription RegisterOnClickDailyRewardButtonEvent(Action a) override { return On_("daily", a); }
  Engine::Subscription RegisterOnClickAchievementButtonEvent(Action a) override {
    return On_("achievement", a);
  }
  Engine::Subscription RegisterOnClickTakePhotoButtonEvent(Action a) override { return On_("photo", a); }
  Engine::Subscription RegisterOnClickSettingUIButtonEvent(Action a) override { return On_("setting", a); }
  Engine::Subscription RegisterOnClickAdvertisingButtonEvent(Action a) override { return On_("ad", a); }
  Engine::Subscription RegisterOnClickGaShaPonRoomButtonEvent(Action a) override { return On_("gacha", a); }
  Engine::Subscription RegisterOnClickSeasonPassButtonEvent(Action a) override { return On_("pass", a); }
  Engine::Subscription RegisterOnClickAnnouncementButton(Action a) override { return On_("news", a); }
  void Show() override { recorder_->Record("Bar.Show"); }
  void Hide() override { recorder_->Record("Bar.Hide"); }
  void SetNewFacilityHintObjectActive(bool) override {}
  void SetNewAchievementHint(bool) override {}
  void SetSeasonPassHint(bool) override {}
  void SetAnnouncementHint(bool) override {}
  void SetAdvertisingButtonActive(bool active) override {
    recorder_->Record(std::string("Bar.SetAdvertisingButtonActive(") + (active ? "true)" : "false)"));
  }
  void SetAdvertisingButtonMaskActive(bool) override {}
  void SetAdvertisingButtonTimeText(const std::string&) override {}
  void SetAdvertisingButtonTimeActive(bool) override {}
  void SetAdvertisingButtonResetTimeText(const std::string&) override {}
  void SetAdvertisingButtonResetTimeActive(bool) override {}
  // Recorded so that a presenter passing clickability on to the view would be noticed; the ad test
  // below expects this entry to be absent.
  void SetAdvertisingButtonClickAble(bool) override {
    recorder_->Record("Bar.SetAdvertisingButtonClickAble");
  }
  void PlayClickButtonSound() override { recorder_->Record("Bar.PlayClickButtonSound"); }

 private:
  // Keeps one action for each name and hands back an empty subscription, so the action stays
  // registered even when the caller drops the result.
  Engine::Subscription On_(const std::string& button, Action action) {
    buttons_[button] = std::move(action);
    return {};
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  std::map<std::string, Action> buttons_;
};

// Presenter over a fresh model and the fake bar. The recorder comes before the view and the view
// before the presenter, as each is used to build the next; SetUp runs once all three exist.
struct FunctionButtonRig {
  FunctionButtonRig() { presenter.SetUp(); }
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<FakeFunctionUIView> view = std::make_shared<FakeFunctionUIView>(recorder);
  FunctionButtonPresenter presenter{std::make_shared<FunctionButtonModel>(), view};
};

// After SetUp the view holds all nine numbers. Closing the facility takes out 0, and opening the
// shop, which is open already, must neither list 1 twice nor bring 0 back.
TEST(FunctionButtonPresenter, OpensAllNineTypesAndAlwaysShowsExactlyTheOpenSet) {
  FunctionButtonRig rig;
  EXPECT_EQ(rig.view->shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  rig.presenter.SetFunctionButtonActive(Type::Facility, false);
  rig.presenter.SetFunctionButtonActive(Type::Shop, true);  // facility stays hidden
  EXPECT_EQ(rig.view->shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Each case registers an action, presses the button and compares the whole record, so an extra
// sound fails as surely as a missing one. The ad button is left out because its click depends on a
// state and has its own test.
TEST(FunctionButtonPresenter, OnlyFacilityAndPhotoClicksPlayTheClickSoundFirst) {
  const struct {
    const char* button;
    // The presenter's methods have different names, so each case wraps its own in a lambda of one
    // common signature that the loop can call.
    std::function<Engine::Subscription(FunctionButtonPresenter&, std::function<void()>)> registration;
    bool sound;
  } cases[] = {
      {"facility",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterFacilityButtonOnClickEvent(std::move(a));
       },
       true},
      {"photo",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickTakePhotoButtonEvent(std::move(a));
       },
       true},
      {"shop",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterClickStoreButtonEvent(std::move(a));
       },
       false},
      {"daily",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickDailyRewardButtonEvent(std::move(a));
       },
       false},
      {"achievement",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickAchievementButtonEvent(std::move(a));
       },
       false},
      {"setting",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickSettingButtonEvent(std::move(a));
       },
       false},
      {"gacha",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickGaShaPonRoomButtonEvent(std::move(a));
       },
       false},
      {"news",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickAnnouncementButton(std::move(a));
       },
       false},
      {"pass",
       [](FunctionButtonPresenter& p, std::function<void()> a) {
         return p.RegisterOnClickSeasonPassButton(std::move(a));
       },
       false},
  };
  for (const auto& c : cases) {
    // A new rig for each case keeps the record free of earlier presses.
    FunctionButtonRig rig;
    Engine::Subscription action = c.registration(rig.presenter, [&rig] { rig.recorder->Record("action"); });
    rig.view->Press(c.button);
    // The sound must stand before the action, so for the facility the record is exactly the sound
    // followed by "action".
    EXPECT_EQ(rig.recorder->Calls(),
              c.sound ? (Strings{"Bar.PlayClickButtonSound", "action"}) : Strings{"action"})
        << c.button;
  }
}

// One button leads to two actions, and the presenter picks between them at the moment of the
// press. The first press comes before any change of clickability and gives "disabled", the second
// after true gives "ad", and the third after false gives "disabled" again.
TEST(FunctionButtonPresenter, TheAdClickRunsTheDisabledActionUntilTheAdsMakeItClickable) {
  FunctionButtonRig rig;
  auto ad = rig.presenter.RegisterOnClickAdvertisingButtonEvent([&] { rig.recorder->Record("ad"); });
  auto disabled =
      rig.presenter.RegisterOnClickAdvertisingDisableButtonEvent([&] { rig.recorder->Record("disabled"); });
  rig.view->Press("ad");
  rig.presenter.SetAdvertisingButtonClickAble(true);
  rig.view->Press("ad");
  rig.presenter.SetAdvertisingButtonClickAble(false);
  rig.view->Press("ad");
  // Opening the ad button does reach the view, which accounts for the last entry of the expected
  // list.
  rig.presenter.OpenAdButton();
  // The clickability stays with the presenter; the view's button is only shown.
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"disabled", "ad", "disabled", "Bar.SetAdvertisingButtonActive(true)"}));
}

// The setter over the real presenter, the fake bar and recording features.
struct SetterRig {
  // Setting up connects the buttons to the features. The record is cleared afterwards, so a test
  // sees just what its own presses cause.
  SetterRig() {
    setter.SetUp();
    recorder->Clear();
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<FakeFunctionUIView> view = std::make_shared<FakeFunctionUIView>(recorder);
  // Also given to the touch switch below, which lets a test read from IsLocked whether the room's
  // touch was closed.
  std::shared_ptr<GameLogic::PetSlotSystem::RollingPetPresenter> rolling = TestSupport::RollingStrip();
  // Built and set up in one initialiser, so the setter below receives a presenter whose buttons
  // are already connected to the bar. The lambda reads view through this, which is fine because
  // view is declared above.
  std::shared_ptr<FunctionButtonPresenter> presenter = [this] {
    auto made = std::make_shared<FunctionButtonPresenter>(std::make_shared<FunctionButtonModel>(), view);
    made->SetUp();
    return made;
  }();
  std::shared_ptr<GameUI::StoreEscapeObserver> storeEscape = std::make_shared<GameUI::StoreEscapeObserver>();
  // The observer is the real one and records nothing by itself, so this subscription turns its
  // event into an entry. It is held as a member to last as long as the rig.
  Engine::Subscription storeOpened =
      storeEscape->RegisterOpenStoreEvent([this] { recorder->Record("StoreEscapeObserver.OpenStoreEvent"); });
  // Declared last because its arguments use the members above. They are passed by position, so a
  // change to the constructor's order must be repeated here.
  FunctionButtonSetter setter{
      presenter,
      std::make_shared<ActivityButtonPresenter>(std::make_shared<TestSupport::FakeActivityMenuView>(recorder),
                                                std::make_shared<GetPlayerPetListProtocolHolder>(),
                                                std::make_shared<GameUI::SelectPetEscapeObserver>()),
      std::make_shared<TestSupport::FakeDailyRewardFacade>(recorder),
      std::make_shared<TestSupport::FakeNavigationMenuPresenter>(recorder),
      std::make_shared<GameLogic::PetSlotSystem::PetCardPresenter>(
          std::make_shared<TestSupport::RecordingPetCardView>(recorder)),
      std::make_shared<TestSupport::FakeAchievementHandler>(recorder),
      nullptr,  // the settings window: its route is played end to end
      std::make_shared<TestSupport::FakeAnnouncementFacade>(recorder),
      std::make_shared<TestSupport::FakeGaShaPonFacade>(recorder),
      TestSupport::RecordingTouchSwitch(recorder, rolling),
      std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder),
      storeEscape,
      std::make_shared<TestSupport::FakeScreenShotFacade>(recorder),
      std::make_shared<TestSupport::FakeSeasonPassFacade>(recorder)};
};

// Presses each button on a rig of its own and compares the full record: first the feature's own
// calls, then the two that close the room's touch. The setting button is missing from the table,
// since its window is null in this rig.
TEST(FunctionButtonSetter, EachButtonOpensItsFeatureAndAllButThePhotoCloseTheRoomsTouch) {
  // Expected at the end of each case in the table, in this order: the pet card is hidden first and
  // the ray is disabled after it.
  const Strings closing{"PetCardView.Hide", "TouchRayCast.DisableRayActive"};
  const struct {
    const char* button;
    Strings calls;
  } cases[] = {
      {"facility", {"Bar.PlayClickButtonSound", "GameCurrencyDisplayer.HideAllCurrency", "Menu.Hide"}},
      {"shop",
       {"NavigationMenuPresenter.Show", "NavigationMenuPresenter.OpenCurrentContent",
        "StoreEscapeObserver.OpenStoreEvent"}},
      {"daily", {"DailyRewardFacade.OpenDailyRewardUI"}},
      {"achievement", {"AchievementHandler.OpenAchievementUIAfterReceiveFromServer"}},
      {"gacha", {"GaShaPonFacade.OpenGaShaPonRoomUI", "GameCurrencyDisplayer.EnterGaShaPonRoom"}},
      {"news", {"AnnouncementFacade.ShowAnnouncement"}},
      {"pass", {"SeasonPassFacade.ShowPanelWithFunctionButton"}},
  };
  for (const auto& c : cases) {
    SetterRig rig;
    rig.view->Press(c.button);
    Strings expected = c.calls;
    // The table lists just what differs between buttons. For "daily" the full expectation becomes
    // three calls: OpenDailyRewardUI, PetCardView.Hide and DisableRayActive.
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(rig.recorder->Calls(), expected) << c.button;
    // The lock on the rolling strip is a state and not a recorded call, so it needs a check of its
    // own.
    EXPECT_TRUE(rig.rolling->IsLocked()) << c.button;
  }
  // The photo is the exception: its record ends with the screenshot feature, without the closing
  // calls, and the strip stays unlocked.
  SetterRig rig;
  rig.view->Press("photo");
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"Bar.PlayClickButtonSound", "ScreenShotFacade.Show"}));
  EXPECT_FALSE(rig.rolling->IsLocked());
  // The two ad actions are left to the ads feature.
  rig.recorder->Clear();
  // Nothing has made the ad clickable here, so the press takes the disabled route, and it must get
  // through without an action to run.
  rig.view->Press("ad");
  EXPECT_TRUE(rig.recorder->Calls().empty());
}

}  // namespace
