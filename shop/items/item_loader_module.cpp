/*
 * Registers the tables, loaders and wrappers with the scene's container as single instances, which
 * lets a loader and the readers of its table meet at one object.
 */
#include "shop/items/item_loader_module.h"

#include "shop/items/item_tables.h"

namespace GameLogic::IAPSystem {

void ItemLoaderModule::Load() {
  auto& k = *kernel_;
  // The loader of all five is the definition loader's, bound with the other table loaders.
  k.Bind<AttackItemTable>().ToSelf().InSingletonScope();
  // CreditItemTableLoader fills this same instance, and ItemModelInitializer later reads its row
  // from it.
  k.Bind<CreditItemTable>().ToSelf().InSingletonScope();
  k.Bind<IncreaseAdditionalAwardItemTable>().ToSelf().InSingletonScope();
  k.Bind<IncreaseMagItemTable>().ToSelf().InSingletonScope();
  // No SkillRoundItemTable is bound, as this loader makes its own in its constructor.
  k.Bind<SkillRoundItemTableLoader>().ToSelf().InSingletonScope();
  k.Bind<AttackItemTableLoader>().ToSelf().InSingletonScope();
  k.Bind<CreditItemTableLoader>().ToSelf().InSingletonScope();
  k.Bind<IncreaseAdditionalAwardItemLoader>().ToSelf().InSingletonScope();
  k.Bind<IncreaseMagItemLoader>().ToSelf().InSingletonScope();
  k.Bind<SkillRoundItemWrapper>().ToSelf().InSingletonScope();
  k.Bind<AttackItemWrapper>().ToSelf().InSingletonScope();
  k.Bind<CreditItemWrapper>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
