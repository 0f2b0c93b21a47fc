#pragma once
// Weighted lottery with a fairness correction: a lot drawn more often than its share waits
// until the others catch up; the most likely lot is exempt for a random number of its draws.
// Lots of weight 0 or below are never drawn.
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Random;
}

namespace GameFramework::Lottery {

struct Lot {
  int id_ = 0;
  float percentage_ = 0.0f;
  int count_ = 0;
  bool suspended_ = false;
};

class LotContainer {
 public:
  LotContainer(const std::vector<float>& percentages, std::shared_ptr<Engine::Random> random);
  virtual ~LotContainer() = default;

  // Replaces the lots (counts restart at 0); the exemption counter and tolerance stay.
  void SetPercentage(const std::vector<float>& percentages);
  // Id of the drawn lot; the caller reports it with AddCount(result, 1).
  // Virtual so that a test can watch a feature's draws in order.
  virtual int Draw();
  virtual void AddCount(int index, int amount);
  int GetCount(int index) const;
  void SetCount(int index, int count);
  // One element per lot.
  void GetAllCounts(std::vector<int>& counts) const;
  void ClearAllCounts();
  int GetTotalNumberOfLots() const { return static_cast<int>(lots_.size()); }
  float GetPercentage(int index) const;
  float GetTotalPercentage() const { return totalPercentage_; }
  bool CheckPercentageSum() const;
  void SetTolerance(float tolerance) { tolerance_ = tolerance; }

  // Set-up values (read by tests and the developer scene).
  int GetIndexOfMaxPercentage() const { return indexOfMaxPercentage_; }
  int GetExcludeComparator() const { return excludeComparator_; }
  float GetExcludeComparatorCountMax() const { return excludeComparatorCountMax_; }
  int GetExcludeComparatorCount() const { return excludeComparatorCount_; }

  static constexpr std::int64_t kCountResetTotal = 1000000000;

 private:
  void Init_(const std::vector<float>& percentages);
  void FindMaxMinLots_();
  void DrawExcludeComparator_();
  void EnumCandidates_();
  int DrawFromCandidates_();
  void CheckIndex_(int index) const;

  std::shared_ptr<Engine::Random> random_;
  std::vector<Lot> lots_;
  std::vector<const Lot*> candidates_;
  float totalPercentage_ = 0.0f;
  int indexOfMaxPercentage_ = 0;
  int excludeComparator_ = 0;
  float excludeComparatorCountMax_ = 0.0f;
  int excludeComparatorCount_ = 0;
  float tolerance_ = 0.0f;
  float sumOfPercentageOfAllCandidates_ = 0.0f;
  int numberofCandidates_ = 0;
};

}  // namespace GameFramework::Lottery
