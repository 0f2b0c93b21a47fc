#pragma once
// The cat level table ("/Pet/PetLevel.csv") and the coins paid per level ("/Pet/UpgradeLevelAward.csv").
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::PetRoomSystem {

// Element i is the intimacy that completes level i + 1; the length is the maximum level.
struct PetLevelUpgradeSetting {
  int id = 0;
  std::vector<int> upgradeAmounts;
};

class PetLevelUpgradeSettingTable {
 public:
  void Add(PetLevelUpgradeSetting setting) { settings_.push_back(std::move(setting)); }
  // The first row with the id.
  std::optional<PetLevelUpgradeSetting> Get(int id) const;

 private:
  std::vector<PetLevelUpgradeSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpgradeSettingTable)

class PetLevelUpgradeSettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, PetLevelUpgradeSettingTable>;
  PetLevelUpgradeSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                               std::shared_ptr<PetLevelUpgradeSettingTable> table)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)) {}
  // Cell 0 the id, every further cell one level's need; an empty cell is a format error.
  void Load(const std::string& fileName);
  std::optional<PetLevelUpgradeSetting> Get(int id) const { return table_->Get(id); }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<PetLevelUpgradeSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpgradeSettingLoader)

// Coins paid when a cat reaches a level: element level - 1.
struct UpgradeAwardCoinSetting {
  static constexpr int kCoinAmounts = 100;
  int id = 0;  // cat id
  std::vector<int> coinAmounts_;
};

class UpgradeAwardCoinSettingTable {
 public:
  void Add(UpgradeAwardCoinSetting setting) { settings_.push_back(std::move(setting)); }
  // The first row with the cat id.
  std::optional<UpgradeAwardCoinSetting> Get(int petId) const;

 private:
  std::vector<UpgradeAwardCoinSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(UpgradeAwardCoinSettingTable)

class PetUpgradeLevelAwardLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, UpgradeAwardCoinSettingTable>;
  PetUpgradeLevelAwardLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                             std::shared_ptr<UpgradeAwardCoinSettingTable> table)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)) {}
  // Cell 0 the cat id, cells 1 .. 100 the coins; a shorter row raises an argument error, later cells are
  // ignored.
  void Load(const std::string& filePath);
  std::optional<UpgradeAwardCoinSetting> Get(int petId) const { return table_->Get(petId); }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<UpgradeAwardCoinSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetUpgradeLevelAwardLoader)

}  // namespace GameLogic::PetRoomSystem
