/*
 * Draws lot ids at random in proportion to their weights, holding back a lot whose share of the
 * counted draws has passed its weight. SetPercentage builds the lots and derives the exemption
 * limit of the most likely one; Draw gathers the eligible lots in candidates_ and picks one with a
 * running sum. Draw does not count its own result: the caller passes it to AddCount, and those
 * counts decide who is eligible next time.
 */
#include "framework/lottery/lot_container.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/random.h"
#include "framework/exceptions.h"

namespace GameFramework::Lottery {

namespace {
constexpr int kMaxInt = std::numeric_limits<int>::max();
// 2^31 as a float: the first value that no longer fits an int.
constexpr float kIntLimit = 2147483648.0f;

// Caps large values first, because converting a float beyond the int range is undefined. The test
// is negated so that NaN, for which < is false, also takes the cap.
int TruncateToInt(float value) {
  if (!(value < kIntLimit)) return kMaxInt;  // also NaN
  return static_cast<int>(value);
}
}  // namespace

LotContainer::LotContainer(const std::vector<float>& percentages, std::shared_ptr<Engine::Random> random)
    : random_(std::move(random)) {
  if (!random_) throw ArgumentException("LotContainer: random generator is null");
  SetPercentage(percentages);
}

void LotContainer::SetPercentage(const std::vector<float>& percentages) {
  // Checked before anything changes, so a refused call leaves the old lots in place.
  if (percentages.empty()) throw ArgumentException("LotContainer: at least one lot is needed");
  Init_(percentages);
  FindMaxMinLots_();
}

void LotContainer::Init_(const std::vector<float>& percentages) {
  lots_.clear();
  totalPercentage_ = 0.0f;
  for (std::size_t i = 0; i < percentages.size(); ++i) {
    lots_.push_back(Lot{static_cast<int>(i), percentages[i], 0, false});
    totalPercentage_ += percentages[i];
  }
  // candidates_ holds pointers into lots_, so it is reset whenever lots_ is rebuilt, and sized so
  // that EnumCandidates_ can write by index.
  candidates_.assign(lots_.size(), nullptr);
  numberofCandidates_ = 0;
}

void LotContainer::FindMaxMinLots_() {
  float max = 0.0f, min = 1.0f;
  int maxIndex = 0, minIndex = 0;
  for (std::size_t i = 0; i < lots_.size(); ++i) {
    float p = lots_[i].percentage_;
    if (p > max) {
      max = p;
      maxIndex = static_cast<int>(i);
    }
    if (p < min) {
      min = p;
      minIndex = static_cast<int>(i);
    }
  }
  indexOfMaxPercentage_ = maxIndex;
  float reference = lots_[minIndex].percentage_;
  excludeComparatorCountMax_ = lots_[maxIndex].percentage_ / reference;
  DrawExcludeComparator_();
}

void LotContainer::DrawExcludeComparator_() {
  float ratio = excludeComparatorCountMax_;
  // A zero reference weight gives an infinite (or undefined) ratio: the most likely lot never waits.
  if (!std::isfinite(ratio) || !(ratio < kIntLimit)) {
    excludeComparator_ = kMaxInt;
    return;
  }
  // A ratio of 10 gives low = floor(2.5) = 2, so the exemption limit is a whole number drawn from
  // 2 up to 10.
  float low = static_cast<float>(TruncateToInt(std::floor(ratio * 0.25f)));
  excludeComparator_ = TruncateToInt(random_->Range(low, ratio));
}

int LotContainer::Draw() {
  EnumCandidates_();
  // Reached when each lot has to wait. With weights 0.1 and 0.1, counts 5 and 5 and no tolerance,
  // both shares are 0.5; once the exemption is used up, lot 0 is returned.
  if (numberofCandidates_ == 0) return indexOfMaxPercentage_;
  return DrawFromCandidates_();
}

void LotContainer::EnumCandidates_() {
  std::int64_t total = 0;
  for (const auto& lot : lots_) total += lot.count_;
  // The total stays as it was, so every share of this draw is 0 (a negative tolerance still counts).
  if (total == kCountResetTotal) ClearAllCounts();
  numberofCandidates_ = 0;
  sumOfPercentageOfAllCandidates_ = 0.0f;
  float unit = total == 0 ? 0.0f : 1.0f / static_cast<float>(total);
  for (std::size_t i = 0; i < lots_.size(); ++i) {
    const Lot& lot = lots_[i];
    // A weight of 0 or below (a bad table row that was logged and kept) never wins and adds nothing.
    if (!(lot.percentage_ > 0.0f) || lot.suspended_) continue;
    // Share of the counted draws against the weight: 3 of 10 draws is 0.3, so a lot of weight 0.2
    // waits at tolerance 0 but is admitted at tolerance 0.15.
    bool admitted = total == 0 || unit * static_cast<float>(lot.count_) - tolerance_ <= lot.percentage_;
    if (!admitted && static_cast<int>(i) == indexOfMaxPercentage_ &&
        excludeComparatorCount_ < excludeComparator_) {
      admitted = true;
    }
    if (!admitted) continue;
    candidates_[numberofCandidates_++] = &lot;
    sumOfPercentageOfAllCandidates_ += lot.percentage_;
  }
}

int LotContainer::DrawFromCandidates_() {
  float r = random_->Range(0.0f, sumOfPercentageOfAllCandidates_);
  float running = 0.0f;
  // Each candidate owns a stretch as long as its weight: with weights 0.1 and 0.2 and r = 0.15,
  // the sum passes r at the second one.
  for (int i = 0; i < numberofCandidates_; ++i) {
    running += candidates_[i]->percentage_;
    if (running > r) return candidates_[i]->id_;
  }
  // r at the very top of the closed range: the last candidate.
  return candidates_[numberofCandidates_ - 1]->id_;
}

void LotContainer::AddCount(int index, int amount) {
  CheckIndex_(index);
  lots_[index].count_ += amount;
  if (index != indexOfMaxPercentage_) return;
  // Counts calls, not amount. At a ratio of 2 the second call for this lot resets the counter and
  // draws a new limit.
  excludeComparatorCount_ += 1;
  if (static_cast<float>(excludeComparatorCount_) >= excludeComparatorCountMax_) {
    excludeComparatorCount_ = 0;
    DrawExcludeComparator_();
  }
}

int LotContainer::GetCount(int index) const {
  CheckIndex_(index);
  return lots_[index].count_;
}

// Unlike AddCount, this leaves the exemption counter of the most likely lot alone.
void LotContainer::SetCount(int index, int count) {
  CheckIndex_(index);
  lots_[index].count_ = count;
}

void LotContainer::GetAllCounts(std::vector<int>& counts) const {
  counts.resize(lots_.size());
  for (std::size_t i = 0; i < lots_.size(); ++i) counts[i] = lots_[i].count_;
}

void LotContainer::ClearAllCounts() {
  for (auto& lot : lots_) lot.count_ = 0;
}

float LotContainer::GetPercentage(int index) const {
  CheckIndex_(index);
  return lots_[index].percentage_;
}

bool LotContainer::CheckPercentageSum() const {
  return std::fabs(static_cast<double>(1.0f - totalPercentage_)) < 1e-6;
}

void LotContainer::CheckIndex_(int index) const {
  if (index < 0 || index >= static_cast<int>(lots_.size())) {
    throw ArgumentOutOfRangeException("lot index " + std::to_string(index) + " is out of range (" +
                                      std::to_string(lots_.size()) + " lots)");
  }
}

}  // namespace GameFramework::Lottery
