#pragma once
// The back key's reports of the screens.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameUI {

// Stand-in until its feature lands: records its calls.
class TutorialEscapeObserver : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TutorialEscapeObserver(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TutorialEscapeObserver", std::move(recorder)) {}
  void StartTutorial() { Record_("StartTutorial"); }
};
ENGINE_DI_FACTORY_DECL(TutorialEscapeObserver)

}  // namespace GameUI
