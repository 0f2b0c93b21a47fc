#pragma once
// The cat selection panel.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetSlotSystem {

// Stand-in until the selection strip lands: records its calls.
class SelectPetPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SelectPetPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SelectPetPresenter", std::move(recorder)) {}
  void Open() { Record_("Open"); }
  void Close() { Record_("Close"); }
  void PlayDownAnim() { Record_("PlayDownAnim"); }
};
ENGINE_DI_FACTORY_DECL(SelectPetPresenter)

}  // namespace GameLogic::PetSlotSystem
