#pragma once
// Tells the back-key machine that the settings window opened or closed.
#include "engine/container/deps.h"
#include "ui/backkey/escape_observer_slots.h"

namespace GameUI {

class SettingUIEscapeObserver {
  ESCAPE_OBSERVER_SLOT(openSettingUIEvent_, OpenSettingUI, RegisterOpenSettingUIEvent)
  ESCAPE_OBSERVER_SLOT(closeSettingUiEvent_, OnExitSettingUI, RegisterCloseSettingUIEvent)
};
ENGINE_DI_FACTORY_DECL(SettingUIEscapeObserver)

}  // namespace GameUI
