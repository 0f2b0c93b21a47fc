/*
 * Walks the inject list in order and instantiates each enabled entry's template under this
 * component's game object.
 */
#include "framework/kernel/module_manager.h"

#include "engine/core/game_object.h"

namespace GameFramework {

void ModuleManager::LoadModules() {
  for (const auto& info : injectModuleList_)
    if (info.enable) LoadModule_(info);
}

void ModuleManager::LoadModule_(const InjectModuleInfo& info) {
  info.moduleTemplate.Instantiate(GetGameObject());
}

}  // namespace GameFramework
