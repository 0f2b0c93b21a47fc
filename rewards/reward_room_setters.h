#pragma once
// The reward features the pet room sets up: the announcement board's close, whose first run after the
// pin-ball tutorial hands over to the day's login reward.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "rewards/seasonpass/season_pass_awards.h"

namespace GameUI {
class AnnouncementEscapeObserver;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::TutorialSystem {
class TutorialProgressChecker;
}  // namespace GameLogic::TutorialSystem

namespace GameLogic::RewardSystem {

class AnnouncementFacade;
class DailyRewardFacade;

class AnnouncementSetter {
 public:
  using Inject =
      Engine::DI::Deps<AnnouncementFacade, DailyRewardFacade, PetRoomSystem::TouchScreenSwitcher,
                       GameUI::AnnouncementEscapeObserver, TutorialSystem::TutorialProgressChecker>;
  AnnouncementSetter(std::shared_ptr<AnnouncementFacade> announcementFacade,
                     std::shared_ptr<DailyRewardFacade> dailyRewardFacade,
                     std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                     std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver,
                     std::shared_ptr<const TutorialSystem::TutorialProgressChecker> tutorialProgressChecker)
      : announcementFacade_(std::move(announcementFacade)),
        dailyRewardFacade_(std::move(dailyRewardFacade)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        announcementEscapeObserver_(std::move(announcementEscapeObserver)),
        tutorialProgressChecker_(std::move(tutorialProgressChecker)) {}
  virtual ~AnnouncementSetter() = default;
  // The close starts as the first-time close; then the facade is set up.
  virtual void SetUp();

 private:
  // Past the pin-ball tutorial: the day's login reward is claimed and the board hides when its answer
  // comes; the close is plain from then on. Before it: a plain close.
  void FirstTimeClose_();
  void PlainClose_();

  std::shared_ptr<AnnouncementFacade> announcementFacade_;
  std::shared_ptr<DailyRewardFacade> dailyRewardFacade_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver_;
  std::shared_ptr<const TutorialSystem::TutorialProgressChecker> tutorialProgressChecker_;
  bool claiming_ = false;
  Engine::Subscription closeSubscription_;
  Engine::Subscription receivedSubscription_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementSetter)

}  // namespace GameLogic::RewardSystem
