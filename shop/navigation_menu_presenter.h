#pragma once
// The shop window: its tab bar's presenter, the window's presenter and its set-up.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameUI {
class SpriteWareHouse;
class StoreEscapeObserver;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}

namespace GameLogic::IAPSystem {

class NavigationMenuView;
class StoreCompositePageContent;
class ConfirmPurchaseDialogPresenter;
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
  void Hide();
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

// Sets up the shop's contents once the window is set up.
class StoreContentSetter {
 public:
  using Inject = Engine::DI::Deps<ConfirmPurchaseDialogPresenter, StoreMenuContentPresenter>;
  StoreContentSetter(std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter,
                     std::shared_ptr<StoreMenuContentPresenter> storeMenuContentPresenter)
      : confirmPurchaseDialogPresenter_(std::move(confirmPurchaseDialogPresenter)),
        storeMenuContentPresenter_(std::move(storeMenuContentPresenter)) {}
  virtual ~StoreContentSetter() = default;
  // Sets up the buy dialog.
  virtual void SetUp();

 private:
  std::shared_ptr<ConfirmPurchaseDialogPresenter> confirmPurchaseDialogPresenter_;
  std::shared_ptr<StoreMenuContentPresenter> storeMenuContentPresenter_;
};
ENGINE_DI_FACTORY_DECL(StoreContentSetter)

}  // namespace GameLogic::IAPSystem
