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
#include "petslots/selecting/select_pet_facade.h"
#include "petslots/switch_room_facade.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
