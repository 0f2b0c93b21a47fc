#pragma once
// The pet slots' parts of the main scene's loading end.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/switch_room_facade.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"

namespace GameLogic::PetSlotSystem {

// Stand-in until its feature lands: records its calls.
class SelectPetFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SelectPetFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SelectPetFacade", std::move(recorder)) {}
  void SelectPet(int slot) { Record_("SelectPet(" + std::to_string(slot) + ")"); }
};
ENGINE_DI_FACTORY_DECL(SelectPetFacade)

}  // namespace GameLogic::PetSlotSystem
