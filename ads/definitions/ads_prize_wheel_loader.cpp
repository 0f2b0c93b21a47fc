/*
 * Reads the prize wheel's rows from a CSV table and finds the row for a room level. Load checks
 * the prize types before it adds a row, so one unknown type keeps the whole row out and a lookup
 * for that level falls back to a lower one. Lookups belong after the load: the pointers they
 * return point into the table's vector, which a later Add may move.
 */
#include "ads/definitions/ads_prize_wheel_loader.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::AdsSystem {

const AdsPrizeWheelAwardData* AdsPrizeWheelAwardTable::Get(int roomLevel) const {
  for (const auto& row : table_) {
    if (row.roomLevel == roomLevel) return &row;
  }
  return nullptr;
}

const AdsPrizeWheelAwardData* AdsPrizeWheelAwardTable::GetOrBelow(int roomLevel) const {
  if (const auto* row = Get(roomLevel)) return row;
  const AdsPrizeWheelAwardData* below = nullptr;
  for (const auto& row : table_) {
    // Rows may be in any order. With levels 1, 3 and 5, a request for 4 keeps 1, then 3, and
    // passes over 5; of two rows with the same level the first stays.
    if (row.roomLevel < roomLevel && (!below || row.roomLevel > below->roomLevel)) below = &row;
  }
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Warn,
      below ? fmt::format("The prize wheel has no row for room level {}: the row of level {} is used.",
                          roomLevel, below->roomLevel)
            : fmt::format("The prize wheel has no row for room level {} or below.", roomLevel));
  return below;
}

// Without an underscore find gives npos and the whole text is returned, so "C" stays "C".
std::string AwardTypeKind(const std::string& awardType) { return awardType.substr(0, awardType.find('_')); }

namespace {

bool IsKnownAwardType(const std::string& type) {
  const std::string kind = AwardTypeKind(type);
  // "C_1" has the kind "C" but is refused, since coins and diamonds take no suffix.
  if (kind == "C" || kind == "D") return kind == type;
  // "I" and "I_" are too short to hold an id.
  if (kind != "I" || type.size() < 3) return false;
  try {
    GameFramework::ParseIntCell(type.substr(2));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void AdsPrizeWheelLoader::Load(const std::string& filePath) {
  auto table = csvTableLoader_->Load(filePath, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    AdsPrizeWheelAwardData data;
    data.roomLevel = GameFramework::ParseIntCell(row.Get(1));
    bool known = true;
    for (int prize = 0; prize < 5; ++prize) {
      auto& probability = data.probabilities[prize];
      // Each prize takes three columns after the level in column 1: prize 0 has 2 to 4, prize 4
      // has 14 to 16.
      probability.awardType = row.Get(2 + prize * 3);
      probability.awardAmount = GameFramework::ParseIntCell(row.Get(3 + prize * 3));
      probability.awardProbability = GameFramework::ParseFloatCell(row.Get(4 + prize * 3));
      // Cells are still parsed after an unknown type, so a bad number ends the load even in a row
      // that would be left out.
      known = known && IsKnownAwardType(probability.awardType);
    }
    if (!known) {
      Logging::GameLogger::Log(
          Logging::LogLevelEnum::Error,
          fmt::format("{}: row {} (room level {}) has a prize that is not C, D or I_<id>: "
                      "the row is left out.",
                      filePath, i + 1, data.roomLevel));
      continue;
    }
    table_->Add(std::move(data));
  }
}

ENGINE_DI_FACTORY(AdsPrizeWheelAwardTable)
ENGINE_DI_FACTORY(AdsPrizeWheelLoader)

}  // namespace GameLogic::AdsSystem
