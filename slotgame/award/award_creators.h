#pragma once
// What one round drew (the normal lamp, the extra lamps) and the creators that turn drawn ring positions
// into scored award records.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::LittlePirrinGame {

class BarCalculator;
class BonusScoreCalculator;
class PositionIdAndLampEnumConverter;

// The round's normal lamp.
class NormalAwardContent {
 public:
  const AwardData& GetAward() const { return award_; }
  void SetAward(const AwardData& award) { award_ = award; }

 private:
  AwardData award_;
};
ENGINE_DI_FACTORY_DECL(NormalAwardContent)

// The round's extra lamps, in draw order.
class AdditionalAwardContent {
 public:
  const std::vector<AwardData>& GetAwards() const { return awardData_; }
  void SetAwards(std::vector<AwardData> awards) { awardData_ = std::move(awards); }

 private:
  std::vector<AwardData> awardData_;
};
ENGINE_DI_FACTORY_DECL(AdditionalAwardContent)

// Lot k of the count lottery means counts[k] = k + 1 extra lamps.
class AdditionalCountsContent {
 public:
  void SetCountsTo(int n);
  int GetCountsByIndex(int k) const;

 private:
  std::vector<int> counts_;
};
ENGINE_DI_FACTORY_DECL(AdditionalCountsContent)

class AwardDataCreator {
 public:
  using Inject = Engine::DI::Deps<PositionIdAndLampEnumConverter>;
  explicit AwardDataCreator(std::shared_ptr<PositionIdAndLampEnumConverter> converter)
      : converter_(std::move(converter)) {}
  // The lamp at a ring position; a position outside the ring is an argument error.
  AwardData CreateByPositionIndex(int positionIndex) const;
  // A ring position of the lamp, chosen by the ring.
  AwardData CreateAwardByLampEnum(LampEnum lamp) const;

 private:
  std::shared_ptr<PositionIdAndLampEnumConverter> converter_;
};
ENGINE_DI_FACTORY_DECL(AwardDataCreator)

class AdditionalAwardCreator {
 public:
  using Inject = Engine::DI::Deps<AwardDataCreator>;
  explicit AdditionalAwardCreator(std::shared_ptr<AwardDataCreator> creator) : creator_(std::move(creator)) {}
  std::vector<AwardData> CreateByPositionIndexs(const std::vector<int>& positions) const;

 private:
  std::shared_ptr<AwardDataCreator> creator_;
};
ENGINE_DI_FACTORY_DECL(AdditionalAwardCreator)

class ScoreDataCreator {
 public:
  using Inject = Engine::DI::Deps<BonusScoreCalculator, BarCalculator>;
  ScoreDataCreator(std::shared_ptr<BonusScoreCalculator> bonus, std::shared_ptr<BarCalculator> bar)
      : bonus_(std::move(bonus)), bar_(std::move(bar)) {}
  // Scored as an ordinary lamp (the bars score 0 here).
  ScoreData CreateScoreData(const AwardData& award) const;
  std::vector<ScoreData> CreateScoreDatas(const std::vector<AwardData>& awards) const;
  // The bar lamp of a bar round, scored by the bar calculator.
  ScoreData CreateScoreData(const BarAward& bar) const;

 private:
  std::shared_ptr<BonusScoreCalculator> bonus_;
  std::shared_ptr<BarCalculator> bar_;
};
ENGINE_DI_FACTORY_DECL(ScoreDataCreator)

class DrawAwardDataCreator {
 public:
  using Inject = Engine::DI::Deps<ScoreDataCreator, AwardDataCreator>;
  DrawAwardDataCreator(std::shared_ptr<ScoreDataCreator> scores, std::shared_ptr<AwardDataCreator> awards)
      : scores_(std::move(scores)), awards_(std::move(awards)) {}
  std::shared_ptr<DrawAwardData> CreateSingleDrawAwardData(const ScoreData& normal) const;
  std::shared_ptr<DrawAwardData> Create(const ScoreData& normal, const std::vector<ScoreData>& extra) const;
  std::shared_ptr<DrawAwardData> CreateSimpleAward(const AwardData& normal,
                                                   const std::vector<AwardData>& extra) const;
  std::shared_ptr<DrawAwardData> CreateSingleAward(LampEnum lamp) const;
  std::shared_ptr<DrawAwardData> CreateBarAward(const BarAward& bar) const;

 private:
  std::shared_ptr<ScoreDataCreator> scores_;
  std::shared_ptr<AwardDataCreator> awards_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardDataCreator)

// The ordinary award from this round's normal lamp and extra lamps.
class SimpleAwardCreator {
 public:
  using Inject = Engine::DI::Deps<DrawAwardDataCreator, NormalAwardContent, AdditionalAwardContent>;
  SimpleAwardCreator(std::shared_ptr<DrawAwardDataCreator> creator,
                     std::shared_ptr<NormalAwardContent> normal,
                     std::shared_ptr<AdditionalAwardContent> extra)
      : creator_(std::move(creator)), normal_(std::move(normal)), extra_(std::move(extra)) {}
  std::shared_ptr<DrawAwardData> Create() const;

 private:
  std::shared_ptr<DrawAwardDataCreator> creator_;
  std::shared_ptr<NormalAwardContent> normal_;
  std::shared_ptr<AdditionalAwardContent> extra_;
};
ENGINE_DI_FACTORY_DECL(SimpleAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
