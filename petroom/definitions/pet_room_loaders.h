#pragma once
// The pet-room and milestone table loaders. Stand-ins until the room's level feature lands.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::PetRoomSystem {

// A room level's upgrade setting; the stand-in keeps only its id.
struct PetRoomLevelUpgradeSetting {
  int id = 0;
};

class PetRoomLevelLoader : public GameFramework::StandInTableLoader {
 public:
  using StandInTableLoader::StandInTableLoader;
  void Load(const std::string& path) { Read_("PetRoomLevelLoader::Load", path); }
  // The setting of that id (the stand-in reads no rows, so it makes one).
  PetRoomLevelUpgradeSetting Get(int id) {
    RecordCall_("PetRoomLevelLoader::Get");
    return PetRoomLevelUpgradeSetting{id};
  }
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelLoader)
CATGAME_STAND_IN_LOADER(PetRoomSettingLoader)
CATGAME_STAND_IN_LOADER(MileStoneSettingLoader)

}  // namespace GameLogic::PetRoomSystem
