/*
 * Holds the weighted draws behind the awards: loading turns each line into a lottery fed by one
 * random source, selecting picks the row, and a draw returns a position and raises that row's
 * count. Loading must come before selecting or drawing, since both are checked against the rows
 * read so far.
 */
#include "pinball/luckygame/probability_table.h"

#include <fmt/format.h>

#include "pinball/cups/pin_ball_table_file.h"

namespace GameLogic::PinBall {

// Rows are appended, so a second load extends the table while tableName_ keeps just the latest
// name.
void ProbabilityTable::LoadTable(const std::string& tableName) {
  tableName_ = tableName;
  const PinBallTableFile table(csvLoader_, tableName);
  table.ForEachLine(1, [&](int line, const PinBallTableFile::Cells& cells) {
    std::vector<float> weights;
    for (std::size_t i = 1; i < cells.size(); ++i)
      weights.push_back(ParsePercentOrZero(table, line, cells[i]));
    WarnUnlessWholeHundred(table, line, weights);
    lotContainerTable_.emplace_back(weights, random_);
  });
}

void ProbabilityTable::SetProbabilityTableIndex(int index) {
  if (index < 0 || index >= GetTableCount()) throw TableIndexOutOfRange(index, GetTableCount());
  probabilityTableIndex_ = index;
}

int ProbabilityTable::GetLotNumber() {
  // The selection starts at 0, so this catches a draw from an empty table: 0 >= 0.
  if (probabilityTableIndex_ >= GetTableCount())
    throw TableIndexOutOfRange(probabilityTableIndex_, GetTableCount());
  auto& lots = lotContainerTable_[static_cast<std::size_t>(probabilityTableIndex_)];
  const int position = lots.Draw();
  lots.AddCount(position, 1);
  return position;
}

bool ProbabilityTable::VerifyContent() const {
  for (const auto& lots : lotContainerTable_) {
    if (!lots.CheckPercentageSum()) return false;
  }
  return true;
}

const GameFramework::Lottery::LotContainer& ProbabilityTable::GetLotContainer(int index) const {
  if (index < 0 || index >= GetTableCount()) throw TableIndexOutOfRange(index, GetTableCount());
  return lotContainerTable_[static_cast<std::size_t>(index)];
}

void ProbabilityTable::CheckLotsFitAwards(int awards, const std::string& awardTableName) const {
  for (int row = 0; row < GetTableCount(); ++row) {
    const int lots = lotContainerTable_[static_cast<std::size_t>(row)].GetTotalNumberOfLots();
    // Equal or fewer lots fit; 7 lots against 6 awards fail, because position 6 would have no
    // award.
    if (lots > awards) {
      throw SettingException(fmt::format("line {} of {} draws {} lot positions, an award line of {} holds {}",
                                         row + 1, tableName_, lots, awardTableName, awards));
    }
  }
}

}  // namespace GameLogic::PinBall
