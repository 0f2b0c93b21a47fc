#pragma once
// The lamp symbols, award kinds and the records that carry one round's award from the drawer to the
// lamp shows, the feeding and the lamp records.
#include <memory>
#include <vector>

namespace Engine {
class Random;
}

#include "slotgame/lamps/lamp_enum.h"

namespace GameLogic::LittlePirrinGame {

// Values are stored in local records: never renumber.
enum class AwardType {
  Normal = 0,
  Additional = 1,
  OnceMore = 2,
  Fruit = 3,
  GoldenCoin = 4,
  Train = 5,
  BarAward = 6,
};

enum class BarEnum { None = 0, SmallBar = 1, BigBar = 2 };

// A drawn lamp, not yet scored.
struct AwardData {
  LampEnum lampEnum = LampEnum::GoldenCoin;
  int positionIndex = 0;
  bool operator==(const AwardData&) const = default;
};

// A scored lamp.
class ScoreData {
 public:
  ScoreData() = default;
  ScoreData(LampEnum lamp, int score, int positionId)
      : lampEnum_(lamp), score_(score), positionId_(positionId) {}
  LampEnum GetLampEnum() const { return lampEnum_; }
  int GetScore() const { return score_; }
  int GetPositionId() const { return positionId_; }
  bool operator==(const ScoreData&) const = default;

 private:
  LampEnum lampEnum_ = LampEnum::GoldenCoin;
  int score_ = 0;
  int positionId_ = 0;
};

// One extra lamp of an award.
struct AwardWithScore {
  LampEnum lampEnum = LampEnum::GoldenCoin;
  int AwardID = 0;  // ring position
  int Score = 0;
  bool operator==(const AwardWithScore&) const = default;
};

// Base of every round's award.
class BaseAwardData {
 public:
  virtual ~BaseAwardData() = default;
  // The main lamp's score plus whatever the kind adds.
  virtual int GetTotalScore() const { return CurrentScore; }
  // Readers tell the gold-number award (a GoldAward) from the others (DrawAwardData) by this.
  virtual bool IsGoldAward() const { return false; }

  int AwardID = 0;       // ring position of the main lamp
  int CurrentScore = 0;  // the main lamp's score
  AwardType awardType = AwardType::Normal;
};

// Every award but the gold number.
class DrawAwardData : public BaseAwardData {
 public:
  int GetTotalScore() const override;

  std::vector<AwardWithScore> AdditionalAwards;  // empty when there are none
};

struct ScoreWithBet {
  int betId = 0;  // bet slot 0..8
  int score = 0;
  bool operator==(const ScoreWithBet&) const = default;
};

// The gold-number award: one score per bet slot.
class GoldAward : public BaseAwardData {
 public:
  GoldAward();
  int GetTotalScore() const override;
  bool IsGoldAward() const override { return true; }

  std::vector<ScoreWithBet> scoreWithBets;  // nine, slot order
  int goldNumber = 0;
};

// The bar round's result.
struct BarAward {
  BarEnum barEnum = BarEnum::None;
};

}  // namespace GameLogic::LittlePirrinGame
