/*
 * Registers the pet data services of the scene in the DI kernel when Load runs. The service
 * classes are bound to themselves as singletons, so whoever resolves one shares its state with the
 * others; the two setting tables are bound as ready objects.
 */
#include "petroom/pet_setting_module.h"

#include "engine/container/kernel.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"

namespace GameLogic::PetRoomSystem {

void PetSettingModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<GetPlayerPetListProtocolHolder>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerPetListQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<CompositePetModel>().ToSelf().InSingletonScope();
  kernel.Bind<PetInformationInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<PetIntimacyInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<PetModelUpdater>().ToSelf().InSingletonScope();
  kernel.Bind<PetInfoFinder>().ToSelf().InSingletonScope();
  kernel.Bind<PetInfoSorter>().ToSelf().InSingletonScope();
  // ToConstant takes a finished object, so both tables are filled while Load runs, and readers
  // share that one copy.
  kernel.Bind<PetExternalSettingTable>().ToConstant(
      std::make_shared<PetExternalSettingTable>(ShippedPetExternalSettings()));
  kernel.Bind<PetRaritySettingTable>().ToConstant(
      std::make_shared<PetRaritySettingTable>(ShippedPetRaritySettings()));
}

}  // namespace GameLogic::PetRoomSystem
