#include "ui/ui_system_module.h"

#include "ui/currency/add_currency_handler.h"
#include "ui/currency/consume_currency.h"
#include "ui/currency/stack_sprite.h"

namespace GameUI {

void UISystemModule::Load() {
  kernel_->Bind<ConsumeCurrencyModel>().ToSelf().InSingletonScope();
  kernel_->Bind<ConsumeCurrencyPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ConsumeCurrencyChecker>().ToSelf().InSingletonScope();
  kernel_->Bind<StackCoinSpriteGetter>().ToSelf().InSingletonScope();
  kernel_->Bind<StackDiamondSpriteGetter>().ToSelf().InSingletonScope();
  kernel_->Bind<StackCoinSpriteSettingTable>().ToSelf().InSingletonScope();
  kernel_->Bind<StackDiamondSpriteSettingTable>().ToSelf().InSingletonScope();
  // A new handler for each class that takes one: each granting feature has its own queue and handler
  // (the scene's container makes nothing it has no binding for).
  kernel_->Bind<AddCurrencyHandler>().ToSelf();
}

}  // namespace GameUI
