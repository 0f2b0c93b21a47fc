#pragma once
// The prize wheel's table: five prizes with their probabilities per room level, from
// "/Ads/AdsPrizeAwardProbability.csv".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::AdsSystem {

// One prize: "C" coins, "D" diamonds, "I_<item id>" an item.
struct AdsPrizeWheelAwardCoinProbability {
  std::string awardType;
  int awardAmount = 0;
  float awardProbability = 0;
};

struct AdsPrizeWheelAwardData {
  int roomLevel = 0;
  std::array<AdsPrizeWheelAwardCoinProbability, 5> probabilities{};
};

class AdsPrizeWheelAwardTable {
 public:
  void Add(AdsPrizeWheelAwardData row) { table_.push_back(std::move(row)); }
  // The first row of the level; none when the level has no row.
  const AdsPrizeWheelAwardData* Get(int roomLevel) const;
  // The level's row, else (logged at Warn) the row of the highest level below it; none when there is none.
  const AdsPrizeWheelAwardData* GetOrBelow(int roomLevel) const;
  std::size_t Size() const { return table_.size(); }

 private:
  std::vector<AdsPrizeWheelAwardData> table_;
};
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelAwardTable)

// The part of a prize type before its first "_" ("I" for "I_12").
std::string AwardTypeKind(const std::string& awardType);

class AdsPrizeWheelLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, AdsPrizeWheelAwardTable>;
  AdsPrizeWheelLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                      std::shared_ptr<AdsPrizeWheelAwardTable> table)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)) {}
  // Every row after the header, in file order. A missing cell or a cell that is no number ends the load
  // with its error; a row with a prize that is not coins, diamonds or an item is left out (logged at Error
  // naming the row), since nothing could close the wheel after it.
  void Load(const std::string& filePath);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<AdsPrizeWheelAwardTable> table_;
};
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelLoader)

}  // namespace GameLogic::AdsSystem
