/*
 * Fills a threshold table from a CSV file. The coin and diamond loaders forward to one shared
 * function and differ only in the table they were given. Rows are added in file order, and the
 * first bad row ends the load with an exception.
 */
#include "ui/definitions/stack_sprite_setting_loaders.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "ui/currency/stack_sprite.h"

namespace GameUI {

// Nothing is rolled back on failure: thresholds added before the bad row stay in the table.
void LoadStackSpriteThresholds(GameFramework::CsvTableLoader& loader, const std::string& filePath,
                               StackSpriteSettingTable& table) {
  auto rows = loader.Load(filePath, 1);
  for (int i = 0; i < rows->GetTotalCounts(); ++i) {
    const auto cells = GameFramework::SplitAt(rows->GetRowData(i), ',');
    // Row "3,50" adds 50, while row "3" has a single cell and throws. Cell 0 is not read.
    if (cells.size() < 2)
      throw GameFramework::IndexOutOfRangeException("row " + std::to_string(i) +
                                                    " has no threshold cell, in file: " + filePath);
    try {
      table.Add(GameFramework::ParseIntCell(cells[1]));
    } catch (const GameFramework::FormatException& error) {
      // Thrown again as the same type with the path appended, since the parser is given only the
      // cell.
      throw GameFramework::FormatException(std::string(error.what()) + ", in file: " + filePath);
    }
  }
}

void StackCoinSpriteSettingLoader::Load(const std::string& filePath) {
  LoadStackSpriteThresholds(*loader_, filePath, *table_);
}

void StackDiamondSpriteSettingLoader::Load(const std::string& filePath) {
  LoadStackSpriteThresholds(*loader_, filePath, *table_);
}

ENGINE_DI_FACTORY(StackCoinSpriteSettingLoader)
ENGINE_DI_FACTORY(StackDiamondSpriteSettingLoader)

}  // namespace GameUI
