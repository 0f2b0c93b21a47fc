#pragma once
// The achievements' refresh after a spend. Stand-ins: they record their calls; the refresh ends at once.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AchievementSystem {

class CheckAchievementStatusCommandTrigger : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit CheckAchievementStatusCommandTrigger(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("CheckAchievementStatusCommandTrigger", std::move(recorder)) {}
  virtual void RegisterOnEnd(std::function<void()> action) { onEnd_ = std::move(action); }
  virtual void Request() {
    Record_("Request");
    auto end = onEnd_;
    end();
  }

 private:
  std::function<void()> onEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(CheckAchievementStatusCommandTrigger)

class AchievementStatusChecker : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AchievementStatusChecker(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AchievementStatusChecker", std::move(recorder)) {}
  virtual void CheckNotify() { Record_("CheckNotify"); }
};
ENGINE_DI_FACTORY_DECL(AchievementStatusChecker)

}  // namespace GameLogic::AchievementSystem
