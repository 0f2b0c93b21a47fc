/*
 * Declares the class that makes sure a player's local records have default content. The holders
 * are spread over many feature namespaces, so they are forward-declared here and given short
 * aliases inside the class, which keeps the feature headers out of every file that includes this
 * one. The Inject list names the same types as the constructor parameters, in the same order, and
 * each parameter ends up in one field. A new record therefore needs a forward declaration, usually
 * an alias, an Inject entry, a constructor parameter, a field and a call in
 * CreateDefaultDataAfterCheck.
 */
#pragma once
// Writes the default content of the per-player records that are missing, before the main scene loads.
#include <memory>

#include "engine/container/deps.h"

namespace GameFramework {
// A forward declaration must sit in the namespace where the type is really defined; in another one
// it would declare a different type that is never completed.
class IAudioMuteLocalTxtHolder;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {
// Written second to last, well after the bubble game record declared beside it, which is
// thirteenth in the sequence.
class IDailyGainIntimacyRecordLocalTxtHolder;
// This bubble record belongs to AchievementSystem, not to PetBubbleSystem, so its alias has to
// point there.
class IDailyPetBubbleGameLocalTxtHolder;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::AdsSystem {
class DailyAdMobLocalTxtHolder;
class IAdsDailyAmountLocalTxtHolder;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::ApparelSystem {
// The screenshot award is found under ApparelSystem, although RewardSystem also has an award
// record.
class DailyScreenShotAwardLocalTxtHolder;
class INewApparelHintLocalTxtHolder;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::FacilitySystem {
// Easy to confuse with the next type: the area hint and the facility hint are two records with
// separate fields, handled second and ninth.
class INewFacilityAreaHintLocalTxtHolder;
class INewFacilityHintLocalTxtHolder;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::IAPSystem {
// CompositeInstantPlayInitializer uses this interface too and calls LoadDataFromFile on it, so a
// default written by this class reaches that load only if this pass runs first.
class IPurchaseProductLimitHolder;
class IRecordPurchasedHistoryLocalTxtHolder;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetBubbleSystem {
// Its default is written through WriteDefaultFile, unlike the other holders, which use
// WriteDefaultData.
class DiminishingIntimacyHolder;
// The innate and level conversation progress are kept as two records and are handled one right
// after the other.
class IInnateConversationProgressLocalTxtHolder;
class ILevelConversationProgressLocalTxtHolder;
}  // namespace GameLogic::PetBubbleSystem

namespace GameLogic::RewardSystem {
class IAnnouncementAwardLocalTxtHolder;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::PetSlotSystem {
class IPetCardSelectedStatusLocalTxtHolder;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::TutorialSystem {
class TutorialProgressRecorder;
}  // namespace GameLogic::TutorialSystem

namespace GameNetwork {

// These two live in GameNetwork itself, so the class can name them directly and needs no alias for
// them.
class IClientLastUpdateTimeLocalTxtHolder;
class IClientLoginTimeLocalTxtHolder;

// Holds shared pointers only and keeps no flag about earlier runs, so every call of
// CreateDefaultDataAfterCheck goes through all holders again. The public aliases also let the
// constructor definition use the short names, because its parameter list is looked up in class
// scope.
class AccountDefaultDataCreator {
 public:
  using INewApparelHintLocalTxtHolder = GameLogic::ApparelSystem::INewApparelHintLocalTxtHolder;
  using INewFacilityAreaHintLocalTxtHolder = GameLogic::FacilitySystem::INewFacilityAreaHintLocalTxtHolder;
  using IAdsDailyAmountLocalTxtHolder = GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder;
  using TutorialProgressRecorder = GameLogic::TutorialSystem::TutorialProgressRecorder;
  using IRecordPurchasedHistoryLocalTxtHolder = GameLogic::IAPSystem::IRecordPurchasedHistoryLocalTxtHolder;
  using IAnnouncementAwardLocalTxtHolder = GameLogic::RewardSystem::IAnnouncementAwardLocalTxtHolder;
  using IPetCardSelectedStatusLocalTxtHolder = GameLogic::PetSlotSystem::IPetCardSelectedStatusLocalTxtHolder;
  using INewFacilityHintLocalTxtHolder = GameLogic::FacilitySystem::INewFacilityHintLocalTxtHolder;
  using IInnateConversationProgressLocalTxtHolder =
      GameLogic::PetBubbleSystem::IInnateConversationProgressLocalTxtHolder;
  using ILevelConversationProgressLocalTxtHolder =
      GameLogic::PetBubbleSystem::ILevelConversationProgressLocalTxtHolder;
  using IDailyPetBubbleGameLocalTxtHolder = GameLogic::AchievementSystem::IDailyPetBubbleGameLocalTxtHolder;
  using IAudioMuteLocalTxtHolder = GameFramework::IAudioMuteLocalTxtHolder;
  using IPurchaseProductLimitHolder = GameLogic::IAPSystem::IPurchaseProductLimitHolder;
  using DiminishingIntimacyHolder = GameLogic::PetBubbleSystem::DiminishingIntimacyHolder;
  using DailyScreenShotAwardLocalTxtHolder = GameLogic::ApparelSystem::DailyScreenShotAwardLocalTxtHolder;
  using IDailyGainIntimacyRecordLocalTxtHolder =
      GameLogic::AchievementSystem::IDailyGainIntimacyRecordLocalTxtHolder;
  using DailyAdMobLocalTxtHolder = GameLogic::AdsSystem::DailyAdMobLocalTxtHolder;
  using Inject = Engine::DI::Deps<
      INewApparelHintLocalTxtHolder, INewFacilityAreaHintLocalTxtHolder, IClientLoginTimeLocalTxtHolder,
      IAdsDailyAmountLocalTxtHolder, TutorialProgressRecorder, IRecordPurchasedHistoryLocalTxtHolder,
      IAnnouncementAwardLocalTxtHolder, IPetCardSelectedStatusLocalTxtHolder, INewFacilityHintLocalTxtHolder,
      IClientLastUpdateTimeLocalTxtHolder, IInnateConversationProgressLocalTxtHolder,
      ILevelConversationProgressLocalTxtHolder, IDailyPetBubbleGameLocalTxtHolder, IAudioMuteLocalTxtHolder,
      IPurchaseProductLimitHolder, DiminishingIntimacyHolder, DailyScreenShotAwardLocalTxtHolder,
      IDailyGainIntimacyRecordLocalTxtHolder, DailyAdMobLocalTxtHolder>;
  // The parameter order mirrors Inject; when a holder is added or moved, change both lists
  // together. Since the parameters have different types, a mismatch between the lists would
  // normally show up when building rather than at run time.
  AccountDefaultDataCreator(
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
      std::shared_ptr<DailyAdMobLocalTxtHolder> dailyAdMob);
  // Each record in its fixed order, through the reader the switch chose (files or memory).
  void CreateDefaultDataAfterCheck();

 private:
  // The fields follow the parameter order as well. C++ initialises members in the order they are
  // declared here, whatever the initialiser list says, so keeping both equal avoids surprises and
  // compiler warnings.
  std::shared_ptr<INewApparelHintLocalTxtHolder> newApparelHint_;
  std::shared_ptr<INewFacilityAreaHintLocalTxtHolder> newFacilityAreaHint_;
  std::shared_ptr<IClientLoginTimeLocalTxtHolder> clientLoginTime_;
  std::shared_ptr<IAdsDailyAmountLocalTxtHolder> adsDailyAmount_;
  // A shared_ptr to a type that is only forward-declared is allowed as a field, because its
  // deleter is fixed when the pointer is first created.
  std::shared_ptr<TutorialProgressRecorder> tutorialProgressRecorder_;
  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> recordPurchasedHistory_;
  std::shared_ptr<IAnnouncementAwardLocalTxtHolder> announcementAward_;
  std::shared_ptr<IPetCardSelectedStatusLocalTxtHolder> petCardSelectedStatus_;
  std::shared_ptr<INewFacilityHintLocalTxtHolder> newFacilityHint_;
  std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientLastUpdateTime_;
  std::shared_ptr<IInnateConversationProgressLocalTxtHolder> innateConversationProgress_;
  std::shared_ptr<ILevelConversationProgressLocalTxtHolder> levelConversationProgress_;
  std::shared_ptr<IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGame_;
  std::shared_ptr<IAudioMuteLocalTxtHolder> audioMute_;
  std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimit_;
  std::shared_ptr<DiminishingIntimacyHolder> diminishingIntimacy_;
  std::shared_ptr<DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAward_;
  std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacyRecord_;
  std::shared_ptr<DailyAdMobLocalTxtHolder> dailyAdMob_;
};
// Stands after the complete class and inside its namespace, so the unqualified name refers to the
// right type.
ENGINE_DI_FACTORY_DECL(AccountDefaultDataCreator)

}  // namespace GameNetwork
