#include "petslots/pet_card_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {
ENGINE_DI_FACTORY(PetCardPresenter)
}
