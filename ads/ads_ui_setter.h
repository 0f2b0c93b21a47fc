#pragma once
// The watch-ad flow: the ad window opened from the button, the ad played by the current unit, the prize
// wheel after a finished ad and the button's cooldown after the wheel.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class IDailyAdRecordSender;
}
namespace GameUI {
class AdvertisingEscapeObserver;
}
namespace GameLogic::PetRoomSystem {
class AudioMuteHandler;
class FunctionButtonPresenter;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::AdsSystem {

class AdsPlatformSwitcher;
class AdsPrizeWheelHandler;
class AdsUIButtonTimer;
class AdsUIDebugPresenter;
class AdsUIPresenter;
class IAdsDailyAmountLocalTxtHolder;

// Opens the ad window: its count, the room's touch closed, the play button closed until the current unit
// has an ad loaded.
class AdsUIHandler {
 public:
  using Inject =
      Engine::DI::Deps<AdsUIPresenter, IAdsDailyAmountLocalTxtHolder, PetRoomSystem::TouchScreenSwitcher>;
  AdsUIHandler(std::shared_ptr<AdsUIPresenter> presenter,
               std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount,
               std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher)
      : presenter_(std::move(presenter)),
        dailyAmount_(std::move(dailyAmount)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)) {}
  void OpenUI();

 private:
  std::shared_ptr<AdsUIPresenter> presenter_;
  std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
};
ENGINE_DI_FACTORY_DECL(AdsUIHandler)

class AdsUISetter {
 public:
  using Inject = Engine::DI::Deps<AdsUIPresenter, IAdsDailyAmountLocalTxtHolder, AdsPrizeWheelHandler,
                                  PetRoomSystem::TouchScreenSwitcher, PetRoomSystem::FunctionButtonPresenter,
                                  PetRoomSystem::AudioMuteHandler, AdsUIDebugPresenter, AdsUIButtonTimer,
                                  GameNetwork::IDailyAdRecordSender, GameUI::AdvertisingEscapeObserver,
                                  AdsPlatformSwitcher>;
  AdsUISetter(std::shared_ptr<AdsUIPresenter> presenter,
              std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount,
              std::shared_ptr<AdsPrizeWheelHandler> wheel,
              std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
              std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons,
              std::shared_ptr<PetRoomSystem::AudioMuteHandler> audioMuteHandler,
              std::shared_ptr<AdsUIDebugPresenter> debugPresenter,
              std::shared_ptr<AdsUIButtonTimer> buttonTimer,
              std::shared_ptr<GameNetwork::IDailyAdRecordSender> dailyAdRecordSender,
              std::shared_ptr<GameUI::AdvertisingEscapeObserver> escapeObserver,
              std::shared_ptr<AdsPlatformSwitcher> platformSwitcher);
  virtual ~AdsUISetter() = default;
  // Hooks the window's buttons and the units' log lines (once, at the main loop's set-up).
  virtual void SetUp();

 private:
  void OnPlay_();
  void OnAdFinished_();
  void OnGrantAnswered_();
  void OnWheelClosed_();
  void OnAdNotFinished_();
  void OnExit_();

  std::shared_ptr<AdsUIPresenter> presenter_;
  std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount_;
  std::shared_ptr<AdsPrizeWheelHandler> wheel_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtons_;
  std::shared_ptr<PetRoomSystem::AudioMuteHandler> audioMuteHandler_;
  std::shared_ptr<AdsUIDebugPresenter> debugPresenter_;
  std::shared_ptr<AdsUIButtonTimer> buttonTimer_;
  std::shared_ptr<GameNetwork::IDailyAdRecordSender> dailyAdRecordSender_;
  std::shared_ptr<GameUI::AdvertisingEscapeObserver> escapeObserver_;
  std::shared_ptr<AdsPlatformSwitcher> platformSwitcher_;
};
ENGINE_DI_FACTORY_DECL(AdsUISetter)

}  // namespace GameLogic::AdsSystem
