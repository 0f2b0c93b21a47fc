/*
 * Each bar click runs a lambda registered in SetUp, which calls the matching feature and then, for
 * every button but the photo one, CloseRoomInteraction_. The subscriptions returned by the
 * presenter are kept in clicks_. The lambdas capture a raw this, so the setter has to be alive
 * whenever a registered click can fire. Nothing is wired until SetUp runs, as the constructor only
 * stores its collaborators.
 */
#include "petroom/function/function_button_setter.h"

#include "achievements/achievement_setter.h"
#include "apparel/apparel_room_setters.h"
#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/select_pet_room_setters.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/reward_initializers.h"
#include "shop/gasha_pon_room_services.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/backkey/escape_observers.h"
#include "ui/settings/setting_ui.h"

namespace GameLogic::PetRoomSystem {

// The parameters stand in the same order as the types in Inject, so a new dependency has to be
// added at the same position in both lists.
FunctionButtonSetter::FunctionButtonSetter(
    std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter,
    std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<RewardSystem::DailyRewardFacade> dailyRewardFacade,
    std::shared_ptr<IAPSystem::NavigationMenuPresenter> storeMenuContentPresenter,
    std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter,
    std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler,
    std::shared_ptr<GameUI::SettingUIFacade> settingUiFacade,
    std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade,
    std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade,
    std::shared_ptr<TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer,
    std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<ApparelSystem::ScreenShotFacade> screenShotFacade,
    std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade)
    : functionButtonPresenter_(std::move(functionButtonPresenter)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      dailyRewardFacade_(std::move(dailyRewardFacade)),
      storeMenuContentPresenter_(std::move(storeMenuContentPresenter)),
      petCardPresenter_(std::move(petCardPresenter)),
      achievementHandler_(std::move(achievementHandler)),
      settingUiFacade_(std::move(settingUiFacade)),
      announcementFacade_(std::move(announcementFacade)),
      gaShaPonFacade_(std::move(gaShaPonFacade)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      screenShotFacade_(std::move(screenShotFacade)),
      seasonPassFacade_(std::move(seasonPassFacade)) {}

FunctionButtonSetter::~FunctionButtonSetter() = default;

// A repeated call starts from an empty list, so clicks_ holds nine subscriptions after any
// complete run, not eighteen after the second.
void FunctionButtonSetter::SetUp() {
  FunctionButtonPresenter& bar = *functionButtonPresenter_;
  clicks_.clear();
  clicks_.push_back(bar.RegisterFacilityButtonOnClickEvent([this] {
    // The currency displays are hidden before facility mode begins, and the room is closed to
    // touch last.
    gameCurrencyDisplayer_->HideAllCurrency();
    activityButtonPresenter_->EnterFacilityMode();
    CloseRoomInteraction_();
  }));
  clicks_.push_back(bar.RegisterClickStoreButtonEvent([this] {
    // The store menu is shown first, then its current content is opened, and only then is the
    // escape observer told that the store is open.
    storeMenuContentPresenter_->Show();
    storeMenuContentPresenter_->OpenCurrentContent();
    storeEscapeObserver_->OpenStoreEvent();
    CloseRoomInteraction_();
  }));
  clicks_.push_back(bar.RegisterOnClickDailyRewardButtonEvent([this] {
    dailyRewardFacade_->OpenDailyRewardUI();
    CloseRoomInteraction_();
  }));
  clicks_.push_back(bar.RegisterOnClickAchievementButtonEvent([this] {
    // The handler does not wait for an outcome: the pet card closes and touch stops as soon as
    // this call returns.
    achievementHandler_->OpenAchievementUIAfterReceiveFromServer();
    CloseRoomInteraction_();
  }));
  clicks_.push_back(bar.RegisterOnClickSettingButtonEvent([this] {
    settingUiFacade_->OpenSettingUI();
    CloseRoomInteraction_();
  }));
  clicks_.push_back(bar.RegisterOnClickGaShaPonRoomButtonEvent([this] {
    // The room's UI opens before the currency displayer switches to its gacha state. The facility
    // handler differs, as it hides all currency first.
    gaShaPonFacade_->OpenGaShaPonRoomUI();
    gameCurrencyDisplayer_->EnterGaShaPonRoom();
    CloseRoomInteraction_();
  }));
  clicks_.push_back(bar.RegisterOnClickAnnouncementButton([this] {
    announcementFacade_->ShowAnnouncement();
    CloseRoomInteraction_();
  }));
  // The photo mode keeps the room's touch input as it was.
  clicks_.push_back(bar.RegisterOnClickTakePhotoButtonEvent([this] { screenShotFacade_->Show(); }));
  clicks_.push_back(bar.RegisterOnClickSeasonPassButton([this] {
    seasonPassFacade_->ShowPanelWithFunctionButton();
    CloseRoomInteraction_();
  }));
}

// Shared last step of eight of the nine handlers. Nothing in this class turns touch back on, so
// whatever closes the opened feature has to see to that.
void FunctionButtonSetter::CloseRoomInteraction_() {
  petCardPresenter_->Close();
  touchScreenSwitcher_->CloseTouch();
}

ENGINE_DI_FACTORY(FunctionButtonSetter)

}  // namespace GameLogic::PetRoomSystem
