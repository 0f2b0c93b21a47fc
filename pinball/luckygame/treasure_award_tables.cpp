/*
 * Reads the contents of the two treasures: the red table gives each slot a shot count, with the
 * slot's item type named once for the whole file, and the blue table gives each slot a bit mask.
 * Both keep one set per line together with the index in its first cell. A malformed mask or
 * unknown item name throws, while a negative shot count is logged and becomes 0.
 */
#include "pinball/luckygame/treasure_award_tables.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::PinBall {

namespace {

using ChestType = RedTreasureChestAwardsData::AwardType;

ChestType ChestTypeNamed(const std::string& name) {
  if (name == "DoubleShoot") return ChestType::DoubleShoot;
  if (name == "TripleShoot") return ChestType::TripleShoot;
  throw GameFramework::FormatException(
      fmt::format("\"{}\" names no chest item (DoubleShoot or TripleShoot)", name));
}

// Base-2 digits, at most eight of them.
std::uint8_t ParseMask(const std::string& text) {
  // Checked before std::stoi, which would accept a sign or leading blanks and stop quietly at a
  // foreign digit. Eight digits reach at most 255, so the cast loses nothing; "101" gives 5.
  if (text.empty() || text.size() > 8 || text.find_first_not_of("01") != std::string::npos) {
    throw GameFramework::FormatException(
        fmt::format("\"{}\" is not a mask of at most 8 base-2 digits", text));
  }
  return static_cast<std::uint8_t>(std::stoi(text, nullptr, 2));
}

// A whole number of shots; anything else gives none. A negative count would take shots the player won.
int ShotCount(const PinBallTableFile& table, int line, const std::string& text) {
  const int count = ParseIntOrZero(table, line, text);
  if (count >= 0) return count;
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Error,
      fmt::format("the shot count {} read as 0 ({}, line {})", count, table.Path(), line));
  return 0;
}

}  // namespace

void RedTreasureAwardTable::LoadTable(const std::string& tableName) {
  const PinBallTableFile table(csvLoader_, tableName);
  if (table.LineCount() < 2) table.Fail("no line naming the chest items");
  std::array<ChestType, RedTreasureChestAwardSet::awardsNumber> types{};
  table.ForEachLine(1, [&](int line, const PinBallTableFile::Cells& cells) {
    if (line == 1) {
      awardTypes_ = cells;
      for (int slot = 0; slot < RedTreasureChestAwardSet::awardsNumber; ++slot) {
        types[static_cast<std::size_t>(slot)] = ChestTypeNamed(CellAt(cells, slot + 1));
      }
      return;
    }
    RedTreasureChestAwardSet set;
    set.index = GameFramework::ParseIntCell(CellAt(cells, 0));
    for (int slot = 0; slot < RedTreasureChestAwardSet::awardsNumber; ++slot) {
      auto& award = set.treasurAwardsData[static_cast<std::size_t>(slot)];
      award.count = ShotCount(table, line, CellAt(cells, slot + 1));
      award.awardType = types[static_cast<std::size_t>(slot)];
    }
    awardsTable_.push_back(set);
  });
}

void BlueTreasureAwardTable::LoadTable(const std::string& tableName) {
  const PinBallTableFile table(csvLoader_, tableName);
  table.ForEachLine(1, [&](int, const PinBallTableFile::Cells& cells) {
    LuckyBagAwards awards;
    awards.index = GameFramework::ParseIntCell(CellAt(cells, 0));
    for (int slot = 0; slot < LuckyBagAwards::awardsNumber; ++slot) {
      // Slot 0 is in cell 1, after the index.
      awards.luckyBagAwardsData[static_cast<std::size_t>(slot)] = {slot, ParseMask(CellAt(cells, slot + 1))};
    }
    awardsTable_.push_back(awards);
  });
}

ENGINE_DI_FACTORY(RedTreasureAwardTable)
ENGINE_DI_FACTORY(RedTreasureAwardController)
ENGINE_DI_FACTORY(BlueTreasureAwardTable)
ENGINE_DI_FACTORY(BlueTreasureAwardController)

}  // namespace GameLogic::PinBall
