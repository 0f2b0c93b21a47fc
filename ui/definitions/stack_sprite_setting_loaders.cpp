#include "ui/definitions/stack_sprite_setting_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameUI {

ENGINE_DI_FACTORY(StackCoinSpriteSettingLoader)
ENGINE_DI_FACTORY(StackDiamondSpriteSettingLoader)

}  // namespace GameUI
