#pragma once
// The two tables of every lucky-game draw: award lines chosen by the target payout, and probability lines
// chosen by the adjust mode whose drawn lot position says which award of the line is won.
#include <memory>
#include <string>
#include <vector>

#include "framework/application_folders.h"
#include "framework/files/csv_loader.h"
#include "pinball/cups/pin_ball_table_file.h"
#include "pinball/luckygame/probability_table.h"

namespace GameLogic::PinBall {

// Award lines, one per target payout, in file order.
template <class Row>
class AwardLines {
 public:
  // A line past the table is an error and keeps the selection.
  void SetCurrentTableIndex(int index) {
    if (index < 0 || index >= GetTableCount()) throw TableIndexOutOfRange(index, GetTableCount());
    currentTableIndex_ = index;
  }
  int GetTableCount() const { return static_cast<int>(awardsTable_.size()); }
  int GetCurrentTableIndex() const { return currentTableIndex_; }

 protected:
  explicit AwardLines(std::shared_ptr<const GameFramework::ApplicationFolders> folders)
      : csvLoader_(std::move(folders)) {}
  const Row& CurrentRow_() const { return ElementAt(awardsTable_, currentTableIndex_); }

  GameFramework::CSVLoader csvLoader_;
  std::vector<Row> awardsTable_;
  int currentTableIndex_ = 0;
};

// Owns the probability table; `Table` offers LoadTable, SetCurrentTableIndex, GetShortestRowLength and
// GetAwardsDataByAwardsIndex.
template <class Table>
class AwardDrawController {
 public:
  void SetAwardsTableIndex(int index) { awardTable_->SetCurrentTableIndex(index); }
  void SetProbabilityTableIndex(int index) { probabilityTable_.SetProbabilityTableIndex(index); }
  const ProbabilityTable& GetProbabilityTable() const { return probabilityTable_; }

  std::string awardTableName;
  std::string probabilityTableName;

 protected:
  // Loads both files of the lucky-game folder at once, the award table first; a probability line that draws
  // more lot positions than an award line holds fails the load.
  AwardDrawController(std::shared_ptr<Table> awardTable,
                      std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                      std::shared_ptr<Engine::Random> random, const char* awardFile,
                      const char* probabilityFile)
      : awardTableName(folders->assetPath + "/PinBallGame/LuckyGame/" + awardFile),
        probabilityTableName(folders->assetPath + "/PinBallGame/LuckyGame/" + probabilityFile),
        awardTable_(std::move(awardTable)),
        probabilityTable_(GameFramework::CSVLoader(std::move(folders)), std::move(random)) {
    awardTable_->LoadTable(awardTableName);
    probabilityTable_.LoadTable(probabilityTableName);
    probabilityTable_.CheckLotsFitAwards(awardTable_->GetShortestRowLength(), awardTableName);
  }
  // The award of the current line at a lot drawn (and counted) on the current probability line.
  auto Draw_() { return awardTable_->GetAwardsDataByAwardsIndex(probabilityTable_.GetLotNumber()); }

  std::shared_ptr<Table> awardTable_;
  ProbabilityTable probabilityTable_;
};

}  // namespace GameLogic::PinBall
