#include "apparel/apparel_module.h"

#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "engine/container/kernel.h"

namespace GameLogic::ApparelSystem {

void ApparelModule::Load() {
  auto& k = *kernel_;
  k.Bind<ApparelTypeConverter>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefinitionTable>().ToSelf().InSingletonScope();
  k.Bind<ApparelRoomSettingTable>().ToSelf().InSingletonScope();
  // The editor's two apparel tables.
  const ApparelCatalogue catalogue = BuildApparelCatalogue(ShippedApparelCatalogueEntries());
  k.Bind<PetClothDefineTable>().ToConstant(catalogue.clothes);
  k.Bind<PetDecorationDefineTable>().ToConstant(catalogue.decorations);
  k.Bind<IApparelDefineTableHolder>().To<ApparelDefineTableHolder>().InSingletonScope();
  k.Bind<ApparelDefineFinder>().ToSelf().InSingletonScope();
  k.Bind<PetApparelInfoFinder>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefinitionConverter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem
