/*
 * Binds the slot converter, the two editor tables and two holders that callers ask for by
 * interface. The catalogue is built once, inside Load, so the cloth and decoration tables come
 * from the same entries; they are bound as ready-made constants, the rest as singletons.
 */
#include "apparel/apparel_login_module.h"

#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/kernel.h"

namespace GameLogic::ApparelSystem {

void ApparelLoginModule::Load() {
  auto& k = *kernel_;
  k.Bind<ApparelTypeConverter>().ToSelf().InSingletonScope();
  // The editor's two apparel tables.
  const ApparelCatalogue catalogue = BuildApparelCatalogue(ShippedApparelCatalogueEntries());
  k.Bind<PetClothDefineTable>().ToConstant(catalogue.clothes);
  k.Bind<PetDecorationDefineTable>().ToConstant(catalogue.decorations);
  k.Bind<IApparelDefineTableHolder>().To<ApparelDefineTableHolder>().InSingletonScope();
  k.Bind<IPetApparelInfoTempHolder>().To<PetApparelInfoTempHolder>().InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem
