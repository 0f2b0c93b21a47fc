#pragma once
// The panel that swaps the cat of a room slot.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PetSlotSystem {

// Stand-in until the slot change lands: records its calls.
class ChangePetSlotFacade : public GameFramework::RecordingSetUpService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ChangePetSlotFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingSetUpService("ChangePetSlotFacade", std::move(recorder)) {}
  void ShowPanel() { Record_("ShowPanel"); }
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
