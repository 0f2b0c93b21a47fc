/*
 * Reads the boost items' definition rows from comma-separated files into typed tables and looks
 * them up by id. A loader splits each row, fills the three common cells, and lets the ReadColumns
 * overload for the row's type read the rest. A row enters its table only after all its cells have
 * parsed. Errors in the cells are rethrown with the file's path added.
 */
#include "shop/items/item_tables.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace GameLogic::IAPSystem {

namespace {

// Accepts the text only if the whole of it is a number: "1.5" uses 3 of 3 characters and passes,
// "1.5x" uses 3 of 4 and throws, as does an empty cell.
float ParseFloatCell(const std::string& text) {
  std::size_t used = 0;
  float value = 0;
  try {
    value = std::stof(text, &used);
  } catch (const std::exception&) {
    // A number too large for a float makes stof throw std::out_of_range. Caught here, it becomes a
    // FormatException; otherwise Load would report it as a row with too few cells.
    used = 0;
  }
  if (used == 0 || used != text.size())
    throw GameFramework::FormatException("\"" + text + "\" is not a decimal number");
  return value;
}

// The overloads start at cell 3, since Load reads cells 0 to 2. They use at(), whose exception on
// a short row is what Load turns into its error.
void ReadColumns(const std::vector<std::string>& cells, IncreaseSkillRoundItem& item) {
  item.extendRound = GameFramework::ParseIntCell(cells.at(3));
}
void ReadColumns(const std::vector<std::string>& cells, IncreaseAddingAmountOfIntimacyItem& item) {
  item.attackPercentage = ParseFloatCell(cells.at(3));
  item.round = GameFramework::ParseIntCell(cells.at(4));
}
void ReadColumns(const std::vector<std::string>& cells, IncreaseCreditItem& item) {
  item.increasePercent = ParseFloatCell(cells.at(3));
}
void ReadColumns(const std::vector<std::string>& cells, IncreaseAdditionalTriggerProbItem& item) {
  item.round = GameFramework::ParseIntCell(cells.at(3));
  // Read as a whole number and then stored as a float, unlike the percentages read by
  // ParseFloatCell.
  item.magnification = static_cast<float>(GameFramework::ParseIntCell(cells.at(4)));
}
void ReadColumns(const std::vector<std::string>& cells, IncreaseMagnificationItem& item) {
  item.round = GameFramework::ParseIntCell(cells.at(3));
  item.magPercentage = static_cast<float>(GameFramework::ParseIntCell(cells.at(4)));
}

}  // namespace

template <class Kind>
std::shared_ptr<Kind> ItemTable<Kind>::Get(int id) const {
  // A linear search in file order, so of two rows with the same id the earlier one is returned.
  for (const auto& item : items_) {
    if (item->id == id) return item;
  }
  throw GameFramework::IndexOutOfRangeException(fmt::format("no item row of id {}", id));
}

template <class Table>
void ItemTableLoader<Table>::Load(const std::string& path) {
  // The 1 leaves out the header line.
  auto rows = loader_->Load(path, 1);
  for (int i = 0; i < rows->GetTotalCounts(); ++i) {
    const auto cells = GameFramework::SplitAt(rows->GetRowData(i), ',');
    auto item = std::make_shared<typename Table::Row>();
    try {
      item->id = GameFramework::ParseIntCell(cells.at(0));
      item->name = cells.at(1);
      item->description = cells.at(2);
      ReadColumns(cells, *item);
    } catch (const std::out_of_range&) {
      // The row number in the message is the loop's index, which starts at 0.
      throw GameFramework::IndexOutOfRangeException(
          fmt::format("row {} has too few cells, in file: {}", i, path));
    } catch (const GameFramework::FormatException& error) {
      throw GameFramework::FormatException(std::string(error.what()) + ", in file: " + path);
    }
    // Rows are added one by one: if the third row fails, the first two are already in the table. A
    // second Load appends to what is there.
    table_->Add(std::move(item));
  }
}

// The members of both templates are defined in this source file, so other files can link only to
// the kinds instantiated here. A new item kind needs its own line in each of the two groups.
template class ItemTable<IncreaseSkillRoundItem>;
template class ItemTable<IncreaseAddingAmountOfIntimacyItem>;
template class ItemTable<IncreaseCreditItem>;
template class ItemTable<IncreaseAdditionalTriggerProbItem>;
template class ItemTable<IncreaseMagnificationItem>;
template class ItemTableLoader<SkillRoundItemTable>;
template class ItemTableLoader<AttackItemTable>;
template class ItemTableLoader<CreditItemTable>;
template class ItemTableLoader<IncreaseAdditionalAwardItemTable>;
template class ItemTableLoader<IncreaseMagItemTable>;

ENGINE_DI_FACTORY(SkillRoundItemTable)
ENGINE_DI_FACTORY(AttackItemTable)
ENGINE_DI_FACTORY(CreditItemTable)
ENGINE_DI_FACTORY(IncreaseAdditionalAwardItemTable)
ENGINE_DI_FACTORY(IncreaseMagItemTable)
ENGINE_DI_FACTORY(SkillRoundItemTableLoader)
ENGINE_DI_FACTORY(AttackItemTableLoader)
ENGINE_DI_FACTORY(CreditItemTableLoader)
ENGINE_DI_FACTORY(IncreaseAdditionalAwardItemLoader)
ENGINE_DI_FACTORY(IncreaseMagItemLoader)
ENGINE_DI_FACTORY(SkillRoundItemWrapper)
ENGINE_DI_FACTORY(AttackItemWrapper)
ENGINE_DI_FACTORY(CreditItemWrapper)

}  // namespace GameLogic::IAPSystem
