#pragma once
// The gambling controls as the slot game's set-up and states call them, until they land: each records its
// calls and keeps the listeners registered on it; the facade forwards bets and starts to the built handlers.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::LittlePirrinGame {

class BetAmountHandler;
class DrawAwardHandler;

// A clickable control's stand-in: Click() runs what was registered, as a press would.
class StandInClickPresenter : public GameFramework::RecordingService {
 public:
  using RecordingService::RecordingService;
  void SetUp() { Record_("SetUp"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  void Show() { Record_("Show"); }
  void Hide() { Record_("Hide"); }
  void EnableAction() { Record_("EnableAction"); }
  void DisableAction() { Record_("DisableAction"); }
  Engine::Subscription RegisterOnClickEvent(std::function<void()> action) {
    return onClick_.Register(std::move(action));
  }
  void Click() const { onClick_.Invoke(); }

 private:
  Engine::SingleListener<> onClick_;
};

#define GAMBLING_CLICK_STAND_IN(Class)                                    \
  class Class : public StandInClickPresenter {                            \
   public:                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;         \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder) \
        : StandInClickPresenter(#Class, std::move(recorder)) {}           \
  };                                                                      \
  ENGINE_DI_FACTORY_DECL(Class)
GAMBLING_CLICK_STAND_IN(GamblingStartPresenter)
GAMBLING_CLICK_STAND_IN(ResetAllPresenter)
GAMBLING_CLICK_STAND_IN(BlockadeStartPresenter)
GAMBLING_CLICK_STAND_IN(CreditNotEnoughPresenter)
GAMBLING_CLICK_STAND_IN(PleaseBetTipPresenter)
#undef GAMBLING_CLICK_STAND_IN

// The nine bet buttons: a click hands over the slot index.
class BetButtonsPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit BetButtonsPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("BetButtonsPresenter", std::move(recorder)) {}
  Engine::Subscription RegisterOnBetButtonClickEvent(std::function<void(int)> action) {
    return onBetButtonClick_.Register(std::move(action));
  }
  void Click(int index) const { onBetButtonClick_.Invoke(index); }

 private:
  Engine::SingleListener<int> onBetButtonClick_;
};
ENGINE_DI_FACTORY_DECL(BetButtonsPresenter)

// Enables and disables every game button together.
class LittlePirrinGameButtonStatusHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LittlePirrinGameButtonStatusHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LittlePirrinGameButtonStatusHandler", std::move(recorder)) {}
  void EnableAllButtons() { Record_("EnableAllButtons"); }
  void DisableAllButtons() { Record_("DisableAllButtons"); }
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameButtonStatusHandler)

// The gambling controls' entry: bets go to the bet amounts, a start to the round's draw.
class GamblingFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<BetAmountHandler, DrawAwardHandler, GameFramework::CallRecorder>;
  GamblingFacade(std::shared_ptr<BetAmountHandler> betAmountHandler,
                 std::shared_ptr<DrawAwardHandler> drawAwardHandler,
                 std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp() { Record_("SetUp"); }
  void StartDrawWheelAward();
  void PrepareForStartAutoPlay() { Record_("PrepareForStartAutoPlay"); }
  void InitializeGamblingButtons() { Record_("InitializeGamblingButtons"); }
  void PlayStopAutoPlayButtonClickSound() { Record_("PlayStopAutoPlayButtonClickSound"); }
  void CreditNoEnoughEvent() { Record_("CreditNoEnoughEvent"); }
  void ResetAllBets();
  void IncreaseAllInOneTime();
  void IncreaseAllByAllCredit();
  void IncreaseOneBet(int indexOfBet);
  void CheckNeedContinueAutoPlay() { Record_("CheckNeedContinueAutoPlay"); }

 private:
  std::shared_ptr<BetAmountHandler> betAmountHandler_;
  std::shared_ptr<DrawAwardHandler> drawAwardHandler_;
};
ENGINE_DI_FACTORY_DECL(GamblingFacade)

}  // namespace GameLogic::LittlePirrinGame
