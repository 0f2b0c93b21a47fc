/*
 * Binds the worn-apparel holder to its interface as a singleton, so its users share one instance.
 */
#include "apparel/apparel_login_stand_in_module.h"

#include "apparel/pet_apparel_info_temp_holder.h"

namespace GameLogic::ApparelSystem {

void ApparelLoginStandInModule::Load() {
  kernel_->Bind<IPetApparelInfoTempHolder>().To<PetApparelInfoTempHolder>().InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem
