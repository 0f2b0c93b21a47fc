/*
 * Registers the text table and the digit-name helper as singletons, so classes resolved from this
 * kernel share one loaded table.
 */
#include "framework/localization/localization_module.h"

#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"

namespace GameFramework {

void LocalizationModule::Load() {
  kernel_->Bind<LocalizationTextHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<LocalizationNumberChanger>().ToSelf().InSingletonScope();
}

}  // namespace GameFramework
