// The day rollover: the days replayed at the loading's end (asked again before each), the reset handed to
// the new-day timer, what one reset starts again, and a failing step that leaves the later ones running.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "achievements/achievement_initializers.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "ads/localdata/ads_records.h"
#include "apparel/localdata/apparel_records.h"
#include "bubbles/localdata/conversation_records.h"
#include "shop/localdata/shop_records.h"
#include "support/captured_log.h"
#include "support/recording_day_clocks.h"

namespace DayRolloverTest {

namespace A = GameLogic::AchievementSystem;
using GameLogic::LittlePirrinGame::LampEnum;
using Logging::LogLevelEnum;

// Whole days passed, one answer per question (the last one repeated).
class ScriptedDays : public GameLogic::RewardSystem::NewDateTimeCalculator {
 public:
  // The base class gets three null pointers, as the overridden question below is answered from the
  // list alone. The list must hold at least one answer, because front() on an empty vector is
  // undefined.
  explicit ScriptedDays(std::vector<int> answers)
      : NewDateTimeCalculator(nullptr, nullptr, nullptr), answers_(std::move(answers)) {}
  int GetPassingDay() override {
    ++asked;
    const int answer = answers_.front();
    // Answers are used up from the front until one is left. {5, 5, 2} answers 5, 5, 2 and then 2
    // for each further question.
    if (answers_.size() > 1) answers_.erase(answers_.begin());
    return answer;
  }
  // Counts each question, including the last one that ends the replay.
  int asked = 0;

 private:
  std::vector<int> answers_;
};

// Stands in for the purchase limits with empty methods and fixed answers. What matters is the new
// day's write, which is counted and can be made to fail.
class FakePurchaseLimits : public GameLogic::IAPSystem::IPurchaseProductLimitHolder {
 public:
  using LimitType = GameLogic::IAPSystem::PurchaseLimitType;
  void SetReader(std::shared_ptr<GameLogic::IAPSystem::IPurchaseProductLimitLocalTxtReader>) override {}
  void WriteDefaultData() override {}
  void WriteNewDateData() override {
    // The call is counted before it may throw, so a failed refill shows up in the number too.
    ++refills;
    if (broken) throw std::runtime_error("limits file is locked");
  }
  void LoadDataFromFile() override {}
  void DecreasePurchaseAmount(int, LimitType) override {}
  bool IsProductEnablePurchase(int, LimitType) const override { return true; }
  int RemainPurchaseAmount(int, LimitType) const override { return 1; }
  int refills = 0;
  bool broken = false;
};

struct DayRollover : ::testing::Test {
  void SetUp() override {
    // One slot with three quests makes the rotation visible: it takes three resets to come back to
    // place 0. The slot goes into the settings before daily loads, since the rows are made from
    // them.
    A::DailyAchievementSetting slot;
    for (int quest : {10, 11, 12}) slot.AddQuestId(quest);
    settings->Add(slot);
    daily->Load("");
    level->Load();
    lampCounts->Load();
    for (const auto& scores : {normal, additional, onceMore}) scores->Load();
    feedRoomAds->SetUp();
    bubbles->WriteDefaultData();
    adMob->WriteDefaultData();
    // Today's play so far.
    level->IncreaseClearedCountOfLevel(0, 2);
    daily->SetGainedAchievement(0);
    lampCounts->IncreaseCountsOfLamp(LampEnum::Apple, 3);
    spent->IncreaseConsumedCoin(300);
    for (const auto& scores : {normal, additional, onceMore}) scores->IncreaseScoreOfLamp(LampEnum::Apple, 9);
    // The two advertisement records count down, not up: this one leaves its full 100, and the one
    // at the end of this method leaves its full 3.
    feedRoomAds->DecreaseOneCount();
    bubbles->IncreaseBubbleGameTimes(A::PetBubbleGameType::TeasingGame);
    diminishing->AddInteractTimes();
    pinBall->IncreasePinBallGameRecordData({40, 3, 1});
    intimacy->IncreaseIntimacy(50);
    adMob->DecreaseWatchAmount();
  }
  // The script is kept in days so a test can read how often it was asked. A second call replaces
  // it but goes on with the same invoker and records.
  std::shared_ptr<A::DailyAchievementRecordFacade> Facade(std::vector<int> passingDays) {
    days = std::make_shared<ScriptedDays>(std::move(passingDays));
    // normal, additional and onceMore have the same type, so the compiler would not notice if two
    // of them changed places here.
    return std::make_shared<A::DailyAchievementRecordFacade>(
        invoker, level, daily, lampCounts, spent, normal, additional, onceMore, days, feedRoomAds, bubbles,
        limits, diminishing, pinBall, screenShot, intimacy, adMob);
  }
  // The resets that ran, each logging "NewDate".
  static int Resets(const TestSupport::CapturedLog& log) { return log.Count(LogLevelEnum::Info, "NewDate"); }
  // The place of the daily row is left out because it depends on how many resets ran; the tests
  // check it themselves, along with the refills of the purchase limits.
  void ExpectEverythingStartedAgain() const {
    EXPECT_EQ(level->GetClearCount(0), 0);
    EXPECT_FALSE(daily->GetRecords()[0].isGained);
    EXPECT_EQ(lampCounts->GetLampsTotalCounts({LampEnum::Apple}), 0);
    EXPECT_EQ(spent->GetCoinAmount(), 0);
    for (const auto& scores : {normal, additional, onceMore})
      EXPECT_EQ(scores->GetLampEnumScores({LampEnum::Apple}), 0);
    // Starting again means the full amount for what counts down, here 100 and below 3 for adMob,
    // and 0 for what counts up.
    EXPECT_EQ(feedRoomAds->GetRemainCounts(), 100);
    EXPECT_EQ(bubbles->GetBubbleGameTimes(A::PetBubbleGameType::TeasingGame), 0);
    EXPECT_EQ(diminishing->GetInteractTimes(), 0);
    EXPECT_EQ(pinBall->GetPinBallGameCount(A::PinBallGameRecordType::Ball), 0);
    EXPECT_EQ(intimacy->GetCurrentIntimacy(), 0);
    EXPECT_EQ(adMob->GetCurrentRemainWatchAmount(), 3);
  }

  // Members are initialized in the order they are declared, so recorder has to stand before
  // invoker and settings before daily, which are built from them.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::RecordingNewDateInvoker> invoker =
      std::make_shared<TestSupport::RecordingNewDateInvoker>(recorder);
  // Null until Facade is called, so asked can be read only after that.
  std::shared_ptr<ScriptedDays> days;
  std::shared_ptr<A::DailyAchievementSettingTableHolder> settings =
      std::make_shared<A::DailyAchievementSettingTableHolder>();
  std::shared_ptr<A::DailyLevelClearedRecordLocalCSVHolder> level =
      std::make_shared<A::DailyLevelClearedRecordLocalCSVHolder>(
          std::make_shared<A::DailyLevelClearedRecordLocalTempReader>());
  std::shared_ptr<A::DailyAchievementRecordLocalTxtHolder> daily =
      std::make_shared<A::DailyAchievementRecordLocalTxtHolder>(
          std::make_shared<A::DailyAchievementRecordLocalTempReader>(settings));
  std::shared_ptr<A::DailyLampCountLocalCSVHolder> lampCounts =
      std::make_shared<A::DailyLampCountLocalCSVHolder>(
          std::make_shared<A::DailyLampCountRecordLocalTempReader>());
  std::shared_ptr<A::DailyConsumeTreasureLocalCsvHolder> spent =
      std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
          std::make_shared<A::DailyConsumedTreasureLocalTempReader>());
  // Three calls give three separate holders, so that each score has to be reset on its own.
  std::shared_ptr<A::DailyLampScoreLocalCSVHolder> normal = Scores(), additional = Scores(),
                                                   onceMore = Scores();
  std::shared_ptr<GameLogic::AdsSystem::FeedRoomWatchAdRemainCountsLocalTxtHolder> feedRoomAds =
      std::make_shared<GameLogic::AdsSystem::FeedRoomWatchAdRemainCountsLocalTxtHolder>(
          std::make_shared<GameLogic::AdsSystem::FeedRoomWatchAdRemainCountsLocalTempReader>(nullptr));
  std::shared_ptr<A::DailyPetBubbleGameLocalTxtHolder> bubbles =
      std::make_shared<A::DailyPetBubbleGameLocalTxtHolder>(
          std::make_shared<A::DailyPetBubbleGameRecordLocalTempReader>());
  std::shared_ptr<FakePurchaseLimits> limits = std::make_shared<FakePurchaseLimits>();
  std::shared_ptr<GameLogic::PetBubbleSystem::DiminishingIntimacyHolder> diminishing =
      std::make_shared<GameLogic::PetBubbleSystem::DiminishingIntimacyHolder>(
          std::make_shared<GameLogic::PetBubbleSystem::DiminishingIntimacyLocalTempReader>());
  std::shared_ptr<A::DailyPinBallGameLocalTxtHolder> pinBall =
      std::make_shared<A::DailyPinBallGameLocalTxtHolder>(
          std::make_shared<A::DailyPinBallGameRecordLocalTempReader>());
  std::shared_ptr<GameLogic::ApparelSystem::DailyScreenShotAwardLocalTxtHolder> screenShot =
      std::make_shared<GameLogic::ApparelSystem::DailyScreenShotAwardLocalTxtHolder>(
          std::make_shared<GameLogic::ApparelSystem::DailyScreenShotAwardLocalTempReader>());
  std::shared_ptr<A::DailyGainIntimacyRecordLocalTxtHolder> intimacy =
      std::make_shared<A::DailyGainIntimacyRecordLocalTxtHolder>(
          std::make_shared<A::DailyGainIntimacyRecordLocalTempReader>());
  std::shared_ptr<GameLogic::AdsSystem::DailyAdMobLocalTxtHolder> adMob =
      std::make_shared<GameLogic::AdsSystem::DailyAdMobLocalTxtHolder>(
          std::make_shared<GameLogic::AdsSystem::DailyAdMobLocalTempReader>());

 private:
  // Being static, it touches no member of the fixture and can be called while the fields above are
  // still being initialized.
  static std::shared_ptr<A::DailyLampScoreLocalCSVHolder> Scores() {
    return std::make_shared<A::DailyLampScoreLocalCSVHolder>(
        std::make_shared<A::DailyLampScoreLocalTempReader>());
  }
};

TEST_F(DayRollover, TheNextDayReplaysNothingAndTheTimersResetStartsEveryDailyRecordAgain) {
  TestSupport::CapturedLog log;
  auto facade = Facade({0});
  // With 0 days to catch up, registering hands the reset to the timer and runs none itself, so
  // today's 2 clears stay.
  facade->RegisterOnNewDayArriveEvent();
  EXPECT_EQ(Resets(log), 0);
  EXPECT_EQ(level->GetClearCount(0), 2);
  // Plays the timer's part: the reset handed over above runs now, once.
  invoker->ArriveNewDay();
  EXPECT_EQ(Resets(log), 1);
  ExpectEverythingStartedAgain();
  // One reset moves the row from place 0 to place 1 of its three quests.
  EXPECT_EQ(daily->GetRecords()[0].record, 1);
  EXPECT_EQ(limits->refills, 1);
}

TEST_F(DayRollover, DaysLaterOneResetRunsPerDayAndTheRotationMovesOnByAsMany) {
  TestSupport::CapturedLog log;
  // Four days after the last reset: three replayed, the fourth by the timer.
  auto facade = Facade({3});
  facade->RegisterOnNewDayArriveEvent();
  EXPECT_EQ(Resets(log), 3);
  // One question comes before each of the three resets, and a fourth finds that three are done and
  // stops.
  EXPECT_EQ(days->asked, 4);
  EXPECT_EQ(daily->GetRecords()[0].record, 0);  // 3 quests: 0 -> 1 -> 2 -> 0
  invoker->ArriveNewDay();
  EXPECT_EQ(Resets(log), 4);
  // The timer's reset is the fourth: it moves the row from 0, where the replay left it, to 1.
  EXPECT_EQ(daily->GetRecords()[0].record, 1);
  EXPECT_EQ(limits->refills, 4);
  ExpectEverythingStartedAgain();
}

TEST_F(DayRollover, ThePassingDaysAreAskedAgainBeforeEachReplayAndTheSameDayReplaysNone) {
  // A reset runs while fewer are done than the latest answer says. For {2, 1} the first question
  // allows one reset, and the second answers 1 with one done, so it stops. {5, 5, 2} stops at the
  // third question with two done. -1 and 0 stop at the first.
  for (const auto& [answers, resets] :
       std::vector<std::pair<std::vector<int>, int>>{{{-1}, 0}, {{0}, 0}, {{2, 1}, 1}, {{5, 5, 2}, 2}}) {
    TestSupport::CapturedLog log;
    // The replay is finished when this call returns, so the facade is not needed afterwards. The
    // timer is not fired in this test.
    Facade(answers)->RegisterOnNewDayArriveEvent();
    EXPECT_EQ(Resets(log), resets) << answers.front();
    EXPECT_EQ(days->asked, resets + 1) << answers.front();
    // Until a reset runs, today's counts keep their values.
    if (resets == 0) {
      EXPECT_EQ(spent->GetCoinAmount(), 300) << answers.front();
    }
  }
}

TEST_F(DayRollover, AFailingStepIsLoggedAndTheLaterStepsStillRun) {
  TestSupport::CapturedLog log;
  // Makes the refill throw in the middle of a reset, while the other records work as usual.
  limits->broken = true;
  // One passed day gives exactly one replay, so each error is expected once.
  auto facade = Facade({1});
  // The exception must not leave this call, or the test would end here with the remaining records
  // still holding yesterday's values.
  facade->RegisterOnNewDayArriveEvent();
  // The log has to tell both which step failed and why, the second being the text of the thrown
  // exception.
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "The new day's reset of the purchase limits failed."), 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "limits file is locked"), 1);
  ExpectEverythingStartedAgain();
}

}  // namespace DayRolloverTest
