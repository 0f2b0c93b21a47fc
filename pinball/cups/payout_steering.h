#pragma once
// The payout steering: the cup points won per ball are measured over sections of shots, and after each
// section the adjust mode is set from where that section's payout lies against the band of the game's target
// payout. The mode selects the cup layout group and the probability line of every steered table; the target
// payout selects the band and the award line. All of it lives as long as the scene, across games.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/files/csv_loader.h"
#include "slotgame/animation/listener_list.h"

namespace GameFramework {
struct ApplicationFolders;
}
namespace GameFramework::Timer {
class CountDownTrigger;
}

namespace GameLogic::PinBall {

struct CupData;
class BlueTreasureAwardController;
class CupArrangementTable;
class GoldenCupSizeTable;
class LuckyGameAwardController;
class RainbowCupArrangementController;
class RedTreasureAwardController;

// One band line: column 1 (`low`) is the upper limit of the band, column 2 (`high`) the lower.
struct PayoutAdjustData {
  int index = 0;
  float low = 0.0f;
  float high = 0.0f;
};

// The bands by target payout (the p-th line, whatever its index says).
class PayoutAdjustTable {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit PayoutAdjustTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  // A line whose upper limit is not above its lower limit is logged at Warn and used.
  void LoadTable(const std::string& file);
  PayoutAdjustData GetAdjustData(int targetPayout) const;
  int GetTotalAwardTableCount() const { return static_cast<int>(awardsTable_.size()); }

 private:
  GameFramework::CSVLoader csvLoader_;
  std::vector<PayoutAdjustData> awardsTable_;
};
ENGINE_DI_FACTORY_DECL(PayoutAdjustTable)

struct SectionRecord {
  float Payout = 0.0f;
  int Score = 0;
};

// Cup points, balls bought and shots since the scene started, and the running section.
class PayoutRecorder {
 public:
  static constexpr int kKeptSections = 10;

  void AddCoin(int balls);
  // Counts shots; a section that reaches its count closes.
  void AddShot(int shots);
  // Points as they are, e.g. paid in by the rainbow shoot.
  void AddScore(int score);
  // A cup's plain score.
  void AddScore(const CupData& cup);
  void SetBallsPerCoin(int balls) { ballsPerCoin_ = balls; }
  void SetSectionCount(int shots) { sectionCount_ = shots; }
  // Adds a listener run after every recalculation.
  Engine::Subscription RegisterOnPayoutChangedEvent(std::function<void()> action) {
    return onPayoutChanged_.Register(std::move(action));
  }
  // The one listener run when a section closes.
  Engine::Subscription RegisterOnUpdateSectionRecordEvent(std::function<void()> action) {
    return onUpdateSectionRecord_.Register(std::move(action));
  }

  float GetTotalPayout() const { return totalPayout_; }
  int GetTotalScore() const { return totalScore_; }
  int GetTotalCoinCount() const { return totalCoin_; }
  int GetTotalShotCount() const { return totalShot_; }
  float GetSectionPayout() const { return sectionPayout_; }
  float GetSectionScore() const { return static_cast<float>(sectionScores_); }
  float GetGoldenCupHitRatio() const { return goldenCupHitRatio_; }
  const std::vector<SectionRecord>& GetSectionRecords() const { return sectionRecords_; }
  int GetSectionShotCount() const { return sectionShotCount_; }

 private:
  void CalculatePayout_();
  void CheckSection_();

  int totalScore_ = 0;
  int totalCoin_ = 0;
  int totalShot_ = 0;
  float totalPayout_ = 0.0f;
  int ballsPerCoin_ = 1;
  int sectionCount_ = 10;
  float sectionPayout_ = 0.0f;
  int sectionScores_ = 0;
  int sectionShotCount_ = 0;
  std::vector<SectionRecord> sectionRecords_;
  float goldenCupHitRatio_ = 0.0f;
  int goldCupCount_ = 0;
  int heartCupCount = 0;  // only score and golden cups are recorded, so it stays 0
  AnimationSystem::ListenerList<> onPayoutChanged_;
  Engine::SingleListener<> onUpdateSectionRecord_;
};
ENGINE_DI_FACTORY_DECL(PayoutRecorder)

// Picks the adjust mode from a section's payout and hands mode and target payout to the steered tables.
class PayoutController {
 public:
  enum class AdjustMode : int { PullDown = 0, Normal = 1, PullHigh = 2 };

  using Inject =
      Engine::DI::Deps<PayoutAdjustTable, LuckyGameAwardController, RedTreasureAwardController,
                       BlueTreasureAwardController, CupArrangementTable, RainbowCupArrangementController,
                       GoldenCupSizeTable, GameFramework::ApplicationFolders>;
  // Loads the bands and selects Normal.
  PayoutController(std::shared_ptr<PayoutAdjustTable> adjustTable,
                   std::shared_ptr<LuckyGameAwardController> luckyGame,
                   std::shared_ptr<RedTreasureAwardController> redTreasure,
                   std::shared_ptr<BlueTreasureAwardController> blueTreasure,
                   std::shared_ptr<CupArrangementTable> cupArrangementTable,
                   std::shared_ptr<RainbowCupArrangementController> rainbowCups,
                   std::shared_ptr<GoldenCupSizeTable> goldenCupSizeTable,
                   std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  // The cup tables, the rainbow layout, the award lines and the band of this target payout.
  void SetTargetPayout(int payout);
  // Above the band PullDown, below it PullHigh, else Normal.
  void ChangePayoutRateByPayout(float currentPayout);
  AdjustMode GetCurrentAdjustMode() const { return currentAdjustMode_; }
  float GetMaxLimit() const { return maxLimit_; }
  float GetMinLimit() const { return minLimit_; }

 private:
  void SetProbabilityLevel_(AdjustMode mode);
  void SetPayoutLimit_(int payout);

  std::shared_ptr<PayoutAdjustTable> adjustTable_;
  std::shared_ptr<LuckyGameAwardController> luckyGame_;
  std::shared_ptr<RedTreasureAwardController> redTreasure_;
  std::shared_ptr<BlueTreasureAwardController> blueTreasure_;
  std::shared_ptr<CupArrangementTable> cupArrangementTable_;
  std::shared_ptr<RainbowCupArrangementController> rainbowCups_;
  std::shared_ptr<GoldenCupSizeTable> goldenCupSizeTable_;
  std::string tableName_;
  float maxLimit_ = 0.0f;
  float minLimit_ = 0.0f;
  AdjustMode currentAdjustMode_ = AdjustMode::Normal;
};
ENGINE_DI_FACTORY_DECL(PayoutController)

// "PullDown", "Normal" or "PullHigh".
const char* AdjustModeName(PayoutController::AdjustMode mode);

// Feeds the recorder and checks the payout every time a section closes.
class PayoutAdjuster {
 public:
  using Inject = Engine::DI::Deps<PayoutController, PayoutRecorder, GameFramework::Timer::CountDownTrigger>;
  PayoutAdjuster(std::shared_ptr<PayoutController> controller, std::shared_ptr<PayoutRecorder> recorder,
                 std::shared_ptr<GameFramework::Timer::CountDownTrigger> countDown);
  void SetUp();
  void SetTargetPayout(int payout);
  // The shots of a section, and of the count-down to the next check.
  void SetCheckSectionCount(int shots);
  void AddCoin(int balls);
  void AddShot();

 private:
  void OnCheckPayout_();

  std::shared_ptr<PayoutController> controller_;
  std::shared_ptr<PayoutRecorder> recorder_;
  std::shared_ptr<GameFramework::Timer::CountDownTrigger> countDown_;
  Engine::Subscription checkPayout_;
};
ENGINE_DI_FACTORY_DECL(PayoutAdjuster)

}  // namespace GameLogic::PinBall
