#pragma once
// The bonus award and the rainbow shoot it starts. Stand-ins: no bonus is ever won, so the rainbow shoot
// never runs.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

class RainbowShootProcedure : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit RainbowShootProcedure(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("RainbowShootProcedure", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void OnUpdate(float) {}
  // A ball in a rainbow cup, worth this much.
  void AddWinScore(int score) { totalWinScore_ += score; }
  void OnAllBallRetrieved() { Record_("OnAllBallRetrieved"); }
  bool IsRunning() const { return running_; }
  void SetShootCount(int count) { shootCount_ = count; }
  Engine::Subscription RegisterOnSwitchToRainbowCupsEvent(std::function<void()> action) {
    return onSwitchToRainbowCups_.Register(std::move(action));
  }
  int GetTotalWinScore() const { return totalWinScore_; }

 private:
  Engine::SingleListener<> onSwitchToRainbowCups_;
  int totalWinScore_ = 0;
  int shootCount_ = 30;
  bool running_ = false;
};
ENGINE_DI_FACTORY_DECL(RainbowShootProcedure)

class GetBonusAwardPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GetBonusAwardPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GetBonusAwardPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void OnShowGetItemUI() { Record_("OnShowGetItemUI"); }
  void OnUpdate(float) {}
};
ENGINE_DI_FACTORY_DECL(GetBonusAwardPresenter)

}  // namespace GameLogic::PinBall
