#pragma once
// The pet slots' parts of the main scene's loading end.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "petslots/switch_room_facade.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"

namespace GameLogic::PetSlotSystem {

// The strip's slot buttons. Stand-in until its feature lands: records its calls.
class PetSlotButtonPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetSlotButtonPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetSlotButtonPresenter", std::move(recorder)) {}
  void SetActivationStatus(int slot) { Record_("SetActivationStatus(" + std::to_string(slot) + ")"); }
  void UnSelectAllActivationButtons() { Record_("UnSelectAllActivationButtons"); }
  void SetLockStatus(int slot) { Record_("SetLockStatus(" + std::to_string(slot) + ")"); }
  void SetVacancyStatus(int slot) { Record_("SetVacancyStatus(" + std::to_string(slot) + ")"); }
  void UnlockToVacancyStatus(int slot) { Record_("UnlockToVacancyStatus(" + std::to_string(slot) + ")"); }
  void PlayUnlockEffect(int slot) { Record_("PlayUnlockEffect(" + std::to_string(slot) + ")"); }
};
ENGINE_DI_FACTORY_DECL(PetSlotButtonPresenter)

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
