#pragma once
// The shop window: its tab bar's presenter, the window's presenter and its set-up.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameUI {
class FreeMoveCameraFacade;
class SettingUIFacade;
class SpriteWareHouse;
class StoreEscapeObserver;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class GainAwardTipPresenter;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class SwitchRoomFacade;
}
namespace GameLogic::RewardSystem {
class AnnouncementFacade;
class DailyRewardFacade;
class MileStoneFacade;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::AdsSystem {
class AdsUIPresenter;
}
namespace GameLogic::FacilitySystem {
class FacilityHomePageFacade;
}
namespace GameLogic::AchievementSystem {
class AchievementFacade;
}

namespace GameLogic::IAPSystem {

class NavigationMenuView;
class StoreCompositePageContent;
class ConfirmPurchaseDialogPresenter;
class StoreExtensionContentPresenter;
struct StoreMenuViewTag;

// Select the shop's tab bar presenter, its page container and its tab pictures.
struct StoreMenuNavigationTag {};
struct StoreMenuContentTag {};
struct SelectTagSpriteHouseTag {};
struct UnSelectTagSpriteHouseTag {};

class NavigationMenuPresenter {
 public:
  using Inject = Engine::DI::Deps<>;
  NavigationMenuPresenter() = default;
  virtual ~NavigationMenuPresenter() = default;
  void SetView(std::shared_ptr<NavigationMenuView> view) { view_ = std::move(view); }
  // Each tab button plays the tab sound and presses its own index.
  void SetUpTabButtonsEvent();
  void SetUp() { SetUpTabButtonsEvent(); }
  // The index becomes the current tab; the change action gets it.
  virtual void OnPress(int index);
  // Presses the current tab (the gift-pack page before any other was shown).
  virtual void OpenCurrentContent() { OnPress(currentIndex); }
  // Shows the bar and plays the open sound.
  virtual void Show();
  virtual void Hide();
  void SetSpriteOfTabButton(int index, const Engine::Sprite& sprite);
  Engine::Subscription RegisterOnClickCloseButtonEvent(std::function<void()> action);
  void PlayClickCancelButtonSound();
  Engine::Subscription RegisterOnTapChangeEvent(std::function<void(int)> action) {
    return onChangeEvent_.Register(std::move(action));
  }

  int currentIndex = 0;

 private:
  std::shared_ptr<NavigationMenuView> view_;
  Engine::SingleListener<int> onChangeEvent_;
  std::vector<Engine::Subscription> tabSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(NavigationMenuPresenter)

class StoreMenuContentPresenter {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<NavigationMenuPresenter, StoreMenuNavigationTag>,
                                  Engine::DI::Tagged<StoreCompositePageContent, StoreMenuContentTag>,
                                  Engine::DI::Tagged<GameUI::SpriteWareHouse, SelectTagSpriteHouseTag>,
                                  Engine::DI::Tagged<GameUI::SpriteWareHouse, UnSelectTagSpriteHouseTag>,
                                  Engine::DI::Tagged<NavigationMenuView, StoreMenuViewTag>,
                                  GameUI::StoreEscapeObserver, PetRoomSystem::TouchScreenSwitcher>;
  StoreMenuContentPresenter(std::shared_ptr<NavigationMenuPresenter> navigationMenuPresenter,
                            std::shared_ptr<StoreCompositePageContent> storeCompositePageContent,
                            std::shared_ptr<GameUI::SpriteWareHouse> selectTabButtonSprites,
                            std::shared_ptr<GameUI::SpriteWareHouse> unSelectTabButtonsSprites,
                            std::shared_ptr<NavigationMenuView> navigationMenuView,
                            std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver,
                            std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher);
  virtual ~StoreMenuContentPresenter() = default;
  // Gives the tab bar its view and tabs, hides it, switches pages on a tab change and closes on the close
  // button.
  virtual void SetUp();
  // Every tab with an unselected picture gets it, the pressed tab its selected one; the page follows.
  void OnSwitch(int index);
  void Open();
  // Closes the window without telling the back key.
  virtual void Hide();
  virtual void OnUpdate(float deltaTime);

 private:
  void Close_();
  void HideWindow_();

  std::shared_ptr<NavigationMenuPresenter> navigationMenuPresenter_;
  std::shared_ptr<StoreCompositePageContent> storeCompositePageContent_;
  std::shared_ptr<GameUI::SpriteWareHouse> selectTabButtonSprites;
  std::shared_ptr<GameUI::SpriteWareHouse> unSelectTabButtonsSprites;
  std::shared_ptr<NavigationMenuView> navigationMenuView_;
  std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  Engine::Subscription changeSubscription_;
  Engine::Subscription closeSubscription_;
};
ENGINE_DI_FACTORY_DECL(StoreMenuContentPresenter)

// Sets up the shop's contents once the window is set up, and leaves the shop for the pet room after a cat
// is bought.
class StoreContentSetter {
 public:
  using Inject = Engine::DI::Deps<
      ConfirmPurchaseDialogPresenter, StoreMenuContentPresenter, StoreExtensionContentPresenter,
      RewardSystem::AnnouncementFacade, PetSlotSystem::SwitchRoomFacade, AdsSystem::AdsUIPresenter,
      GameUI::FreeMoveCameraFacade, RewardSystem::DailyRewardFacade, RewardSystem::MileStoneFacade,
      FacilitySystem::FacilityHomePageFacade, GameUI::SettingUIFacade, AchievementSystem::AchievementFacade,
      PetRoomSystem::GainAwardTipPresenter>;
  StoreContentSetter(std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter,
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
                     std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter);
  virtual ~StoreContentSetter() = default;
  // Sets up the buy dialog and gives the gift-pack page its leave-shop action.
  virtual void SetUp();

 private:
  // Every window over the pet room closed, none of it told to the back key; the cat's id is not used.
  void OnClickLeaveShopButtonAfterPurchasePetEvent_(int petId);

  std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter_;
  std::shared_ptr<StoreMenuContentPresenter> storeMenuContentPresenter_;
  std::shared_ptr<StoreExtensionContentPresenter> storeExtensionContentPresenter_;
  std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade_;
  std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade_;
  std::shared_ptr<AdsSystem::AdsUIPresenter> adsUIPresenter_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  std::shared_ptr<RewardSystem::DailyRewardFacade> dailyRewardFacade_;
  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade_;
  std::shared_ptr<FacilitySystem::FacilityHomePageFacade> facilityHomePageFacade_;
  std::shared_ptr<GameUI::SettingUIFacade> settingUIFacade_;
  std::shared_ptr<AchievementSystem::AchievementFacade> achievementFacade_;
  std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter_;
};
ENGINE_DI_FACTORY_DECL(StoreContentSetter)

}  // namespace GameLogic::IAPSystem
