#pragma once
// The cat selection, slot change and game return features the pet room sets up and ticks, in one include.
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "petslots/selecting/select_pet_setter.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/statement/pet_room_activation_setter.h"
