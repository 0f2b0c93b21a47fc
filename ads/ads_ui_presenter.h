#pragma once
// The watch-ad button's presenter; pauses and resumes the current ad unit.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AdsSystem {

// Stand-in: records its calls.
class AdsUIPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsUIPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdsUIPresenter", std::move(recorder)) {}
  // Editor 0, Google 1, Vungle 2.
  virtual void SelectAdType(int type) { Record_("SelectAdType(" + std::to_string(type) + ")"); }
  virtual void InitializeAds() { Record_("InitializeAds"); }
  virtual void OnPause() { Record_("OnPause"); }
  virtual void OnResume() { Record_("OnResume"); }
};
ENGINE_DI_FACTORY_DECL(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem
