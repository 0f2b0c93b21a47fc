#pragma once
// The records of the treasure-box tables: a box with its five award settings, the boxes a cat is offered per
// level, and the weighted apparel and store boxes the awards are drawn from.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/lottery/lot_container.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::RewardSystem {

// One of a box's possible awards: type 0 draws from an apparel box, 1 from a store box, any other gives
// the empty award.
struct AwardBoxSetting {
  int type = 0;
  int awardIndex = 0;
  float probability = 0.0f;
};

struct TreasureBoxDefinition {
  static constexpr int kSettingCount = 5;

  int id = 0;
  std::string name;  // logged when the boxes are fetched
  std::string description;
  GameUI::CurrencyType consumedType = GameUI::CurrencyType::Coin;
  int consumedAmounts = 0;
  int consumedIntimacy = 0;  // the gained intimacy at or above which the box opens free
  std::vector<AwardBoxSetting> awardSetting_ = std::vector<AwardBoxSetting>(kSettingCount);

  // Past the settings: "out of awardSetting length".
  AwardBoxSetting GetAwardBoxSettingByIndex(int index) const;
  // The settings' weights in setting order, the percentages of one draw.
  std::vector<float> GetProbabilities() const;
};

using TreasureBoxes = std::vector<std::shared_ptr<const TreasureBoxDefinition>>;

// The box ids offered at one cat level, in display order.
struct CompositeTreasureBoxId {
  std::vector<int> boxIds;
};

// One row of the level table: position L-1 holds the boxes of cat level L.
struct LevelCatTreasureBox {
  int id = 0;
  std::vector<CompositeTreasureBoxId> boxId;
};

// Weights over the apparel definitions (position = definition id). The weights are set again before every
// draw, so each draw stands alone.
class ApparelBox {
 public:
  ApparelBox(int id, std::vector<float> probabilities, std::shared_ptr<Engine::Random> random)
      : id(id), probabilities_(std::move(probabilities)), lotContainer_(probabilities_, std::move(random)) {}
  // The drawn position, counted.
  int Draw();
  const std::vector<float>& GetProbabilities() const { return probabilities_; }

  int id;

 private:
  std::vector<float> probabilities_;
  GameFramework::Lottery::LotContainer lotContainer_;
};

// Weights over the store items (position = store item number). Set up once, so its counts run for the
// whole session and balance the draws across them.
class StoreItemProbability {
 public:
  StoreItemProbability(int id, std::vector<float> percents, std::shared_ptr<Engine::Random> random)
      : Id(id), percents_(std::move(percents)), lotContainer_(percents_, std::move(random)) {}
  // The drawn position, counted.
  int Draw();
  const std::vector<float>& GetPercents() const { return percents_; }
  const GameFramework::Lottery::LotContainer& GetLotContainer() const { return lotContainer_; }

  int Id;

 private:
  std::vector<float> percents_;
  GameFramework::Lottery::LotContainer lotContainer_;
};

// The apparel boxes in file column order.
class ApparelBoxProbabilityTable {
 public:
  void Add(std::shared_ptr<ApparelBox> box) { boxes_.push_back(std::move(box)); }
  // The first box with that id; none: an index error.
  std::shared_ptr<ApparelBox> Get(int id) const;
  const std::vector<std::shared_ptr<ApparelBox>>& GetAll() const { return boxes_; }

 private:
  std::vector<std::shared_ptr<ApparelBox>> boxes_;
};
ENGINE_DI_FACTORY_DECL(ApparelBoxProbabilityTable)

}  // namespace GameLogic::RewardSystem
