/*
 * Turns the rows of two CSV files into typed records and appends them to the table each loader
 * owns. Both loaders work alike: Load fetches the rows, OnParse_ checks the cell count and
 * converts one row, and Load adds the result. A framework exception from a row is rethrown with
 * the file name and row index in front. Nothing clears a table first, so loading twice appends
 * twice.
 */
#include "facilities/definitions/facility_loaders.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace GameLogic::FacilitySystem {

void FacilitySettingLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    FacilitySetting setting;
    try {
      setting = OnParse_(table->GetRowData(i));
    } catch (const GameFramework::Exception& error) {
      // The index counts from 0 within the loaded table: a third row with seven cells reports
      // "data row 2: the row has 7 cells, a facility needs 9".
      throw GameFramework::FormatException(fileName + ", data row " + std::to_string(i) + ": " +
                                           error.what());
    }
    // Reached only after the whole row has parsed, so a bad row never leaves a partly filled
    // record in the table.
    table_->Add(std::move(setting));
  }
}

FacilitySetting FacilitySettingLoader::OnParse_(const std::string& rowText) {
  constexpr std::size_t kCells = 9;
  const std::vector<std::string> cells = GameFramework::SplitAt(rowText, ',');
  // Must come before the indexing below, which has no bounds check of its own. Cells past the
  // ninth are ignored.
  if (cells.size() < kCells) {
    throw GameFramework::IndexOutOfRangeException("the row has " + std::to_string(cells.size()) +
                                                  " cells, a facility needs " + std::to_string(kCells));
  }
  FacilitySetting setting;
  setting.id = GameFramework::ParseIntCell(cells[0]);
  setting.areaId = GameFramework::ParseIntCell(cells[1]);
  setting.petRoomId = GameFramework::ParseIntCell(cells[2]);
  setting.facilityName = cells[3];
  setting.openLevel = GameFramework::ParseIntCell(cells[4]);
  setting.openType = GameFramework::ParseIntCell(cells[5]);
  setting.openAmount = GameFramework::ParseIntCell(cells[6]);
  setting.facilityTemplateName = cells[7];
  setting.spriteId = GameFramework::ParseIntCell(cells[8]);
  return setting;
}

void GainBackgroundObjectLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    GainBackgroundDefinition definition;
    try {
      definition = OnParse_(table->GetRowData(i));
    } catch (const GameFramework::Exception& error) {
      throw GameFramework::FormatException(fileName + ", data row " + std::to_string(i) + ": " +
                                           error.what());
    }
    table_->Add(definition);
  }
}

GainBackgroundDefinition GainBackgroundObjectLoader::OnParse_(const std::string& rowText) {
  constexpr std::size_t kCells = 4;
  const std::vector<std::string> cells = GameFramework::SplitAt(rowText, ',');
  if (cells.size() < kCells) {
    throw GameFramework::IndexOutOfRangeException("the row has " + std::to_string(cells.size()) +
                                                  " cells, a gained background needs " +
                                                  std::to_string(kCells));
  }
  // Cell 0 counts towards the four but is never parsed, so text there doesn't stop the load. Row
  // "7,2,0,31" gives area 2, slot 0, object 31. The values are matched by position, so their order
  // must follow the struct's fields.
  return {GameFramework::ParseIntCell(cells[1]), GameFramework::ParseIntCell(cells[2]),
          GameFramework::ParseIntCell(cells[3])};
}

ENGINE_DI_FACTORY(GainBackgroundObjectLoader)
ENGINE_DI_FACTORY(FacilitySettingLoader)

}  // namespace GameLogic::FacilitySystem
