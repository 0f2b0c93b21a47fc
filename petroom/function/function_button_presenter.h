#pragma once
// The room's function bar.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

// Stand-in until the function bar lands: records its calls.
class FunctionButtonPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FunctionButtonPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FunctionButtonPresenter", std::move(recorder)) {}
  void Show() { Record_("Show"); }
  void Hide() { Record_("Hide"); }
};
ENGINE_DI_FACTORY_DECL(FunctionButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
