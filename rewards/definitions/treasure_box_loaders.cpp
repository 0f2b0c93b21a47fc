/*
 * Reads the treasure-box tables into records and serves them by position or id. Tables with one
 * record per row go through EachRow; the two weight tables go through EachBox, which loads them
 * transposed so that each file column becomes one box. Load has to run before Get, and it appends,
 * so a second Load keeps the earlier records. Store items and level rows are found by position,
 * treasure and store boxes by id.
 */
#include "rewards/definitions/treasure_box_loaders.h"

#include <fmt/format.h>

#include <functional>

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/floats_parser.h"
#include "framework/files/int_parser.h"
#include "framework/files/segment_value_getter.h"
#include "framework/files/text_split.h"

namespace GameLogic::RewardSystem {
namespace {

using GameFramework::ParseIntCell;

// Runs parse on every row of the table; a failure names the file and the row.
void EachRow(const GameFramework::CsvTable& table, const std::string& path,
             const std::function<void(const std::vector<std::string>&)>& parse) {
  for (int i = 0; i < table.GetTotalCounts(); ++i) {
    try {
      parse(GameFramework::SplitAt(table.GetRowData(i), ','));
    } catch (const GameFramework::Exception& error) {
      // The inner text is kept, but the type becomes FormatException. Exceptions of other kinds
      // pass through unchanged, and records added by earlier rows stay.
      throw GameFramework::FormatException(fmt::format("{}, data row {}: {}", path, i, error.FullText()));
    }
  }
}

// The returned reference points into cells and lives no longer than that row.
const std::string& Cell(const std::vector<std::string>& cells, std::size_t index) {
  if (index >= cells.size()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("the row has {} cells, column {} is missing", cells.size(), index));
  }
  return cells[index];
}

// A column-wise row: the box number, then one weight per prize.
void EachBox(GameFramework::CsvTableLoader& loader, const std::string& path,
             const std::function<void(int, std::vector<float>)>& add) {
  auto table = loader.LoadTranspose(path, 1, 1);
  EachRow(*table, path, [&add](const std::vector<std::string>& cells) {
    const int id = ParseIntCell(Cell(cells, 0));
    // Cell 0 was read above, so begin() + 1 is within range. A row "4,10,0,30" gives box 4 the
    // weights 10, 0 and 30 for positions 0 to 2.
    add(id, GameFramework::FloatsParser::ParseFloat({cells.begin() + 1, cells.end()}));
  });
}

}  // namespace

void StoreDefinitionLoader::Load(const std::string& path) {
  EachRow(*csvTableLoader_->Load(path, 1), path, [this](const std::vector<std::string>& cells) {
    auto item = std::make_shared<StoreItemDefine>();
    // Column 0 is not read: an item's number is its position in the list, so the order of the rows
    // matters.
    item->type = Cell(cells, 1);
    item->awardIndex = ParseIntCell(Cell(cells, 2));
    item->amount = ParseIntCell(Cell(cells, 3));
    items_.push_back(std::move(item));
  });
}

std::shared_ptr<const StoreItemDefine> StoreDefinitionLoader::Get(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size()))
    throw GameFramework::Exception(fmt::format("get index out of range: {}", index));
  return items_[static_cast<std::size_t>(index)];
}

void TreasureBoxDefinitionLoader::Load(const std::string& path) {
  EachRow(*csvTableLoader_->Load(path, 1), path, [this](const std::vector<std::string>& cells) {
    auto box = std::make_shared<TreasureBoxDefinition>();
    box->id = ParseIntCell(Cell(cells, 0));
    box->name = Cell(cells, 1);
    box->description = Cell(cells, 2);
    // The settings' cells: a row too short for them is the segment reader's error.
    const std::vector<float> settings = GameFramework::FloatsParser::ParseFloat(
        GameFramework::SegmentValueGetter<std::string>().GetSegmentValues(cells, 3, 15));
    for (int s = 0; s < TreasureBoxDefinition::kSettingCount; ++s) {
      auto& setting = box->awardSetting_[static_cast<std::size_t>(s)];
      // Each setting takes three values in a row: type, award index, weight. Setting 2 reads
      // values 6, 7 and 8, which are cells 9, 10 and 11. The casts drop any fraction.
      setting.type = static_cast<int>(settings[static_cast<std::size_t>(3 * s)]);
      setting.awardIndex = static_cast<int>(settings[static_cast<std::size_t>(3 * s + 1)]);
      setting.probability = settings[static_cast<std::size_t>(3 * s + 2)];
    }
    // The cast does not check the number, so one outside the named currencies is stored as it is.
    box->consumedType = static_cast<GameUI::CurrencyType>(ParseIntCell(Cell(cells, 18)));
    box->consumedAmounts = ParseIntCell(Cell(cells, 19));
    box->consumedIntimacy = ParseIntCell(Cell(cells, 20));
    // Added only after every cell has parsed, so a failing row leaves no half-filled box.
    boxes_.push_back(std::move(box));
  });
}

std::shared_ptr<const TreasureBoxDefinition> TreasureBoxDefinitionLoader::Get(int id) const {
  for (const auto& box : boxes_) {
    // With duplicate ids the earliest row wins.
    if (box->id == id) return box;
  }
  throw GameFramework::IndexOutOfRangeException(fmt::format("no treasure box {}", id));
}

void TreasureBoxLevelLoader::Load(const std::string& path) {
  EachRow(*csvTableLoader_->Load(path, 1), path, [this](const std::vector<std::string>& cells) {
    LevelCatTreasureBox row;
    row.id = ParseIntCell(Cell(cells, 0));
    // Column L fills position L-1. A cell "3_5_8" gives that level the ids 3, 5 and 8 in this
    // order.
    for (std::size_t level = 1; level < cells.size(); ++level) {
      CompositeTreasureBoxId ids;
      for (const auto& piece : GameFramework::SplitAt(cells[level], '_'))
        ids.boxIds.push_back(ParseIntCell(piece));
      row.boxId.push_back(std::move(ids));
    }
    rows_.push_back(std::move(row));
  });
}

const LevelCatTreasureBox& TreasureBoxLevelLoader::Get(int index) const {
  // The index is the row's position, not the id in its first column.
  if (index < 0 || index >= static_cast<int>(rows_.size()))
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("treasure-box index {} is past the {} rows of the level table", index, rows_.size()));
  // A reference into rows_: a later Load can move the rows and leave it dangling, so copy what
  // must outlast one.
  return rows_[static_cast<std::size_t>(index)];
}

void ApparelBoxProbabilityLoader::Load(const std::string& path) {
  EachBox(*csvTableLoader_, path, [this](int id, std::vector<float> weights) {
    // The boxes go into the shared table instead of this loader, and all of them draw from the
    // same random source.
    table_->Add(std::make_shared<ApparelBox>(id, std::move(weights), random_));
  });
}

void StoreBoxProbabilityLoader::Load(const std::string& path) {
  EachBox(*csvTableLoader_, path, [this](int id, std::vector<float> weights) {
    boxes_.push_back(std::make_shared<StoreItemProbability>(id, std::move(weights), random_));
  });
}

std::shared_ptr<StoreItemProbability> StoreBoxProbabilityLoader::Get(int id) const {
  for (const auto& box : boxes_) {
    // The caller gets the stored box itself, so a Draw through it changes the counts for everyone
    // who holds it.
    if (box->Id == id) return box;
  }
  throw GameFramework::IndexOutOfRangeException(fmt::format("no store box {}", id));
}

ENGINE_DI_FACTORY(StoreDefinitionLoader)
ENGINE_DI_FACTORY(TreasureBoxDefinitionLoader)
ENGINE_DI_FACTORY(TreasureBoxLevelLoader)
ENGINE_DI_FACTORY(ApparelBoxProbabilityLoader)
ENGINE_DI_FACTORY(StoreBoxProbabilityLoader)

}  // namespace GameLogic::RewardSystem
