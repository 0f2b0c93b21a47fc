#pragma once
// What the lucky game's two treasures hold: the chest (RedTreasure) gives shots of one shooting item, the
// bag (BlueTreasure) a set of props. Each is drawn like the lucky game: a probability line of the adjust
// mode picks a slot, the award line of the target payout says what the slot holds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "pinball/luckygame/award_draw.h"

namespace GameLogic::PinBall {

struct RedTreasureChestAwardsData {
  enum class AwardType : int { DoubleShoot = 0, TripleShoot = 1 };
  AwardType awardType = AwardType::DoubleShoot;
  int count = 0;  // shots
};

struct RedTreasureChestAwardSet {
  static constexpr int awardsNumber = 5;
  int index = 0;  // the line's first cell; kept, not looked up by
  std::array<RedTreasureChestAwardsData, awardsNumber> treasurAwardsData{};
};

// Line 1 names the item of each chest slot for every line; the lines after it give the shot counts.
class RedTreasureAwardTable : public AwardLines<RedTreasureChestAwardSet> {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit RedTreasureAwardTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders)
      : AwardLines(std::move(folders)) {}
  void LoadTable(const std::string& tableName);
  RedTreasureChestAwardsData GetAwardsDataByAwardsIndex(int index) const {
    return ElementAt(CurrentRow_().treasurAwardsData, index);
  }
  int GetShortestRowLength() const { return RedTreasureChestAwardSet::awardsNumber; }

 private:
  std::vector<std::string> awardTypes_;
};
ENGINE_DI_FACTORY_DECL(RedTreasureAwardTable)

class RedTreasureAwardController : public AwardDrawController<RedTreasureAwardTable> {
 public:
  using Inject = Engine::DI::Deps<RedTreasureAwardTable, GameFramework::ApplicationFolders, Engine::Random>;
  RedTreasureAwardController(std::shared_ptr<RedTreasureAwardTable> awardTable,
                             std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                             std::shared_ptr<Engine::Random> random)
      : AwardDrawController(std::move(awardTable), std::move(folders), std::move(random),
                            "TreasureAwardsTable.csv", "TreasureRandomSetting.csv") {}
  RedTreasureChestAwardsData GetAwardsDataByProbability() { return Draw_(); }
};
ENGINE_DI_FACTORY_DECL(RedTreasureAwardController)

// A bag slot: its props as bits (0 spring, 1 magic funnel, 2 multiple shoot, 3 double shoot).
struct LuckyBagAwardsData {
  int index = 0;
  std::uint8_t byteArray = 0;
};

struct LuckyBagAwards {
  static constexpr int awardsNumber = 7;
  int index = 0;  // the line's first cell; kept, not looked up by
  std::array<LuckyBagAwardsData, awardsNumber> luckyBagAwardsData{};
};

// Each line gives the masks of the seven bag slots, written in base-2 digits.
class BlueTreasureAwardTable : public AwardLines<LuckyBagAwards> {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit BlueTreasureAwardTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders)
      : AwardLines(std::move(folders)) {}
  void LoadTable(const std::string& tableName);
  LuckyBagAwardsData GetAwardsDataByAwardsIndex(int index) const {
    return ElementAt(CurrentRow_().luckyBagAwardsData, index);
  }
  int GetShortestRowLength() const { return LuckyBagAwards::awardsNumber; }
};
ENGINE_DI_FACTORY_DECL(BlueTreasureAwardTable)

class BlueTreasureAwardController : public AwardDrawController<BlueTreasureAwardTable> {
 public:
  using Inject = Engine::DI::Deps<BlueTreasureAwardTable, GameFramework::ApplicationFolders, Engine::Random>;
  BlueTreasureAwardController(std::shared_ptr<BlueTreasureAwardTable> awardTable,
                              std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                              std::shared_ptr<Engine::Random> random)
      : AwardDrawController(std::move(awardTable), std::move(folders), std::move(random),
                            "LuckyBagAwardsTable.csv", "LuckyBagRandomSetting.csv") {}
  LuckyBagAwardsData GetAwardsDataByProbability() { return Draw_(); }
};
ENGINE_DI_FACTORY_DECL(BlueTreasureAwardController)

}  // namespace GameLogic::PinBall
