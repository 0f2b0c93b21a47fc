/*
 * Runs the shop window from a tab press to the page it shows. A tab click and a reopening of the
 * window both go through OnPress to the one registered change action, which is bound to OnSwitch;
 * that repaints the tab pictures and moves the page container. The window's SetUp must run before
 * it is opened or hidden, because it hands the tab bar its view. After a pet is bought, the
 * leave-shop action hides the window along with the other panels, by a path separate from the
 * close button's.
 */
#include "shop/navigation_menu_presenter.h"

#include "achievements/achievement_setter.h"
#include "ads/ads_ui_presenter.h"
#include "engine/container/factory.h"
#include "facilities/facility/facility_mode.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petslots/switch_room_facade.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/milestone_facade.h"
#include "shop/giftpacks/gift_pack_page.h"
#include "shop/pages/store_pages.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/navigation_menu_view.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/settings/setting_ui.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

void NavigationMenuPresenter::SetUpTabButtonsEvent() {
  // A repeated set-up starts from an empty list, so the list holds one subscription for each tab
  // the view has now.
  tabSubscriptions_.clear();
  for (int i = 0; i < view_->GetTabButtonCounts(); ++i) {
    // The index is captured by value: the action runs long after the loop, when a reference to the
    // counter would dangle. The sound belongs to the click alone, so a press made by
    // OpenCurrentContent stays silent.
    tabSubscriptions_.push_back(view_->RegisterOnClickOfTabButton(i, [this, i] {
      view_->PlayClickSwitchPageButtonSound();
      OnPress(i);
    }));
  }
}

void NavigationMenuPresenter::OnPress(int index) {
  // Stored before the action runs and left alone by Hide, so the window reopens where it was:
  // press tab 2, close, and the next Open presses 2 again.
  currentIndex = index;
  onChangeEvent_(index);
}

void NavigationMenuPresenter::Show() {
  view_->Show();
  view_->PlayShowPanelSound();
}

void NavigationMenuPresenter::Hide() { view_->Hide(); }

void NavigationMenuPresenter::SetSpriteOfTabButton(int index, const Engine::Sprite& sprite) {
  view_->SetNavButtonSprite(index, sprite);
}

// The subscription is handed to the caller and not kept here; the shop window stores it in
// closeSubscription_.
Engine::Subscription NavigationMenuPresenter::RegisterOnClickCloseButtonEvent(std::function<void()> action) {
  return view_->RegisterOnClickOfCloseBtn(std::move(action));
}

void NavigationMenuPresenter::PlayClickCancelButtonSound() { view_->PlayClickCancelButtonSound(); }

// Only stores its parts; the view reaches the tab bar in SetUp, not here.
StoreMenuContentPresenter::StoreMenuContentPresenter(
    std::shared_ptr<NavigationMenuPresenter> navigationMenuPresenter,
    std::shared_ptr<StoreCompositePageContent> storeCompositePageContent,
    std::shared_ptr<GameUI::SpriteWareHouse> selectTabButtonSprites,
    std::shared_ptr<GameUI::SpriteWareHouse> unSelectTabButtonsSprites,
    std::shared_ptr<NavigationMenuView> navigationMenuView,
    std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher)
    : navigationMenuPresenter_(std::move(navigationMenuPresenter)),
      storeCompositePageContent_(std::move(storeCompositePageContent)),
      selectTabButtonSprites(std::move(selectTabButtonSprites)),
      unSelectTabButtonsSprites(std::move(unSelectTabButtonsSprites)),
      navigationMenuView_(std::move(navigationMenuView)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)) {}

void StoreMenuContentPresenter::SetUp() {
  // The view has to go in first: the bar's SetUp asks it for the number of tabs and Hide calls it,
  // and the bar's view pointer is null until then.
  navigationMenuPresenter_->SetView(navigationMenuView_);
  navigationMenuPresenter_->SetUp();
  navigationMenuPresenter_->Hide();
  // The one link from the tab bar to the pages; a click and OpenCurrentContent both end in
  // OnSwitch through it.
  changeSubscription_ =
      navigationMenuPresenter_->RegisterOnTapChangeEvent([this](int index) { OnSwitch(index); });
  closeSubscription_ = navigationMenuPresenter_->RegisterOnClickCloseButtonEvent([this] { Close_(); });
}

void StoreMenuContentPresenter::OnSwitch(int index) {
  // As many tabs as there are unselected pictures; the pressed tab's picture is looked up by its index.
  for (int i = 0; i < unSelectTabButtonsSprites->GetTotalCounts(); ++i)
    navigationMenuPresenter_->SetSpriteOfTabButton(i, unSelectTabButtonsSprites->GetSprite(i));
  // Must follow the loop, which gives the pressed tab its unselected picture too. With four
  // pictures and index 2, tabs 0 to 3 turn plain and then tab 2 is highlighted; in the other order
  // the loop would wipe the highlight out.
  navigationMenuPresenter_->SetSpriteOfTabButton(index, selectTabButtonSprites->GetSprite(index));
  storeCompositePageContent_->SwitchTo(index);
}

void StoreMenuContentPresenter::Open() {
  navigationMenuPresenter_->Show();
  // Hiding the window closed every page, so showing the bar is not enough. Pressing the current
  // tab again repaints the tabs, opens its page and puts the currency counters back in the shop
  // layout.
  navigationMenuPresenter_->OpenCurrentContent();
}

void StoreMenuContentPresenter::Hide() { HideWindow_(); }

// Passed on whether or not the window is showing; there is no check for an open window here.
void StoreMenuContentPresenter::OnUpdate(float deltaTime) { storeCompositePageContent_->OnUpdate(deltaTime); }

// The part shared by Hide and the close button. CloseAll also returns the currency counters to the
// pet room layout, so leaving it out would keep the shop layout after the window is gone. The
// current tab is not reset.
void StoreMenuContentPresenter::HideWindow_() {
  storeCompositePageContent_->CloseAll();
  navigationMenuPresenter_->Hide();
  touchScreenSwitcher_->OpenTouch();
}

// The close button's path. It differs from Hide in two ways: the escape observer is told that the
// store closed, and the cancel sound is played.
void StoreMenuContentPresenter::Close_() {
  storeEscapeObserver_->CloseStoreEvent();
  HideWindow_();
  navigationMenuPresenter_->PlayClickCancelButtonSound();
}

// For each class the constructor's parameters and the Inject list in the header name the same
// dependencies in the same order; change the two together.
ENGINE_DI_FACTORY(NavigationMenuPresenter)
ENGINE_DI_FACTORY(StoreMenuContentPresenter)
StoreContentSetter::StoreContentSetter(
    std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter,
    std::shared_ptr<StoreMenuContentPresenter> storeMenuContentPresenter,
    std::shared_ptr<StoreExtensionContentPresenter> storeExtensionContentPresenter,
    std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade,
    std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
    std::shared_ptr<AdsSystem::AdsUIPresenter> adsUIPresenter,
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<RewardSystem::DailyRewardFacade> dailyRewardFacade,
    std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
    std::shared_ptr<FacilitySystem::FacilityHomePageFacade> facilityHomePageFacade,
    std::shared_ptr<GameUI::SettingUIFacade> settingUIFacade,
    std::shared_ptr<AchievementSystem::AchievementFacade> achievementFacade,
    std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter)
    : confirmPurchaseDialogPresenter_(std::move(confirmPurchaseDialogPresenter)),
      storeMenuContentPresenter_(std::move(storeMenuContentPresenter)),
      storeExtensionContentPresenter_(std::move(storeExtensionContentPresenter)),
      announcementFacade_(std::move(announcementFacade)),
      switchRoomFacade_(std::move(switchRoomFacade)),
      adsUIPresenter_(std::move(adsUIPresenter)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      dailyRewardFacade_(std::move(dailyRewardFacade)),
      mileStoneFacade_(std::move(mileStoneFacade)),
      facilityHomePageFacade_(std::move(facilityHomePageFacade)),
      settingUIFacade_(std::move(settingUIFacade)),
      achievementFacade_(std::move(achievementFacade)),
      gainAwardTipPresenter_(std::move(gainAwardTipPresenter)) {}

void StoreContentSetter::SetUp() {
  confirmPurchaseDialogPresenter_->SetUp();
  // The window is not set up here. Its own SetUp must have run before this action fires, since
  // hiding it reaches the tab bar's view.
  storeExtensionContentPresenter_->RegisterOnClickLeaveShopButtonAfterPurchasePet(
      [this](int petId) { OnClickLeaveShopButtonAfterPurchasePetEvent_(petId); });
}

// The parameter is there only to fit the callback, which passes a pet id. Each panel is told to
// hide without being asked whether it is open, so these calls also reach panels that are already
// closed.
void StoreContentSetter::OnClickLeaveShopButtonAfterPurchasePetEvent_(int) {
  // Hide rather than the close button's path, so no cancel sound is played on leaving.
  storeMenuContentPresenter_->Hide();
  announcementFacade_->HideAnnouncement();
  switchRoomFacade_->ClosePetCardWithoutStateMachine();
  adsUIPresenter_->Close();
  // The one step that closes nothing: it changes the camera's mode while the panels around it are
  // being hidden.
  freeMoveCameraFacade_->SwitchToAroundIslandMode();
  dailyRewardFacade_->HideDailyRewardUIWithoutStateMachine();
  mileStoneFacade_->CloseMilestoneUI();
  facilityHomePageFacade_->HideAllInstallPanel();
  settingUIFacade_->HideSettingUI();
  achievementFacade_->HideAchievementPanel();
  gainAwardTipPresenter_->Hide();
}

ENGINE_DI_FACTORY(StoreContentSetter)

}  // namespace GameLogic::IAPSystem
