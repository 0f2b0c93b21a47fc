/*
 * Runs one pass over the player's local records and asks each holder to write its default content.
 * The constructor takes the holders from the container and keeps them; CreateDefaultDataAfterCheck
 * then calls them one after another in a fixed order. No condition is tested here, so whether
 * existing content is kept is decided inside each holder. The feature headers are included because
 * the class header only forward-declares the holders, and calling a method needs the complete
 * type.
 */
#include "network/loading/account_default_data_creator.h"

#include "achievements/localdata/achievement_records.h"
#include "ads/localdata/ads_records.h"
#include "apparel/localdata/apparel_records.h"
#include "bubbles/localdata/conversation_records.h"
#include "engine/container/factory.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/localdata/audio_mute_records.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_version.h"
#include "petslots/localdata/pet_slot_records.h"
#include "rewards/localdata/reward_records.h"
#include "shop/localdata/shop_records.h"
#include "tutorial/tutorial_services.h"

namespace GameNetwork {

// The pointers arrive by value and are moved into the fields, which avoids a second round of
// reference counting. They are not tested for null, and nothing is written during construction, so
// an object can be built before its records are wanted.
AccountDefaultDataCreator::AccountDefaultDataCreator(
    std::shared_ptr<INewApparelHintLocalTxtHolder> newApparelHint,
    std::shared_ptr<INewFacilityAreaHintLocalTxtHolder> newFacilityAreaHint,
    std::shared_ptr<IClientLoginTimeLocalTxtHolder> clientLoginTime,
    std::shared_ptr<IAdsDailyAmountLocalTxtHolder> adsDailyAmount,
    std::shared_ptr<TutorialProgressRecorder> tutorialProgressRecorder,
    std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> recordPurchasedHistory,
    std::shared_ptr<IAnnouncementAwardLocalTxtHolder> announcementAward,
    std::shared_ptr<IPetCardSelectedStatusLocalTxtHolder> petCardSelectedStatus,
    std::shared_ptr<INewFacilityHintLocalTxtHolder> newFacilityHint,
    std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientLastUpdateTime,
    std::shared_ptr<IInnateConversationProgressLocalTxtHolder> innateConversationProgress,
    std::shared_ptr<ILevelConversationProgressLocalTxtHolder> levelConversationProgress,
    std::shared_ptr<IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGame,
    std::shared_ptr<IAudioMuteLocalTxtHolder> audioMute,
    std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimit,
    std::shared_ptr<DiminishingIntimacyHolder> diminishingIntimacy,
    std::shared_ptr<DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAward,
    std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacyRecord,
    std::shared_ptr<DailyAdMobLocalTxtHolder> dailyAdMob)
    : newApparelHint_(std::move(newApparelHint)),
      newFacilityAreaHint_(std::move(newFacilityAreaHint)),
      clientLoginTime_(std::move(clientLoginTime)),
      adsDailyAmount_(std::move(adsDailyAmount)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)),
      recordPurchasedHistory_(std::move(recordPurchasedHistory)),
      announcementAward_(std::move(announcementAward)),
      petCardSelectedStatus_(std::move(petCardSelectedStatus)),
      newFacilityHint_(std::move(newFacilityHint)),
      clientLastUpdateTime_(std::move(clientLastUpdateTime)),
      innateConversationProgress_(std::move(innateConversationProgress)),
      levelConversationProgress_(std::move(levelConversationProgress)),
      dailyPetBubbleGame_(std::move(dailyPetBubbleGame)),
      audioMute_(std::move(audioMute)),
      purchaseProductLimit_(std::move(purchaseProductLimit)),
      diminishingIntimacy_(std::move(diminishingIntimacy)),
      dailyScreenShotAward_(std::move(dailyScreenShotAward)),
      dailyGainIntimacyRecord_(std::move(dailyGainIntimacyRecord)),
      dailyAdMob_(std::move(dailyAdMob)) {}

// Makes nineteen calls, one for each injected holder, and returns no result, so a caller cannot
// learn from it which records were written. An exception from one call would end the pass and
// leave the holders after it uncalled.
void AccountDefaultDataCreator::CreateDefaultDataAfterCheck() {
  newApparelHint_->WriteDefaultData();
  newFacilityAreaHint_->WriteDefaultData();
  clientLoginTime_->WriteDefaultData();
  adsDailyAmount_->WriteDefaultData();
  // This one is a recorder rather than a text holder, but it offers the same WriteDefaultData call
  // and so fits into the sequence.
  tutorialProgressRecorder_->WriteDefaultData();
  recordPurchasedHistory_->WriteDefaultData();
  announcementAward_->WriteDefaultData();
  petCardSelectedStatus_->WriteDefaultData();
  newFacilityHint_->WriteDefaultData();
  clientLastUpdateTime_->WriteDefaultData();
  innateConversationProgress_->WriteDefaultData();
  levelConversationProgress_->WriteDefaultData();
  dailyPetBubbleGame_->WriteDefaultData();
  audioMute_->WriteDefaultData();
  purchaseProductLimit_->WriteDefaultData();
  // The only call named WriteDefaultFile; the holders share no common base in this class, so they
  // cannot simply be put in one list and looped over.
  diminishingIntimacy_->WriteDefaultFile();
  dailyScreenShotAward_->WriteDefaultData();
  dailyGainIntimacyRecord_->WriteDefaultData();
  dailyAdMob_->WriteDefaultData();
}

// Pairs with the ENGINE_DI_FACTORY_DECL line in the header; the two must name the same class.
ENGINE_DI_FACTORY(AccountDefaultDataCreator)

}  // namespace GameNetwork
