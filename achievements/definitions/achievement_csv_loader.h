#pragma once
// The achievement tables' loader, a stand-in.
#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::AchievementSystem {

class AchievementCsvLoader : public GameFramework::StandInFolderLoader {
 public:
  using StandInFolderLoader::StandInFolderLoader;
  // Ten tables, then the per-player achievement records are prepared.
  void Load();
};
ENGINE_DI_FACTORY_DECL(AchievementCsvLoader)

}  // namespace GameLogic::AchievementSystem
