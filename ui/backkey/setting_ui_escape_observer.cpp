/*
 * Defines the container factory that lets the settings-window observer be injected.
 */
#include "ui/backkey/setting_ui_escape_observer.h"

#include "engine/container/factory.h"

namespace GameUI {

ENGINE_DI_FACTORY(SettingUIEscapeObserver)

}  // namespace GameUI
