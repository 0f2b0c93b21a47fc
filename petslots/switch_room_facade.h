#pragma once
// Switching between the pet room and the game rooms, with the pet card; a placeholder that records its calls
// until the switch lands.
#include <memory>

#include "framework/bases/recording_services.h"

namespace GameLogic::PetSlotSystem {

class SwitchRoomFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SwitchRoomFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SwitchRoomFacade", std::move(recorder)) {}
  void ClosePetCardFlow() { Record_("ClosePetCardFlow"); }
};
ENGINE_DI_FACTORY_DECL(SwitchRoomFacade)

}  // namespace GameLogic::PetSlotSystem
