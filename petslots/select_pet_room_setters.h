#pragma once
// The cat selection, slot change and game entry features the pet room sets up and ticks; stand-ins until they
// land, recording their calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/select_pet_presenter.h"

namespace GameLogic::PetSlotSystem {

class SelectPetControl : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SelectPetControl(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SelectPetControl", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void SetCurrentPetExp() { Record_("SetCurrentPetExp"); }
};
ENGINE_DI_FACTORY_DECL(SelectPetControl)

STAND_IN_RECORDING_SERVICE(SelectPetSetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(SelectedPetAwardCreditStatusTimer, GameFramework::RecordingUpdateService)

STAND_IN_RECORDING_SERVICE(SelectPetCreditPresenter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(PetRoomActivationSetter, GameFramework::RecordingLoopService)

}  // namespace GameLogic::PetSlotSystem
