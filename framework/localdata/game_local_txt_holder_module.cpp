/*
 * Registers, for each local record, a holder, the file reader behind it and an in-memory reader
 * that can replace it. Load lists the records, and BindRecord_ or BindTaggedRecord_ turns one line
 * into three singleton bindings. Resolving a holder leads to its reader interface, which is bound
 * to the file reader; the in-memory reader is bound only under its own class. Records named in
 * leftOut_ are skipped whole, so it must be filled before Load runs.
 */
#include "framework/localdata/game_local_txt_holder_module.h"

#include <type_traits>

#include "engine/core/runtime.h"
#include "framework/definitions/stand_in_loaders.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/record_stand_ins.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_version.h"

namespace GameFramework {

// The five types are matched by position alone. Swapping the last two still compiles for
// AudioMute, but IAudioMuteLocalTxtReader would then resolve to AudioMuteLocalTempReader and the
// switches would no longer reach the file.
template <class IHolder, class Holder, class IReader, class FileReader, class TempReader>
void GameLocalTxtHolderModule::BindRecord_() {
  // The holder interface is the key for the entire record: when it is listed, the readers are not
  // bound either.
  if (leftOut_.count(typeid(IHolder)) != 0) return;
  // Some holders have no interface, as with DiminishingIntimacyHolder, which is passed for both
  // types; such a holder is bound to itself.
  if constexpr (std::is_same_v<IHolder, Holder>) {
    kernel_->Bind<Holder>().ToSelf().InSingletonScope();
  } else {
    kernel_->Bind<IHolder>().template To<Holder>().InSingletonScope();
  }
  // One shared reader matters because it can keep the record in memory. With two
  // AudioMuteLocalTxtReader objects, both having read two false switches, one could save music
  // muted and the other, saving effects muted from its own copy, would set music back to false.
  kernel_->Bind<IReader>().template To<FileReader>().InSingletonScope();
  // Bound under its own class, so it doesn't compete with the file reader for IReader.
  kernel_->Bind<TempReader>().ToSelf().InSingletonScope();
}

// Each tag gets its own holder, file reader and in-memory reader.
template <class IHolder, class Holder, class IReader, class FileReader, class TempReader, class Tag>
void GameLocalTxtHolderModule::BindTaggedRecord_() {
  // The tag plays no part in this test: listing IDailyLampScoreLocalCSVHolder leaves out its sets
  // for all three tags.
  if (leftOut_.count(typeid(IHolder)) != 0) return;
  // Built by a method instead of a plain To, because the request for the reader has to carry Tag.
  // The lambda looks up IReader only when it runs, so the reader may be bound after the holder.
  kernel_->Bind<IHolder>()
      .ToMethod([](Engine::DI::Context& context) {
        Engine::DI::Request request;
        // The request points at type_info objects, which live until the program ends, so these
        // pointers don't dangle.
        request.service = &typeid(IReader);
        // Selects the reader bound below for the same Tag; it must match that binding's condition,
        // or the holder would not get its own tag's reader.
        request.tag = &typeid(Tag);
        request.parent = &context;
        return std::make_shared<Holder>(context.GetKernel().template Resolve<IReader>(request));
      })
      .template WhenTargetHas<Tag>()
      .InSingletonScope();
  // Condition and scope together give one file reader per Tag, not one per interface.
  kernel_->Bind<IReader>().template To<FileReader>().template WhenTargetHas<Tag>().InSingletonScope();
  kernel_->Bind<TempReader>().ToSelf().template WhenTargetHas<Tag>().InSingletonScope();
}

// Needs kernel_ to be set first, since the helpers dereference it. A new record needs its own line
// here, with its types in the order holder interface, holder, reader interface, file reader,
// in-memory reader.
void GameLocalTxtHolderModule::Load() {
  BindRecord_<IAnnouncementAwardLocalTxtHolder, AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader>();
  BindRecord_<IRecordPurchasedHistoryLocalTxtHolder, RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTempReader>();
  BindRecord_<IPetAwardCreditStatusLocalTxtHolder, PetAwardCreditStatusLocalTxtHolder, IPetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTempReader>();
  BindRecord_<GameNetwork::IClientLoginTimeLocalTxtHolder, GameNetwork::ClientLoginTimeLocalTxtHolder,
              GameNetwork::IClientLoginTimeLocalTxtReader, GameNetwork::ClientLoginTimeLocalTxtReader,
              GameNetwork::ClientLoginTimeLocalTempReader>();
  BindRecord_<IAdsDailyAmountLocalTxtHolder, AdsDailyAmountLocalTxtHolder, IAdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTempReader>();
  BindRecord_<INewFacilityHintLocalTxtHolder, NewFacilityHintLocalTxtHolder, INewFacilityHintLocalTxtReader, NewFacilityHintLocalTxtReader, NewFacilityHintLocalTempReader>();
  BindRecord_<INewApparelHintLocalTxtHolder, NewApparelHintLocalTxtHolder, INewApparelHintLocalTxtReader, NewApparelHintLocalTxtReader, NewApparelHintLocalTempReader>();
  BindRecord_<INewFacilityAreaHintLocalTxtHolder, NewFacilityAreaHintLocalTxtHolder, INewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTempReader>();
  BindRecord_<IPetCardSelectedStatusLocalTxtHolder, PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTempReader>();
  BindRecord_<GameNetwork::IClientLastUpdateTimeLocalTxtHolder, GameNetwork::ClientLastUpdateTimeLocalTxtHolder,
              GameNetwork::IClientLastUpdateTimeLocalTxtReader, GameNetwork::ClientLastUpdateTimeLocalTxtReader,
              GameNetwork::ClientLastUpdateTimeLocalTempReader>();
  BindRecord_<IFeedRoomWatchAdRemainCountsLocalTxtHolder, FeedRoomWatchAdRemainCountsLocalTxtHolder, IFeedRoomWatchAdRemainCountsLocalTxtReader, FeedRoomWatchAdRemainCountsLocalTxtReader, FeedRoomWatchAdRemainCountsLocalTempReader>();
  // The feed-room counter's stand-in holder notes its calls (where the definition loader's module
  // binds the counter, it binds the note-taker too).
  if (leftOut_.count(typeid(IFeedRoomWatchAdRemainCountsLocalTxtHolder)) == 0) kernel_->Bind<StandInLoadRecorder>().ToSelf();
  BindRecord_<IAdsUIButtonRestTimeLocalTxtHolder, AdsUIButtonRestTimeLocalTxtHolder, IAdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTempReader>();
  BindRecord_<INewDateLocalTxtHolder, NewDateLocalTxtHolder, INewDateLocalTxtReader, NewDateLocalTxtReader, NewDateLocalTempReader>();
  BindRecord_<INewHourLocalTxtHolder, NewHourLocalTxtHolder, INewHourLocalTxtReader, NewHourLocalTxtReader, NewHourLocalTempReader>();
  // Reader names can't be derived from the holder's: this record has Consume in the holder and
  // Consumed in the readers.
  BindRecord_<IDailyConsumeTreasureLocalCsvHolder, DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalTempReader>();
  // Three sets of the same five types, told apart by the tag alone. Together with the three daily
  // lines below, six calls make six holders, six file readers and six in-memory readers, 18
  // bindings in all.
  BindTaggedRecord_<IPersistentLampScoreLocalCSVHolder, PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, NormalAwardScoreDataTableHandlerTag>();
  BindTaggedRecord_<IPersistentLampScoreLocalCSVHolder, PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, AdditionalAwardScoreRecordTableHandlerTag>();
  BindTaggedRecord_<IPersistentLampScoreLocalCSVHolder, PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, OnceMoreAwardScoreRecordTableHandlerTag>();
  // A different holder interface from the three above, so leftOut_ can drop the daily scores and
  // keep the persistent ones.
  BindTaggedRecord_<IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, NormalAwardScoreDataTableHandlerTag>();
  BindTaggedRecord_<IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, AdditionalAwardScoreRecordTableHandlerTag>();
  BindTaggedRecord_<IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, OnceMoreAwardScoreRecordTableHandlerTag>();
  // The lamp counts are untagged: one set serves each requester.
  BindRecord_<IPersistentLampCountLocalCSVHolder, PersistentLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalTempReader>();
  BindRecord_<IDailyLampCountLocalCSVHolder, DailyLampCountLocalCSVHolder, IDailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalTempReader>();
  BindRecord_<IPersistentLevelClearedRecordLocalCSVHolder, PersistentLevelClearedRecordLocalCSVHolder, IPersistentLevelClearedRecordLocalCSVReader, PersistentLevelClearedRecordLocalCSVReader, PersistentLevelClearedRecordLocalTempReader>();
  BindRecord_<IDailyLevelClearedRecordLocalCSVHolder, DailyLevelClearedRecordLocalCSVHolder, IDailyLevelClearedRecordLocalCSVReader, DailyLevelClearedRecordLocalCSVReader, DailyLevelClearedRecordLocalTempReader>();
  BindRecord_<IInteractiveAchievementRecordLocalTxtHolder, InteractiveAchievementRecordLocalTxtHolder, IInteractiveAchievementRecordLocalTxtReader, InteractiveAchievementRecordLocalTxtReader, InteractiveAchievementRecordLocalTempReader>();
  BindRecord_<IPetLevelAchievementRecordLocalTxtHolder, PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTempReader>();
  BindRecord_<IDailyAchievementRecordLocalTxtHolder, DailyAchievementRecordLocalTxtHolder, IDailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTempReader>();
  BindRecord_<IBubbleGameAchievementRecordLocalTxtHolder, BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTempReader>();
  BindRecord_<IInnateConversationProgressLocalTxtHolder, InnateConversationProgressLocalTxtHolder, IInnateConversationProgressLocalTxtReader, InnateConversationProgressLocalTxtReader, InnateConversationProgressTempReader>();
  BindRecord_<ILevelConversationProgressLocalTxtHolder, LevelConversationProgressLocalTxtHolder, ILevelConversationProgressLocalTxtReader, LevelConversationProgressLocalTxtReader, LevelConversationProgressTempReader>();
  BindRecord_<IDailyPetBubbleGameLocalTxtHolder, DailyPetBubbleGameLocalTxtHolder, IDailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTempReader>();
  BindRecord_<IDailyGainIntimacyRecordLocalTxtHolder, DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTempReader>();
  BindRecord_<IDailyPinBallGameLocalTxtHolder, DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTempReader>();
  // AudioMuteLocalTxtHolder asks for IAudioMuteLocalTxtReader in its Inject list, so it starts on
  // the file reader; SetReader can later hand it the in-memory one.
  BindRecord_<IAudioMuteLocalTxtHolder, AudioMuteLocalTxtHolder, IAudioMuteLocalTxtReader, AudioMuteLocalTxtReader, AudioMuteLocalTempReader>();
  BindRecord_<IPurchaseProductLimitHolder, PurchaseProductLimitHolder, IPurchaseProductLimitLocalTxtReader, PurchaseProductLimitLocalTxtReader, PurchaseProductLimitTempReader>();
  // From here on the holder class stands in both of the first two places, which selects the ToSelf
  // branch in BindRecord_.
  BindRecord_<DiminishingIntimacyHolder, DiminishingIntimacyHolder, IDiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTempReader>();
  BindRecord_<DailyScreenShotAwardLocalTxtHolder, DailyScreenShotAwardLocalTxtHolder, IDailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTempReader>();
  BindRecord_<DailyAdMobLocalTxtHolder, DailyAdMobLocalTxtHolder, IDailyAdMobLocalTxtReader, DailyAdMobLocalTxtReader, DailyAdMobLocalTempReader>();
}

}  // namespace GameFramework
