/*
 * Offers the panel's open, back-click and hide calls as virtual methods that only pass a text to
 * Record_.
 */
#pragma once
// The daily reward panel's entry for others. Stand-in: records its calls.
#include <memory>

#include "framework/bases/recording_services.h"

namespace GameLogic::RewardSystem {

class DailyRewardFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit DailyRewardFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("DailyRewardFacade", std::move(recorder)) {}
  // Each recorded text repeats its method's name, so renaming a method means changing its text as
  // well.
  virtual void OpenDailyRewardUI() { Record_("OpenDailyRewardUI"); }
  virtual void ClickBackButtonEvent() { Record_("ClickBackButtonEvent"); }
  virtual void HideDailyRewardUIWithoutStateMachine() { Record_("HideDailyRewardUIWithoutStateMachine"); }
};
ENGINE_DI_FACTORY_DECL(DailyRewardFacade)

}  // namespace GameLogic::RewardSystem
