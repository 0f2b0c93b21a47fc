/*
 * Fills three tables from CSV files: apparel definitions with their draw weights, room settings
 * per cat, and outfits. Each Load clears its table, then hands a row parser to EachRow, which
 * feeds it the rows in order and adds the file and row to an error. The parsers split their text
 * through Cells, so they can index up to the count they asked for without further checks. Because
 * filling goes row by row, a failed load leaves the rows before the failing one in the table.
 */
#include "apparel/definitions/apparel_loaders.h"

#include <functional>
#include <vector>

#include "apparel/apparel_definition_tables.h"
#include "apparel/definitions/outfit_definition.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace GameLogic::ApparelSystem {
namespace {

// Only too few cells are an error: a row of 9 passes when 8 are needed, and the callers leave the
// ninth unread.
std::vector<std::string> Cells(const std::string& rowText, std::size_t needed) {
  std::vector<std::string> cells = GameFramework::SplitAt(rowText, ',');
  if (cells.size() < needed) {
    throw GameFramework::IndexOutOfRangeException("the row has " + std::to_string(cells.size()) +
                                                  " cells, it needs " + std::to_string(needed));
  }
  return cells;
}

// Runs parse on every data row; a failure names the file and the row.
void EachRow(GameFramework::CsvTableLoader& loader, const std::string& fileName,
             const std::function<void(const std::string&)>& parse) {
  auto table = loader.Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    // Only GameFramework::Exception gains the file and row; other exception types pass through
    // unchanged. Rows count from 0, so the first data row is reported as row 0.
    try {
      parse(table->GetRowData(i));
    } catch (const GameFramework::Exception& error) {
      throw GameFramework::FormatException(fileName + ", data row " + std::to_string(i) + ": " +
                                           error.what());
    }
  }
}

}  // namespace

void ApparelDefinitionLoader::Load(const std::string& fileName) {
  using GameFramework::ParseFloatCell;
  using GameFramework::ParseIntCell;
  // A second load starts over instead of doubling the rows.
  table_->Clear();
  EachRow(*csvTableLoader_, fileName, [this](const std::string& rowText) {
    const std::vector<std::string> cells = Cells(rowText, 12);
    ApparelDefinition definition;
    definition.id = ParseIntCell(cells[0]);
    definition.ApparelType = static_cast<ApparelType>(ParseIntCell(cells[1]));
    definition.apparelId = ParseIntCell(cells[2]);
    // The file's rarity is one higher than the enum value: a cell of 1 is cast from 0.
    definition.ApparelRarity = static_cast<ApparelRarity>(ParseIntCell(cells[3]) - 1);
    definition.CurrencyType = static_cast<GameUI::CurrencyType>(ParseIntCell(cells[4]));
    definition.CurrencyAmount = ParseIntCell(cells[5]);
    // All six cells are parsed before the table is touched, so a bad number here adds nothing of
    // this row.
    const float weights[6] = {ParseFloatCell(cells[6]), ParseFloatCell(cells[7]),  ParseFloatCell(cells[8]),
                              ParseFloatCell(cells[9]), ParseFloatCell(cells[10]), ParseFloatCell(cells[11])};
    table_->AddApparelDefinition(definition);
    // Cells 6 to 8 go in under 0, cells 9 to 11 under 1.
    table_->AddDrawGoodsProbability(0, weights[0], weights[1], weights[2]);
    table_->AddDrawGoodsProbability(1, weights[3], weights[4], weights[5]);
  });
}

void ApparelRoomSettingLoader::Load(const std::string& fileName) {
  // A second load starts over instead of meeting its own cats as duplicates.
  apparelRoomSettingTable_->Clear();
  EachRow(*csvTableLoader_, fileName, [this](const std::string& rowText) { OnParse(rowText); });
}

void ApparelRoomSettingLoader::OnParse(const std::string& rawData) {
  const std::vector<std::string> cells = Cells(rawData, 8);
  // Only the cat id is parsed here; the six pieces go on as text. Cell 0 is not read.
  const int petId = GameFramework::ParseIntCell(cells[1]);
  apparelRoomSettingTable_->AddHeadDecoration(petId, cells[2]);
  apparelRoomSettingTable_->AddEyeDecoration(petId, cells[3]);
  apparelRoomSettingTable_->AddMouseDecoration(petId, cells[4]);
  apparelRoomSettingTable_->AddBodyDecoration(petId, cells[5]);
  apparelRoomSettingTable_->AddCoatClothes(petId, cells[6]);
  apparelRoomSettingTable_->AddPantsClothes(petId, cells[7]);
}

void OutfitDefinitionLoader::Load(const std::string& fileName) {
  using GameFramework::ParseIntCell;
  table_->Clear();
  EachRow(*loader_, fileName, [this](const std::string& rowText) {
    const std::vector<std::string> cells = Cells(rowText, 8);
    OutfitDefinition definition;
    definition.outfitId = ParseIntCell(cells[0]);
    definition.outfitName = cells[1];
    definition.outfitHeadId = ParseIntCell(cells[2]);
    definition.outfitEyesId = ParseIntCell(cells[3]);
    definition.outfitMouthId = ParseIntCell(cells[4]);
    definition.outfitBodyId = ParseIntCell(cells[5]);
    definition.outfitCoatId = ParseIntCell(cells[6]);
    definition.outfitPantsId = ParseIntCell(cells[7]);
    // Add drops an outfit of fewer than two pieces and replaces the id, yet the id cell must still
    // parse as an integer.
    table_->Add(definition);
  });
}

ENGINE_DI_FACTORY(ApparelDefinitionLoader)
ENGINE_DI_FACTORY(ApparelRoomSettingLoader)
ENGINE_DI_FACTORY(OutfitDefinitionLoader)

}  // namespace GameLogic::ApparelSystem
