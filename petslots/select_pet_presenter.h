#pragma once
// The cat selection panel.
#include <memory>
#include <string>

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

// Stand-in until the selection lands: records its calls.
class SelectPetHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SelectPetHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SelectPetHandler", std::move(recorder)) {}
  void SelectPet(int slot) { Record_("SelectPet(" + std::to_string(slot) + ")"); }
};
ENGINE_DI_FACTORY_DECL(SelectPetHandler)

}  // namespace GameLogic::PetSlotSystem
