/*
 * Looks up award settings and apparel boxes and draws weighted positions. Both Draw methods add
 * the drawn position to the container's counts; they differ in whether the weights are set again
 * first.
 */
#include "rewards/definitions/treasure_box_definitions.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::RewardSystem {

AwardBoxSetting TreasureBoxDefinition::GetAwardBoxSettingByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(awardSetting_.size()))
    throw GameFramework::Exception("out of awardSetting length");
  return awardSetting_[static_cast<std::size_t>(index)];
}

std::vector<float> TreasureBoxDefinition::GetProbabilities() const {
  std::vector<float> probabilities;
  probabilities.reserve(awardSetting_.size());
  // Weights are copied as they stand, without scaling; entry i belongs to setting i, so a drawn
  // position can go straight to GetAwardBoxSettingByIndex.
  for (const auto& setting : awardSetting_) probabilities.push_back(setting.probability);
  return probabilities;
}

int ApparelBox::Draw() {
  lotContainer_.SetPercentage(probabilities_);
  const int position = lotContainer_.Draw();
  lotContainer_.AddCount(position, 1);
  return position;
}

int StoreItemProbability::Draw() {
  const int position = lotContainer_.Draw();
  lotContainer_.AddCount(position, 1);
  return position;
}

std::shared_ptr<ApparelBox> ApparelBoxProbabilityTable::Get(int id) const {
  // Searches by id, not position: with boxes 3 and 7, Get(7) returns the second.
  for (const auto& box : boxes_) {
    if (box->id == id) return box;
  }
  throw GameFramework::IndexOutOfRangeException(fmt::format("no apparel box {}", id));
}

ENGINE_DI_FACTORY(ApparelBoxProbabilityTable)

}  // namespace GameLogic::RewardSystem
