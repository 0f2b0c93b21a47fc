#pragma once
// The item and store-product table loaders, stand-ins.
#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::IAPSystem {

class ItemSettingLoader : public GameFramework::StandInFolderLoader {
 public:
  using StandInFolderLoader::StandInFolderLoader;
  // The five item tables.
  void Load();
};
ENGINE_DI_FACTORY_DECL(ItemSettingLoader)

CATGAME_STAND_IN_LOADER(StoreIAPProductLoader)

}  // namespace GameLogic::IAPSystem
