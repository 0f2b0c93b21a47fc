#pragma once
// The daily login reward's entry for others: the day's claim after the first close of the announcements,
// the panel from the room, its back button and the back key; and the setter the pet room sets up and ticks.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class DailyRewardEscapeObserver;
class IPetRoomBlock;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class DailyRewardPanelDetailHandler;
class DailyRewardPanelPresenter;
class DailyRewardStateHolder;
class PlayerReceiveAwardQueuedCommand;
class PlayerReceiveAwardTempHolder;
class TodayDailyRewardPresenter;
class TodayDailyRewardUIDetailHandler;

class DailyRewardFacade {
 public:
  using Inject =
      Engine::DI::Deps<DailyRewardPanelPresenter, DailyRewardPanelDetailHandler, TodayDailyRewardPresenter,
                       TodayDailyRewardUIDetailHandler, PlayerReceiveAwardQueuedCommand,
                       PlayerReceiveAwardTempHolder, DailyRewardStateHolder, GameUI::IPetRoomBlock,
                       PetRoomSystem::TouchScreenSwitcher, GameUI::DailyRewardEscapeObserver>;
  DailyRewardFacade(std::shared_ptr<DailyRewardPanelPresenter> panelPresenter,
                    std::shared_ptr<DailyRewardPanelDetailHandler> panelDetailHandler,
                    std::shared_ptr<TodayDailyRewardPresenter> todayPresenter,
                    std::shared_ptr<TodayDailyRewardUIDetailHandler> todayDetailHandler,
                    std::shared_ptr<PlayerReceiveAwardQueuedCommand> receiveAwardCommand,
                    std::shared_ptr<PlayerReceiveAwardTempHolder> receiveAwardTempHolder,
                    std::shared_ptr<DailyRewardStateHolder> stateHolder,
                    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                    std::shared_ptr<GameUI::DailyRewardEscapeObserver> escapeObserver);
  virtual ~DailyRewardFacade() = default;
  virtual void SetUp();
  // Claims the first receivable day (day 0 when none is) with the room blocked.
  virtual void StartReceivedPlayerDailyAward();
  // Runs when the claim's answer has come, before its result shows.
  virtual Engine::Subscription RegisterOnReceivedPlayerDailyAwardEvent(std::function<void()> action) {
    return onReceivedPlayerDailyAward_.Register(std::move(action));
  }
  virtual void OpenDailyRewardUI();
  virtual void HideDailyRewardUI();
  virtual void HideDailyRewardUIWithoutStateMachine();
  virtual void ClickBackButtonEvent() { onClickBackButton_.Invoke(); }
  virtual Engine::Subscription RegisterClickDailyRewardUIBackButton(std::function<void()> action) {
    return onClickBackButton_.Register(std::move(action));
  }
  virtual Engine::Subscription RegisterOnRewardAnimationEndEvent(std::function<void()> action);
  // The day's card has ended: the panel opens on the claimed day.
  virtual void OnRewardAnimationEndEvent();
  virtual void OnUpdate(float deltaTime);
  virtual bool IsReceivedAward() const;
  // A granted claim shows the day's card and fills the panel; a refused one reopens the room.
  virtual void CheckDailyAwardPanelActivation();

 private:
  void OnReceivedPlayerDailyAwardEvent_();

  std::shared_ptr<DailyRewardPanelPresenter> panelPresenter_;
  std::shared_ptr<DailyRewardPanelDetailHandler> panelDetailHandler_;
  std::shared_ptr<TodayDailyRewardPresenter> todayPresenter_;
  std::shared_ptr<TodayDailyRewardUIDetailHandler> todayDetailHandler_;
  std::shared_ptr<PlayerReceiveAwardQueuedCommand> receiveAwardCommand_;
  std::shared_ptr<PlayerReceiveAwardTempHolder> receiveAwardTempHolder_;
  std::shared_ptr<DailyRewardStateHolder> stateHolder_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameUI::DailyRewardEscapeObserver> escapeObserver_;
  Engine::SingleListener<> onReceivedPlayerDailyAward_;
  Engine::SingleListener<> onClickBackButton_;
  Engine::Subscription backSubscription_;
  Engine::Subscription receivedSubscription_;
};
ENGINE_DI_FACTORY_DECL(DailyRewardFacade)

// Set up and ticked by the pet room: the back button closes the panel and reopens the room, and the end of
// the day's card opens the panel and refreshes the currencies.
class DailyRewardUISetter {
 public:
  using Inject = Engine::DI::Deps<DailyRewardFacade, PetRoomSystem::TouchScreenSwitcher,
                                  GameNetwork::UpdateCurrencyDisplayQueueCommand>;
  DailyRewardUISetter(std::shared_ptr<DailyRewardFacade> facade,
                      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay)
      : facade_(std::move(facade)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        updateCurrencyDisplay_(std::move(updateCurrencyDisplay)) {}
  virtual ~DailyRewardUISetter() = default;
  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);

 private:
  void OnRewardAnimationEndEvent_();

  std::shared_ptr<DailyRewardFacade> facade_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay_;
  Engine::Subscription backSubscription_;
  Engine::Subscription animationEndSubscription_;
};
ENGINE_DI_FACTORY_DECL(DailyRewardUISetter)

}  // namespace GameLogic::RewardSystem
