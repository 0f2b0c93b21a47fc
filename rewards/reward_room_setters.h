#pragma once
// The reward features the pet room sets up and ticks. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "rewards/seasonpass/season_pass_awards.h"

namespace GameLogic::RewardSystem {

STAND_IN_RECORDING_SERVICE(DailyRewardUISetter, GameFramework::RecordingLoopService)

// The check-out's treasure-box panel.
class TreasureBoxPanelPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxPanelPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("TreasureBoxPanelPresenter", std::move(recorder)) {}
  virtual Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) {
    return onClickSkipButton_.Register(std::move(action));
  }
  // The panel's skip button, pressed.
  virtual void ClickSkipButton() const { onClickSkipButton_.Invoke(); }
  virtual void SetIntimacyViewData(int intimacy) {
    Record_(fmt::format("SetIntimacyViewData({})", intimacy));
  }
  virtual void OnProgressEndEvent() { Record_("OnProgressEndEvent"); }
  virtual void OpenFreeBtnFromFront(int count) { Record_(fmt::format("OpenFreeBtnFromFront({})", count)); }
  virtual void UnlockTreasureBox(int index) { Record_(fmt::format("UnlockTreasureBox({})", index)); }
  virtual void CancelOpenTreasureBoxProcess() { Record_("CancelOpenTreasureBoxProcess"); }
  virtual void TryOpenBox(int index) { Record_(fmt::format("TryOpenBox({})", index)); }

 private:
  Engine::SingleListener<> onClickSkipButton_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxPanelPresenter)

STAND_IN_RECORDING_SERVICE(AnnouncementSetter, GameFramework::RecordingSetUpService)

class TreasureAwardAcquiredHandlerSwitcher : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureAwardAcquiredHandlerSwitcher(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureAwardAcquiredHandlerSwitcher", std::move(recorder)) {}
  virtual void SwitchToNetworkTreasureBoxBuyer() { Record_("SwitchToNetworkTreasureBoxBuyer"); }
  virtual void SwitchToLocalTreasureBuyer() { Record_("SwitchToLocalTreasureBuyer"); }
};
ENGINE_DI_FACTORY_DECL(TreasureAwardAcquiredHandlerSwitcher)

STAND_IN_RECORDING_SERVICE(AnnouncementContentPresenter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::RewardSystem
