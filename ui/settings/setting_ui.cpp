#include "ui/settings/setting_ui.h"

#include "engine/container/factory.h"

namespace GameUI {

ENGINE_DI_FACTORY(SettingUIPresenter)
ENGINE_DI_FACTORY(SettingUIFacade)

}  // namespace GameUI
