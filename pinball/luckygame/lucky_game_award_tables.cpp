/*
 * Turns each award line into a row of checked award numbers and measures the shortest row, which
 * bounds the lot positions that have an award in every row. An award number out of range stops the
 * load.
 */
#include "pinball/luckygame/lucky_game_award_tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/random.h"

namespace GameLogic::PinBall {

namespace {
constexpr int kLastAward = static_cast<int>(LuckyGameAward::BlueTreasure);
}  // namespace

void LuckyGameAwardTable::LoadTable(const std::string& tableName) {
  const PinBallTableFile table(csvLoader_, tableName);
  table.ForEachLine(1, [&](int line, const PinBallTableFile::Cells& cells) {
    std::vector<int> awards;
    // Cell 0 is the label, so lot position 0 takes cell 1.
    for (std::size_t i = 1; i < cells.size(); ++i) {
      const int award = ParseIntOrZero(table, line, cells[i]);
      if (award < 0 || award > kLastAward) {
        throw SettingException(fmt::format("{} is not a lucky-game award 0..{}", award, kLastAward));
      }
      awards.push_back(award);
    }
    awardsTable_.push_back(std::move(awards));
  });
}

int LuckyGameAwardTable::GetShortestRowLength() const {
  // An empty table gives 0; rows of 8, 6 and 7 awards give 6.
  std::size_t shortest = awardsTable_.empty() ? 0 : awardsTable_.front().size();
  for (const auto& row : awardsTable_) shortest = std::min(shortest, row.size());
  return static_cast<int>(shortest);
}

ENGINE_DI_FACTORY(LuckyGameAwardTable)
ENGINE_DI_FACTORY(LuckyGameAwardController)

}  // namespace GameLogic::PinBall
