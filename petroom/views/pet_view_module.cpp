#include "petroom/views/pet_view_module.h"

#include "engine/container/kernel.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/pet_state_factory.h"
#include "petroom/views/pet_view_root_table.h"
#include "petroom/views/pet_view_templates.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic::PetRoomSystem {

PetViewModule::Settings PetViewModule::ShippedSettings() {
  return {TouchRayCastTemplate(),    PetViewRootTableTemplate(), ShippedPetRarityTemplateDefinitions(),
          ShippedPetPersonalities(), ShippedPetInRoomAmount(),   TouchingRotateSpeed{},
          ArriveDockPointSetting{}};
}

void PetViewModule::Load() {
  auto& kernel = *kernel_;
  ToTemplate(kernel.Bind<PetViewRootTable>(), settings_.petViewTableObject_).InSingletonScope();
  kernel.Bind<PetRarityTemplateDefinitionTable>().ToConstant(
      std::make_shared<PetRarityTemplateDefinitionTable>(settings_.petRarityTemplateDefinitionTable_));
  kernel.Bind<PetStateFactory>().ToSelf().InSingletonScope();
  kernel.Bind<EmptyPetStatusBuilder>().ToSelf().InSingletonScope();
  kernel.Bind<CompositePetPersonality>().ToConstant(
      std::make_shared<CompositePetPersonality>(settings_.compositePetPersonality_));
  kernel.Bind<PetStatusInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<PetInRoomAmountSetting>().ToConstant(
      std::make_shared<PetInRoomAmountSetting>(settings_.petInRoomAmountSetting_));
  // The cats' art and rarity tables are bound with the cat data (PetSettingModule).
  kernel.Bind<ArriveDockPointSetting>().ToConstant(
      std::make_shared<ArriveDockPointSetting>(settings_.arriveDockPointSetting_));
  ToTemplate(kernel.Bind<TouchRayCast>(), settings_.touchRayCast_).InSingletonScope();
  kernel.Bind<TouchingRotateSpeed>().ToConstant(
      std::make_shared<TouchingRotateSpeed>(settings_.touchingRotateSpeed_));
}

}  // namespace GameLogic::PetRoomSystem
