#pragma once
// The ad button at the main scene's loading end: its first state, its one-second timer, and the network
// rotation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/units/play_ads_unit.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/timer/time_event.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class ApplicationGettingCorrectTimePresenter;
class GameDateTimeTempHolder;
class GetServerTimeQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class AdvertisingEscapeObserver;
class SimpleTipViewPresenter;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
class RemainTimeFormer;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::RewardSystem {
class INewHourLocalTxtHolder;
}

namespace GameLogic::AdsSystem {

class AdsUIHandler;
class AdsUIPresenter;
class GetAdSettingProtocolHolder;
class IAdsDailyAmountLocalTxtHolder;
class IAdsUIButtonRestTimeLocalTxtHolder;

// The exhausted look: the window's play button closed, the button masked and not clickable, the countdown
// hidden and the reset label shown (empty).
void ShowExhaustedAdButton(AdsUIPresenter& presenter,
                           PetRoomSystem::FunctionButtonPresenter& functionButtons);

class AdsUIInitializer {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::FunctionButtonPresenter, IAdsDailyAmountLocalTxtHolder, AdsUIPresenter>;
  AdsUIInitializer(std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons,
                   std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount,
                   std::shared_ptr<AdsUIPresenter> presenter)
      : functionButtons_(std::move(functionButtons)),
        dailyAmount_(std::move(dailyAmount)),
        presenter_(std::move(presenter)) {}
  virtual ~AdsUIInitializer() = default;
  // Ads left: the button shows (its timer sets its look); none: the exhausted look.
  virtual void InitializeAdButtonActive();

 private:
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons_;
  std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount_;
  std::shared_ptr<AdsUIPresenter> presenter_;
};
ENGINE_DI_FACTORY_DECL(AdsUIInitializer)

// Checks every second of unstopped time whether an ad may be watched, and shows the wait on the button.
class AdsUIButtonTimer {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::FunctionButtonPresenter, IAdsUIButtonRestTimeLocalTxtHolder,
                       IAdsDailyAmountLocalTxtHolder, AdsUIHandler, GameNetwork::GameDateTimeTempHolder,
                       GameNetwork::ApplicationGettingCorrectTimePresenter,
                       GameNetwork::GetServerTimeQueueCommand, GameUI::AdvertisingEscapeObserver,
                       GameUI::SimpleTipViewPresenter, PetRoomSystem::RemainTimeFormer,
                       RewardSystem::INewHourLocalTxtHolder, GameFramework::LocalizationTextHandler>;
  AdsUIButtonTimer(std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons,
                   std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
                   std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount,
                   std::shared_ptr<AdsUIHandler> handler,
                   std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
                   std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
                   std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTime,
                   std::shared_ptr<GameUI::AdvertisingEscapeObserver> escapeObserver,
                   std::shared_ptr<GameUI::SimpleTipViewPresenter> tip,
                   std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer,
                   std::shared_ptr<RewardSystem::INewHourLocalTxtHolder> newHour,
                   std::shared_ptr<GameFramework::LocalizationTextHandler> texts);
  virtual ~AdsUIButtonTimer() = default;
  // Takes the button's presses, loads the next allowed time and checks at once.
  virtual void StartTimer();
  void OnUpdate(float deltaTime);
  // While stopped the check waits (the wheel is up).
  void SetStop(bool stop) { isStop_ = stop; }
  // The tip naming the next refill; onClose runs when it is closed.
  void OpenResetTip(std::function<void()> onClose);

 private:
  void CheckNextWatchTimeEvent_();
  void OnAdvertisingButtonClickEvent_();
  void OnAdvertisingDisableButtonClickEvent_();
  void ShowCountdown_(long long remainSeconds);
  void OpenWindow_();
  long long GetRemainWatchTime_();
  GameFramework::DateTime GetValidWatchTime_(GameFramework::DateTime serverTime);

  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons_;
  std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime_;
  std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount_;
  std::shared_ptr<AdsUIHandler> handler_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock_;
  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime_;
  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTime_;
  std::shared_ptr<GameUI::AdvertisingEscapeObserver> escapeObserver_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> tip_;
  std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer_;
  std::shared_ptr<RewardSystem::INewHourLocalTxtHolder> newHour_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  bool isStop_ = false;
  Engine::Subscription clickable_;
  Engine::Subscription notClickable_;
  Engine::Subscription serverTimeFetched_;
  Engine::Subscription tipClosed_;
};
ENGINE_DI_FACTORY_DECL(AdsUIButtonTimer)

// One rotation entry: this many ads in a row from this network.
struct SwitchAdPlatformData {
  AdsSystem::SelectAdType SelectAdType = AdsSystem::SelectAdType::Vungle;
  int MaximumWatchAmount = 0;
};

// Which network plays the next ad: network B's count of ads, then network A's, round and round, as the
// server's ad settings give them.
class AdsPlatformSwitcher {
 public:
  using Inject = Engine::DI::Deps<GetAdSettingProtocolHolder>;
  explicit AdsPlatformSwitcher(std::shared_ptr<GetAdSettingProtocolHolder> getAdSettingProtocolHolder);
  virtual ~AdsPlatformSwitcher() = default;
  // Builds the rotation from the server's counts (once the ad settings arrived).
  virtual void Initialize();
  // After each finished ad: counts it against the current entry and returns the network of the next ad.
  virtual SelectAdType GetCurrentAdType();

 private:
  void LoadEntry_();
  void IncreaseNextLoop_();

  std::shared_ptr<GetAdSettingProtocolHolder> getAdSettingProtocolHolder_;
  SelectAdType selectAdType_ = SelectAdType::Vungle;
  int remainAdAmount_ = 0;
  int currentLoopIndex_ = 0;
  std::vector<SwitchAdPlatformData> switchAdPlatformData_;
};
ENGINE_DI_FACTORY_DECL(AdsPlatformSwitcher)

}  // namespace GameLogic::AdsSystem
