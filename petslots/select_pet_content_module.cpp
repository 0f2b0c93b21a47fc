/*
 * Binds the selected cat for writers and readers alike.
 */
#include "petslots/select_pet_content_module.h"

#include "petslots/select_pet_content.h"

namespace GameLogic::PetSlotSystem {

void SelectPetContentModule::Load() {
  kernel_->Bind<SelectPetContent>().ToSelf().InSingletonScope();
  // Fetching the concrete class from the kernel gives readers the instance that the setters write,
  // not a second one.
  kernel_->Bind<ISelectPetContent>()
      .ToMethod([](Engine::DI::Context& context) { return context.GetKernel().Get<SelectPetContent>(); })
      .InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem
