#pragma once
// The golden cups' size level, drawn at every rearrangement from the line of the current adjust mode
// (lot k is level k + 1).
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "pinball/luckygame/probability_table.h"

namespace GameFramework {
struct ApplicationFolders;
}

namespace GameLogic::PinBall {

class GoldenCupSizeTable {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders, Engine::Random>;
  GoldenCupSizeTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                     std::shared_ptr<Engine::Random> random);
  void SetProbabilityTableIndex(int mode) { probabilityTable_.SetProbabilityTableIndex(mode); }
  // The lot drawn on the current line, counted.
  int GetGoldenSizeIndexByProbability() { return probabilityTable_.GetLotNumber(); }
  bool VerifyContent() const { return probabilityTable_.VerifyContent(); }
  const ProbabilityTable& GetProbabilityTable() const { return probabilityTable_; }

  std::string probabilityTableName;

 private:
  ProbabilityTable probabilityTable_;
};
ENGINE_DI_FACTORY_DECL(GoldenCupSizeTable)

}  // namespace GameLogic::PinBall
