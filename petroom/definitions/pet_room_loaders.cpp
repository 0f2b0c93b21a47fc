/*
 * Reads three CSV tables into vectors and looks settings up by id. Each Load walks its table row
 * by row, converts the cells and appends one setting per row, so a second Load adds to the first
 * instead of replacing it. Each Get scans that vector through one shared helper and returns a
 * copy, so Load has to run first.
 */
#include "petroom/definitions/pet_room_loaders.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/columns_extractor.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/floats_parser.h"
#include "framework/files/int_parser.h"

namespace GameLogic::PetRoomSystem {

namespace {
// Scans in load order, so of two rows with the same id the earlier wins, and an empty vector goes
// straight to the throw. idOf is passed in because the settings spell the field differently (id or
// Id).
template <class Setting, class Id>
const Setting& FirstWithId(const std::vector<Setting>& settings, int id, Id idOf, const char* table) {
  for (const auto& setting : settings) {
    if (idOf(setting) == id) return setting;
  }
  throw GameFramework::IndexOutOfRangeException(std::string(table) + ": no row with id " +
                                                std::to_string(id));
}
}  // namespace

void PetRoomLevelLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    PetRoomLevelUpgradeSetting setting;
    // The segment is a start cell and a count: a row of 6 cells gives start 1 and count 5, so
    // cells 1 to 5 are parsed.
    setting.upgradeAmounts = GameFramework::IntParser().Parse(row.GetSegmentData(1, row.GetTotal() - 1));
    settings_.push_back(std::move(setting));
  }
}

PetRoomLevelUpgradeSetting PetRoomLevelLoader::Get(int id) const {
  return FirstWithId(
      settings_, id, [](const auto& s) { return s.id; }, "PetRoomLevel");
}

void PetRoomSettingLoader::Load(const std::string& file) {
  constexpr int kFirstCell = 2;
  constexpr int kColumnsOfOneSet = 2;
  auto table = loader_->Load(file, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    PetRoomSetting setting;
    setting.id = GameFramework::ParseIntCell(row.Get(0));
    // The extractor is a member that holds one row's numbers, so it must be refilled for each row
    // before ParseSetting is called. Start 2 and count 5 * 2 = 10 cover cells 2 to 11.
    columnExtractor_->SetRawDatas(GameFramework::FloatsParser::ParseFloat(
        row.GetSegmentData(kFirstCell, PetRoomSetting::kUnlockSettings * kColumnsOfOneSet)));
    columnExtractor_->SetColumnsOfOneSet(kColumnsOfOneSet);
    for (int k = 0; k < PetRoomSetting::kUnlockSettings; ++k) {
      const std::vector<float> pair = columnExtractor_->ParseSetting(k);
      // The sheet puts the level first and the struct the cat id first, hence the swap: cells 3, 7
      // become petId 7, unlockLevel 3.
      setting.unlockSettings.push_back({static_cast<int>(pair[1]), static_cast<int>(pair[0])});
    }
    settings_.push_back(std::move(setting));
  }
}

PetRoomSetting PetRoomSettingLoader::Get(int index) const {
  return FirstWithId(
      settings_, index, [](const auto& s) { return s.id; }, "PetRoomSetting");
}

void MileStoneSettingLoader::Load(const std::string& filePath) {
  using GameFramework::ParseIntCell;
  auto table = loader_->Load(filePath, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    MileStoneSetting setting;
    setting.Id = ParseIntCell(row.Get(0));
    setting.unLockPetRoomLevel = ParseIntCell(row.Get(1));
    // The cell holds the enumerator's number, as does cell 4 for the performance type.
    setting.awardType = static_cast<RewardSystem::MileStoneAwardTypeEnum>(ParseIntCell(row.Get(2)));
    setting.awardId = ParseIntCell(row.Get(3));
    setting.performanceType =
        static_cast<RewardSystem::MileStoneAwardPerformanceType>(ParseIntCell(row.Get(4)));
    setting.awardAmount = ParseIntCell(row.Get(5));
    setting.description = row.Get(6);
    settings_.push_back(std::move(setting));
  }
}

MileStoneSettingLoader::MileStoneSetting MileStoneSettingLoader::Get(int index) const {
  return FirstWithId(
      settings_, index, [](const auto& s) { return s.Id; }, "MileStoneSetting");
}

ENGINE_DI_FACTORY(PetRoomLevelLoader)
ENGINE_DI_FACTORY(PetRoomSettingLoader)
ENGINE_DI_FACTORY(MileStoneSettingLoader)

}  // namespace GameLogic::PetRoomSystem
