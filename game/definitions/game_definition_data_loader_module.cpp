#include "game/definitions/game_definition_data_loader_module.h"

#include <memory>
#include <type_traits>

#include "achievements/definitions/achievement_csv_loader.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "game/definitions/game_definition_loader.h"
#include "network/weblinks/web_address_table.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/probability_tables.h"
#include "ui/definitions/stack_sprite_setting_loaders.h"

namespace GameFramework {

namespace {

// One loader per table entry, made for the definition loader that takes it (or one instance, see
// kSingleInstanceLoader). The localization table is the localization module's single instance, and an entry
// whose loader is an interface (a record holder that loads itself) is bound with its record below.
template <class Loader>
void BindLoader(Engine::DI::Kernel& kernel) {
  if constexpr (!std::is_abstract_v<Loader> && !std::is_same_v<Loader, LocalizationTextHandler>) {
    auto binding = kernel.Bind<Loader>().ToSelf();
    if constexpr (kSingleInstanceLoader<Loader>) static_cast<void>(binding.InSingletonScope());
  }
}
template <class... Loaders>
void BindLoaders(Engine::DI::Kernel& kernel, TypeList<Loaders...>) {
  (BindLoader<Loaders>(kernel), ...);
}

}  // namespace

void GameDefinitionDataLoaderModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<GameDefinitionLoader>().ToSelf().InSingletonScope();
  // The slot game's procedure loads the tables through the interface: the same one instance.
  kernel.Bind<IGameDefinitionLoader>()
      .ToMethod([](Engine::DI::Context& context) { return context.GetKernel().Get<GameDefinitionLoader>(); })
      .InSingletonScope();
  BindLoaders(kernel, TableListDetail::LoadersOf<GameDefinitionTables>::type{});
  // The web links, the cat tables and the cats' coin cycles the loaders fill are the scene's one tables.
  namespace PetRoom = GameLogic::PetRoomSystem;
  kernel.Bind<GameNetwork::WebAddressTable>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoom::PetInfoTable>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoom::DrawPetProbabilityTable>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoom::EmotionDefinitionTable>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoom::PetLevelUpgradeSettingTable>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoom::UpgradeAwardCoinSettingTable>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::PetSlotSystem::PetAwardCreditTable>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::PetSlotSystem::UnlockPetSlotTable>().ToSelf().InSingletonScope();
}

}  // namespace GameFramework
