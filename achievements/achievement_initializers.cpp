/*
 * Starts the game's daily records again for each new day. RegisterOnNewDayArriveEvent is the way
 * in: it runs the reset for the days already passed, then hands the same reset to the new-date
 * invoker, so both cases go through ProgressNextDay_. That method calls the record holders one
 * after another, each call wrapped in Step_, which turns an exception into log entries. The class
 * keeps no counts or dates of its own; the state lives in the holders it shares with the rest of
 * the game.
 */
#include "achievements/achievement_initializers.h"

#include <exception>
#include <string>

#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "ads/localdata/ads_records.h"
#include "apparel/localdata/apparel_records.h"
#include "bubbles/localdata/conversation_records.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "rewards/new_date_invoker.h"
#include "shop/localdata/shop_records.h"

namespace GameLogic::AchievementSystem {

// The parameters stand in the order of the Inject list in the header. The three score holders have
// the same C++ type and are told apart by their tags there and by position here, so the compiler
// would accept two of them swapped. All three get the same InitAndSave call, so a swap would show
// only in the step name logged on a failure.
DailyAchievementRecordFacade::DailyAchievementRecordFacade(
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
    std::shared_ptr<AdsSystem::DailyAdMobLocalTxtHolder> dailyAdMobLocalTxtHolder)
    : newDateInvoker_(std::move(newDateInvoker)),
      dailyLevelClearedRecordLocalCsvHolder_(std::move(dailyLevelClearedRecordLocalCsvHolder)),
      dailyAchievementRecordLocalTxtHolder_(std::move(dailyAchievementRecordLocalTxtHolder)),
      dailyLampCountLocalCsvHolder_(std::move(dailyLampCountLocalCsvHolder)),
      dailyConsumeTreasureLocalCsvHolder_(std::move(dailyConsumeTreasureLocalCsvHolder)),
      normalScoreRecord_(std::move(normalScoreRecord)),
      additionalScoreRecord_(std::move(additionalScoreRecord)),
      onceMoreScoreRecord_(std::move(onceMoreScoreRecord)),
      dateTimeCalculator_(std::move(dateTimeCalculator)),
      feedRoomWatchAdRemainCountsLocalTxtHolder_(std::move(feedRoomWatchAdRemainCountsLocalTxtHolder)),
      dailyPetBubbleGameLocalTxtHolder_(std::move(dailyPetBubbleGameLocalTxtHolder)),
      purchaseProductLimitHolder_(std::move(purchaseProductLimitHolder)),
      diminishingIntimacyHolder_(std::move(diminishingIntimacyHolder)),
      dailyPinBallGameLocalTxtHolder_(std::move(dailyPinBallGameLocalTxtHolder)),
      dailyScreenShotAwardLocalTxtHolder_(std::move(dailyScreenShotAwardLocalTxtHolder)),
      dailyGainIntimacyRecordLocalTxtHolder_(std::move(dailyGainIntimacyRecordLocalTxtHolder)),
      dailyAdMobLocalTxtHolder_(std::move(dailyAdMobLocalTxtHolder)) {}

// With a steady answer of 3 from GetPassingDay the loop runs for day 0, 1 and 2, which makes three
// resets; an answer of 0 makes none. Because the condition asks the calculator on every pass, a
// reset that changes its answer also moves the end of the loop.
void DailyAchievementRecordFacade::RegisterOnNewDayArriveEvent() {
  // The passing days are asked again before each reset.
  for (int day = 0; day < dateTimeCalculator_->GetPassingDay(); ++day) ProgressNextDay_();
  // The action captures a bare this, so the facade must still exist whenever the invoker runs it.
  // AchievementModule binds it as a singleton, which keeps it from ending with one short-lived
  // user.
  newDateInvoker_->RegisterOnNewDayArriveEvent([this] { ProgressNextDay_(); });
}

// Runs one part of the reset and keeps its failure from reaching ProgressNextDay_. The step runs
// before this method returns, so the reference to a temporary function object stays valid. The
// name serves only the failure text, and the caller is not told whether the step succeeded.
void DailyAchievementRecordFacade::Step_(const char* name, const std::function<void()>& step) {
  // One broken record must not keep the others (the purchase limits, the ad counts) from starting again.
  try {
    // Work the step did before it threw is not undone here; the catch below only reports it.
    step();
  } catch (const std::exception& failure) {
    // The first entry names the step, for example "The new day's reset of the purchase limits
    // failed.", and the second gives the full text of the exception.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             std::string("The new day's reset of ") + name + " failed.");
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, GameFramework::ExceptionFullText(failure));
  }
}

// One call is the reset for one day. It takes no day number, so replaying three days repeats the
// same calls three times. A new daily record needs a step here, plus a constructor parameter and
// an Inject entry at the same position.
void DailyAchievementRecordFacade::ProgressNextDay_() {
  // Logged before the first step, so the entry marks the start of a reset even when steps fail
  // afterwards.
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "NewDate");
  Step_("the daily level-cleared counts", [this] { dailyLevelClearedRecordLocalCsvHolder_->InitAndSave(); });
  Step_("the daily achievement rows", [this] { dailyAchievementRecordLocalTxtHolder_->InitAndSave(); });
  Step_("the daily lamp counts", [this] { dailyLampCountLocalCsvHolder_->InitAndSave(); });
  Step_("the daily consumed treasure", [this] { dailyConsumeTreasureLocalCsvHolder_->InitAndSave(); });
  Step_("the daily normal-award scores", [this] { normalScoreRecord_->InitAndSave(); });
  Step_("the daily additional-award scores", [this] { additionalScoreRecord_->InitAndSave(); });
  Step_("the daily once-more-award scores", [this] { onceMoreScoreRecord_->InitAndSave(); });
  Step_("the feed-room ad counts",
        [this] { feedRoomWatchAdRemainCountsLocalTxtHolder_->FillUpWatchAdAmounts(); });
  Step_("the daily bubble games", [this] { dailyPetBubbleGameLocalTxtHolder_->InitAndSave(); });
  Step_("the purchase limits", [this] { purchaseProductLimitHolder_->WriteNewDateData(); });
  Step_("the diminishing intimacy", [this] { diminishingIntimacyHolder_->WriteNewDateData(); });
  Step_("the daily pin-ball games", [this] { dailyPinBallGameLocalTxtHolder_->WriteNewDateData(); });
  Step_("the photo-share award", [this] { dailyScreenShotAwardLocalTxtHolder_->WriteNewDateData(); });
  Step_("the daily gain intimacy", [this] { dailyGainIntimacyRecordLocalTxtHolder_->WriteNewDateData(); });
  Step_("the daily ad count", [this] { dailyAdMobLocalTxtHolder_->WriteNewDateData(); });
}

// The factory is defined here, where the includes bring in the holder headers; the class header
// only forward-declares those types.
ENGINE_DI_FACTORY(DailyAchievementRecordFacade)

}  // namespace GameLogic::AchievementSystem
