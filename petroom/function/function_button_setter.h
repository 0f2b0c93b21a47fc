/*
 * Ties the function bar's presenter to the thirteen collaborators its clicks drive, all received
 * through the constructor and held by shared pointer. Inject lists the same types for the
 * container, and SetUp has to be called once the object exists before any click has an effect
 * through it. Shared ownership keeps the collaborators alive as long as the setter, while clicks_
 * holds the link back from the bar to this object.
 */
#pragma once
// Wires the function bar's clicks to the features they open.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::RewardSystem {
class AnnouncementFacade;
class DailyRewardFacade;
class SeasonPassFacade;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::IAPSystem {
class GaShaPonFacade;
class NavigationMenuPresenter;
// Serves only as a type argument of Tagged in Inject, so this declaration is enough here.
struct StoreMenuNavigationTag;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::PetSlotSystem {
class PetCardPresenter;
}
namespace GameLogic::AchievementSystem {
class AchievementHandler;
}
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::ApparelSystem {
class ScreenShotFacade;
}
namespace GameUI {
class SettingUIFacade;
class StoreEscapeObserver;
}  // namespace GameUI

namespace GameLogic::PetRoomSystem {

// Forward declarations suffice for this header because the class holds these types only through
// shared pointers; the source file, which calls them, includes the full headers.
class ActivityButtonPresenter;
class FunctionButtonPresenter;
class TouchScreenSwitcher;

class FunctionButtonSetter {
 public:
  using Inject = Engine::DI::Deps<
      FunctionButtonPresenter, ActivityButtonPresenter, RewardSystem::DailyRewardFacade,
      Engine::DI::Tagged<IAPSystem::NavigationMenuPresenter, IAPSystem::StoreMenuNavigationTag>,
      PetSlotSystem::PetCardPresenter, AchievementSystem::AchievementHandler, GameUI::SettingUIFacade,
      RewardSystem::AnnouncementFacade, IAPSystem::GaShaPonFacade, TouchScreenSwitcher,
      LittlePirrinGame::GameCurrencyDisplayer, GameUI::StoreEscapeObserver, ApparelSystem::ScreenShotFacade,
      RewardSystem::SeasonPassFacade>;
  // The fourth argument is requested under StoreMenuNavigationTag, but the tag appears only in
  // Inject. The parameter has the plain NavigationMenuPresenter type, so the compiler will not
  // notice if another menu's presenter is passed by hand.
  FunctionButtonSetter(std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter,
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
                       std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade);
  ~FunctionButtonSetter();
  // The actions of every button but the two advertising ones, which the ads feature registers.
  void SetUp();

 private:
  // The pet card closes and the room stops answering touches.
  void CloseRoomInteraction_();

  std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<RewardSystem::DailyRewardFacade> dailyRewardFacade_;
  std::shared_ptr<IAPSystem::NavigationMenuPresenter> storeMenuContentPresenter_;
  // Used only by CloseRoomInteraction_, together with touchScreenSwitcher_.
  std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter_;
  std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler_;
  std::shared_ptr<GameUI::SettingUIFacade> settingUiFacade_;
  std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade_;
  std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade_;
  std::shared_ptr<TouchScreenSwitcher> touchScreenSwitcher_;
  // Two handlers use it: the facility click hides all currency, and the gacha click switches the
  // display to that room.
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver_;
  // Its click is the one that leaves the pet card and the room's touch alone.
  std::shared_ptr<ApparelSystem::ScreenShotFacade> screenShotFacade_;
  std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade_;
  // Subscriptions of the latest SetUp, in registration order. Members are destroyed in reverse
  // order of declaration, so being last means these go first, while the collaborators used by the
  // handlers are still held. Keep it below the shared pointers.
  std::vector<Engine::Subscription> clicks_;
};
ENGINE_DI_FACTORY_DECL(FunctionButtonSetter)

}  // namespace GameLogic::PetRoomSystem
