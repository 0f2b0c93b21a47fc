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
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/select_pet_setter.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"

namespace GameLogic::PetSlotSystem {

STAND_IN_RECORDING_SERVICE(SelectPetCreditPresenter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::PetSlotSystem
