#pragma once
// The lucky game's draw: a probability line chosen by the adjust mode gives a lot position, the award line
// of the target payout says what that position is worth.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "pinball/luckygame/award_draw.h"
#include "pinball/luckygame/lucky_game_award.h"

namespace GameLogic::PinBall {

class LuckyGameAwardTable : public AwardLines<std::vector<int>> {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit LuckyGameAwardTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders)
      : AwardLines(std::move(folders)) {}
  // One line of awards per target payout (label, then the award of each lot position, 0 to 6).
  void LoadTable(const std::string& tableName);
  int GetAwardsDataByAwardsIndex(int index) const { return ElementAt(CurrentRow_(), index); }
  // The fewest awards a line holds.
  int GetShortestRowLength() const;
};
ENGINE_DI_FACTORY_DECL(LuckyGameAwardTable)

class LuckyGameAwardController : public AwardDrawController<LuckyGameAwardTable> {
 public:
  using Inject = Engine::DI::Deps<LuckyGameAwardTable, GameFramework::ApplicationFolders, Engine::Random>;
  LuckyGameAwardController(std::shared_ptr<LuckyGameAwardTable> awardTable,
                           std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                           std::shared_ptr<Engine::Random> random)
      : AwardDrawController(std::move(awardTable), std::move(folders), std::move(random),
                            "LuckyGameAwardTable.csv", "LuckyGameRandomSetting.csv") {}
  LuckyGameAward GetAwardsDataByProbability() { return static_cast<LuckyGameAward>(Draw_()); }
};
ENGINE_DI_FACTORY_DECL(LuckyGameAwardController)

}  // namespace GameLogic::PinBall
