#pragma once
// The room level table, the room settings and the milestone table.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_room_level_setting.h"
#include "petroom/definitions/pet_unlock_setting.h"
#include "rewards/mile_stone_setting.h"

namespace GameFramework {
class CsvTableLoader;
class ColumnsExtractor;
}  // namespace GameFramework

namespace GameLogic::PetRoomSystem {

class PetRoomLevelLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit PetRoomLevelLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  // Column 0 is a label and is not read, so every row has id 0 and the first row is the whole table.
  void Load(const std::string& fileName);
  // The first row with the id; none raises an index error.
  PetRoomLevelUpgradeSetting Get(int id) const;
  const std::vector<PetRoomLevelUpgradeSetting>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::vector<PetRoomLevelUpgradeSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelLoader)

// A room and the cats its levels unlock.
struct PetRoomSetting {
  static constexpr int kUnlockSettings = 5;
  int id = 0;
  std::vector<PetUnlockSetting> unlockSettings;
};

class PetRoomSettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, GameFramework::ColumnsExtractor>;
  PetRoomSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader,
                       std::shared_ptr<GameFramework::ColumnsExtractor> columnExtractor)
      : loader_(std::move(loader)), columnExtractor_(std::move(columnExtractor)) {}
  // Cell 0 the id, cell 1 a name, cells 2 .. 11 five (unlock level, cat id) pairs read as truncated floats.
  void Load(const std::string& file);
  // The first setting with the id; none raises an index error.
  PetRoomSetting Get(int index) const;
  const std::vector<PetRoomSetting>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
  std::shared_ptr<GameFramework::ColumnsExtractor> columnExtractor_;
  std::vector<PetRoomSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PetRoomSettingLoader)

class MileStoneSettingLoader {
 public:
  using MileStoneSetting = RewardSystem::MileStoneSetting;
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit MileStoneSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader)
      : loader_(std::move(loader)) {}
  // Seven cells a row; the description is the raw last cell (cells split at every comma).
  void Load(const std::string& filePath);
  // The first setting with the id; none raises an index error.
  MileStoneSetting Get(int index) const;
  int GetTotalSettings() const { return static_cast<int>(settings_.size()); }
  const std::vector<MileStoneSetting>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
  std::vector<MileStoneSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(MileStoneSettingLoader)

}  // namespace GameLogic::PetRoomSystem
