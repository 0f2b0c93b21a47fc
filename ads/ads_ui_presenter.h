#pragma once
// The watch-ad button's presenter; pauses and resumes the current ad unit.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AdsSystem {

// Stand-in until rewarded ads land: records its calls.
class AdsUIPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsUIPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdsUIPresenter", std::move(recorder)) {}
  void OnPause() { Record_("OnPause"); }
  void OnResume() { Record_("OnResume"); }
};
ENGINE_DI_FACTORY_DECL(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem
