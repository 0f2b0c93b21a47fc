#pragma once
// The cats' coin-yield store in memory, for tests whose slot models never read their clocks.
#include "engine/container/kernel.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"

namespace TestSupport {

// The container must hold the runtime already.
inline void BindMemoryAwardCreditStore(Engine::DI::Kernel& kernel) {
  namespace Slots = GameLogic::PetSlotSystem;
  kernel.Bind<Slots::IPetAwardCreditStatusLocalTxtReader>().To<Slots::PetAwardCreditStatusLocalTempReader>();
  kernel.Bind<Slots::IPetAwardCreditStatusLocalTxtHolder>()
      .To<Slots::PetAwardCreditStatusLocalTxtHolder>()
      .InSingletonScope();
}

}  // namespace TestSupport
