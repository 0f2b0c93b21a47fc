/*
 * Binds the three coin-yield services to themselves in singleton scope, so users of this kernel
 * share one instance of each.
 */
#include "petslots/awardcredit/pet_award_credit_module.h"

#include "engine/container/kernel.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"

namespace GameLogic::PetSlotSystem {

void PetAwardCreditModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<PetAwardCreditStatusInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<PetAwardCreditEventRegulator>().ToSelf().InSingletonScope();
  kernel.Bind<PetAwardCreditButtonFacade>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem
