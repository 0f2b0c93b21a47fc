#pragma once
// The reward features the pet room sets up and ticks; stand-ins until they land, recording their calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::RewardSystem {

STAND_IN_RECORDING_SERVICE(MileStoneAwardWithdrawal, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(DailyRewardUISetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(TreasureBoxPanelPresenter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(AnnouncementSetter, GameFramework::RecordingSetUpService)

class TreasureBoxGetterSwitchHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxGetterSwitchHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureBoxGetterSwitchHandler", std::move(recorder)) {}
  void SwitchToLevelTreasureBox() { Record_("SwitchToLevelTreasureBox"); }
};
ENGINE_DI_FACTORY_DECL(TreasureBoxGetterSwitchHandler)

class TreasureAwardAcquiredHandlerSwitcher : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureAwardAcquiredHandlerSwitcher(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureAwardAcquiredHandlerSwitcher", std::move(recorder)) {}
  void SwitchToNetworkTreasureBoxBuyer() { Record_("SwitchToNetworkTreasureBoxBuyer"); }
};
ENGINE_DI_FACTORY_DECL(TreasureAwardAcquiredHandlerSwitcher)

STAND_IN_RECORDING_SERVICE(AnnouncementContentPresenter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(SeasonPassCommonAwardSetter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::RewardSystem
