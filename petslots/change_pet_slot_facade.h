#pragma once
// The panel that swaps the cat of a room slot.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PetSlotSystem {

class ChangePetSlotRegulator;

// Stand-in until the change panel lands: records its calls; a swap's end comes from the regulator.
class ChangePetSlotFacade : public GameFramework::RecordingSetUpService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, ChangePetSlotRegulator>;
  ChangePetSlotFacade(std::shared_ptr<GameFramework::CallRecorder> recorder,
                      std::shared_ptr<ChangePetSlotRegulator> regulator)
      : RecordingSetUpService("ChangePetSlotFacade", std::move(recorder)), regulator_(std::move(regulator)) {}
  void ShowPanel() { Record_("ShowPanel"); }
  // The one action run with the target slot when a change has been applied.
  Engine::Subscription RegisterOnSwapPetEndEvent(std::function<void(int)> action);

 private:
  std::shared_ptr<ChangePetSlotRegulator> regulator_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
