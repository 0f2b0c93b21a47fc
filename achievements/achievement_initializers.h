#pragma once
// The day rollover of the game's daily records, run once for every day that has begun since the last one.
#include <functional>
#include <memory>

#include "achievements/localdata/lamp_score_tags.h"
#include "engine/container/deps.h"

namespace GameLogic::AdsSystem {
class DailyAdMobLocalTxtHolder;
class IFeedRoomWatchAdRemainCountsLocalTxtHolder;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::ApparelSystem {
class DailyScreenShotAwardLocalTxtHolder;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::IAPSystem {
class IPurchaseProductLimitHolder;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetBubbleSystem {
class DiminishingIntimacyHolder;
}  // namespace GameLogic::PetBubbleSystem

namespace GameLogic::RewardSystem {
class NewDateInvoker;
class NewDateTimeCalculator;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::AchievementSystem {

class IDailyAchievementRecordLocalTxtHolder;
class IDailyConsumeTreasureLocalCsvHolder;
class IDailyGainIntimacyRecordLocalTxtHolder;
class IDailyLampCountLocalCSVHolder;
class IDailyLampScoreLocalCSVHolder;
class IDailyLevelClearedRecordLocalCSVHolder;
class IDailyPetBubbleGameLocalTxtHolder;
class IDailyPinBallGameLocalTxtHolder;

// At the loading's end it replays the days that passed since the last reset, then hands its reset to the
// new-day timer. The reset logs "NewDate" and starts every daily record of the game again; a failing step is
// logged and the later ones still run.
class DailyAchievementRecordFacade {
 public:
  template <class Tag>
  using DailyScores = Engine::DI::Tagged<IDailyLampScoreLocalCSVHolder, Tag>;
  using Inject = Engine::DI::Deps<
      RewardSystem::NewDateInvoker, IDailyLevelClearedRecordLocalCSVHolder,
      IDailyAchievementRecordLocalTxtHolder, IDailyLampCountLocalCSVHolder,
      IDailyConsumeTreasureLocalCsvHolder, DailyScores<NormalAwardScoreDataTableHandlerTag>,
      DailyScores<AdditionalAwardScoreRecordTableHandlerTag>,
      DailyScores<OnceMoreAwardScoreRecordTableHandlerTag>, RewardSystem::NewDateTimeCalculator,
      AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder, IDailyPetBubbleGameLocalTxtHolder,
      IAPSystem::IPurchaseProductLimitHolder, PetBubbleSystem::DiminishingIntimacyHolder,
      IDailyPinBallGameLocalTxtHolder, ApparelSystem::DailyScreenShotAwardLocalTxtHolder,
      IDailyGainIntimacyRecordLocalTxtHolder, AdsSystem::DailyAdMobLocalTxtHolder>;
  DailyAchievementRecordFacade(
      std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker,
      std::shared_ptr<IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecordLocalCsvHolder,
      std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecordLocalTxtHolder,
      std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCountLocalCsvHolder,
      std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasureLocalCsvHolder,
      std::shared_ptr<IDailyLampScoreLocalCSVHolder> normalScoreRecord,
      std::shared_ptr<IDailyLampScoreLocalCSVHolder> additionalScoreRecord,
      std::shared_ptr<IDailyLampScoreLocalCSVHolder> onceMoreScoreRecord,
      std::shared_ptr<RewardSystem::NewDateTimeCalculator> dateTimeCalculator,
      std::shared_ptr<AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>
          feedRoomWatchAdRemainCountsLocalTxtHolder,
      std::shared_ptr<IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGameLocalTxtHolder,
      std::shared_ptr<IAPSystem::IPurchaseProductLimitHolder> purchaseProductLimitHolder,
      std::shared_ptr<PetBubbleSystem::DiminishingIntimacyHolder> diminishingIntimacyHolder,
      std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder,
      std::shared_ptr<ApparelSystem::DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAwardLocalTxtHolder,
      std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacyRecordLocalTxtHolder,
      std::shared_ptr<AdsSystem::DailyAdMobLocalTxtHolder> dailyAdMobLocalTxtHolder);
  virtual ~DailyAchievementRecordFacade() = default;
  // Once per main scene, after the new-day timer is armed: one reset per whole day passed (asked again
  // before each), then the reset becomes the timer's new-day action.
  virtual void RegisterOnNewDayArriveEvent();

 private:
  void ProgressNextDay_();
  void Step_(const char* name, const std::function<void()>& step);

  std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker_;
  std::shared_ptr<IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecordLocalCsvHolder_;
  std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCountLocalCsvHolder_;
  std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasureLocalCsvHolder_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> normalScoreRecord_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> additionalScoreRecord_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> onceMoreScoreRecord_;
  std::shared_ptr<RewardSystem::NewDateTimeCalculator> dateTimeCalculator_;
  std::shared_ptr<AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>
      feedRoomWatchAdRemainCountsLocalTxtHolder_;
  std::shared_ptr<IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGameLocalTxtHolder_;
  std::shared_ptr<IAPSystem::IPurchaseProductLimitHolder> purchaseProductLimitHolder_;
  std::shared_ptr<PetBubbleSystem::DiminishingIntimacyHolder> diminishingIntimacyHolder_;
  std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder_;
  std::shared_ptr<ApparelSystem::DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAwardLocalTxtHolder_;
  std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacyRecordLocalTxtHolder_;
  std::shared_ptr<AdsSystem::DailyAdMobLocalTxtHolder> dailyAdMobLocalTxtHolder_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementRecordFacade)

}  // namespace GameLogic::AchievementSystem
