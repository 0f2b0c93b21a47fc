#pragma once
// A lottery per line of a probability file (label, then one percentage per lot position); the payout
// steering selects the line by its adjust mode, and every draw is counted on that line's lottery.
#include <memory>
#include <string>
#include <vector>

#include "framework/files/csv_loader.h"
#include "framework/lottery/lot_container.h"

namespace Engine {
class Random;
}

namespace GameLogic::PinBall {

class ProbabilityTable {
 public:
  ProbabilityTable(GameFramework::CSVLoader csvLoader, std::shared_ptr<Engine::Random> random)
      : csvLoader_(std::move(csvLoader)), random_(std::move(random)) {}
  // Appends one lottery per line; a cell that is not a number weighs 0 (logged at Error), and a line not
  // adding up to 100 is logged at Warn and used as it is.
  void LoadTable(const std::string& tableName);
  // A line past the table is an error and keeps the selection.
  void SetProbabilityTableIndex(int index);
  // Draws a lot position on the selected line and counts it there.
  int GetLotNumber();
  // Whether every line adds up to 100.
  bool VerifyContent() const;

  int GetTableCount() const { return static_cast<int>(lotContainerTable_.size()); }
  int GetProbabilityTableIndex() const { return probabilityTableIndex_; }
  const GameFramework::Lottery::LotContainer& GetLotContainer(int index) const;
  const std::string& GetTableName() const { return tableName_; }
  // Fails naming both files when a line has more lot positions than an award line holds awards.
  void CheckLotsFitAwards(int awards, const std::string& awardTableName) const;

 private:
  GameFramework::CSVLoader csvLoader_;
  std::shared_ptr<Engine::Random> random_;
  std::vector<GameFramework::Lottery::LotContainer> lotContainerTable_;
  int probabilityTableIndex_ = 0;
  std::string tableName_;
};

}  // namespace GameLogic::PinBall
