/*
 * Turns a compile-time list of holder and reader pairs into a run-time list of installations. Each
 * switch names its pair as container dependencies, JoinedDeps flattens these into the column's
 * Inject list, and the constructor receives the objects in that order and stores them type-erased
 * beside a function that still knows their types. No holder is touched until SetFromFile or
 * SetFromAsset walks the stored list. The columns come in twos over the same holders, so running
 * one and then its counterpart hands each of those holders a reader of the other kind.
 */
#pragma once
// The reader switch's six columns: each installs, in order, the file readers or the in-memory and
// shipped-copy readers in every local record holder and cached-reply object.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/record_stand_ins.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

// Installs one reader in one holder (both the container's single instances).
template <class HolderType, class ReaderType>
struct ReaderSwitch {
  using Holder = HolderType;
  using Reader = ReaderType;
  // What the column is given for this switch, in this order.
  using Targets = Engine::DI::Deps<Holder, Reader>;
};

// The same for the instance of a holder bound for a marker tag.
template <class HolderType, class ReaderType, class Tag>
struct TaggedReaderSwitch : ReaderSwitch<HolderType, ReaderType> {
  using Targets = Engine::DI::Deps<Engine::DI::Tagged<HolderType, Tag>, Engine::DI::Tagged<ReaderType, Tag>>;
};

// Joins Deps lists from left to right without dropping repeats. Deps<H1, R1> and Deps<H2, R2>
// become Deps<H1, R1, H2, R2>, so the pair of switch i, counted from 0, starts at index 2 * i. The
// constructor of ReaderSwitchList relies on that layout.
template <class... Lists>
struct JoinedDeps;
// Used just for a column without switches, which then asks the container for nothing; longer packs
// end in the next specialization.
template <>
struct JoinedDeps<> {
  using Type = Engine::DI::Deps<>;
};
// End of the recursion: a single remaining list is the result.
template <class... As>
struct JoinedDeps<Engine::DI::Deps<As...>> {
  using Type = Engine::DI::Deps<As...>;
};
// Merges the first two lists and recurses on a pack that is one shorter, so seven switches take
// six merges. The merged list stays in front, which preserves the order of the switches.
template <class... As, class... Bs, class... Rest>
struct JoinedDeps<Engine::DI::Deps<As...>, Engine::DI::Deps<Bs...>, Rest...>
    : JoinedDeps<Engine::DI::Deps<As..., Bs...>, Rest...> {};

// A column of installations, run in declaration order. It is given each switch's holder and reader (two
// per switch, in order) and keeps one installation per switch.
template <class... Switches>
class ReaderSwitchList {
 public:
  using Inject = typename JoinedDeps<typename Switches::Targets...>::Type;
  // Expects the objects named by Inject, in that order. The pack is deduced from the arguments, so
  // the signature itself does not tie an argument to its switch.
  template <class... Targets>
  explicit ReaderSwitchList(std::shared_ptr<Targets>... targets) {
    // Seven switches need 14 arguments, 21 need 42 and 18 need 36. This checks the count alone;
    // the order has to come from Inject, because the next line drops the types.
    static_assert(sizeof...(Targets) == 2 * sizeof...(Switches));
    // As shared_ptr<void>, holders and readers of unrelated types fit in one array. Each element
    // still shares ownership and keeps the right deleter, but its address may only be cast back to
    // the exact type it came from.
    const std::shared_ptr<void> given[] = {std::move(targets)...};
    // The comma fold below runs from left to right, so the shared index gives elements 0 and 1 to
    // the first switch, 2 and 3 to the second, and so on.
    std::size_t next = 0;
    (Add_<Switches>(given, next), ...);
  }

 protected:
  // Only reads the list, so it can be run again; each run hands every holder of the column the
  // same reader as before.
  void InstallAll_() {
    for (const auto& each : installs_) each.install(each.holder, each.reader);
  }

 private:
  // A plain function per switch, not a closure: one std::function target type per switch would cost
  // more to compile than the switch itself.
  struct Install {
    // Owned jointly with the container, so the raw pointer that InstallOne_ takes from it stays
    // valid as long as the column lives.
    std::shared_ptr<void> holder;
    // Kept even after SetReader has received it, so a later run can install it again.
    std::shared_ptr<void> reader;
    // The InstallOne_ of the switch this entry was made for. It must stay with these two pointers,
    // since it casts them back without any check.
    void (*install)(const std::shared_ptr<void>& holder, const std::shared_ptr<void>& reader);
  };
  // Restores the types that the constructor erased. Switch has to be the one both pointers were
  // given for; Add_ sees to that by storing pointers and function in one entry.
  template <class Switch>
  static void InstallOne_(const std::shared_ptr<void>& holder, const std::shared_ptr<void>& reader) {
    // The holder is only called, so a raw pointer is enough, while the reader goes on as a shared
    // pointer that the holder can keep. SetReader has to accept a pointer to Switch::Reader, which
    // the compiler checks for each switch in a column.
    static_cast<typename Switch::Holder*>(holder.get())
        ->SetReader(std::static_pointer_cast<typename Switch::Reader>(reader));
  }
  // Called once per switch by the constructor's fold. next is taken by reference so that each call
  // continues where the previous one stopped.
  template <class Switch>
  void Add_(const std::shared_ptr<void>* given, std::size_t& next) {
    // Copies the two pointers out of the array. With seven switches the last call reads elements
    // 12 and 13, the end of the 14 that the constructor's static_assert guarantees.
    installs_.push_back({given[next], given[next + 1], &InstallOne_<Switch>});
    next += 2;
  }

  // One entry per switch in declaration order, filled by the constructor and not changed
  // afterwards.
  std::vector<Install> installs_;
};

// Pairs the seven cached-reply objects with their LocalTxtReader types.
// ReadPersistentDataFromAssetHandler lists the same seven objects, and the two lists have to stay
// matched: an object named in one column alone would be passed over when the other column runs,
// and so would keep the reader it had.
class ReadPersistentDataFromFileHandler : public ReaderSwitchList<
    ReaderSwitch<GetStoreInfoProtocolPersistentData, GetStoreInfoLocalTxtReader>,
    ReaderSwitch<GetStoreGiftPackInfoProtocolPersistentData, GetStoreGiftPackInfoLocalTxtReader>,
    ReaderSwitch<GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalTxtReader>,
    ReaderSwitch<GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalTxtReader>,
    ReaderSwitch<GetSceneObjectDefineProtocolPersistentData, GetSceneObjectDefineLocalTxtReader>,
    ReaderSwitch<GetAnnouncementInfoProtocolPersistentData, GetAnnouncementInfoLocalTxtReader>,
    ReaderSwitch<GetSeasonPassDefineProtocolPersistentData, GetSeasonPassDefineLocalTxtReader>> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  // The public way to the protected InstallAll_; building the column through the container
  // installs nothing by itself.
  void SetFromFile() { InstallAll_(); }
};
// Matched by an ENGINE_DI_FACTORY line in reader_switch_handlers.cpp, where the column is also
// bound.
ENGINE_DI_FACTORY_DECL(ReadPersistentDataFromFileHandler)

class ReadPersistentDataFromAssetHandler : public ReaderSwitchList<
    ReaderSwitch<GetStoreInfoProtocolPersistentData, GetStoreInfoLocalAssetReader>,
    ReaderSwitch<GetStoreGiftPackInfoProtocolPersistentData, GetStoreGiftPackInfoLocalAssetReader>,
    ReaderSwitch<GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalAssetReader>,
    ReaderSwitch<GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalAssetReader>,
    ReaderSwitch<GetSceneObjectDefineProtocolPersistentData, GetSceneObjectDefineLocalAssetReader>,
    ReaderSwitch<GetAnnouncementInfoProtocolPersistentData, GetAnnouncementInfoLocalAssetReader>,
    ReaderSwitch<GetSeasonPassDefineProtocolPersistentData, GetSeasonPassDefineLocalAssetReader>> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  // Reaches the same objects as SetFromFile of the column above only because the container gives
  // both columns its single instances; separate instances would leave the objects used elsewhere
  // without these readers.
  void SetFromAsset() { InstallAll_(); }
};
ENGINE_DI_FACTORY_DECL(ReadPersistentDataFromAssetHandler)

class ReadClientDataFromFileHandler : public ReaderSwitchList<
    ReaderSwitch<GameFramework::INewApparelHintLocalTxtHolder, GameFramework::INewApparelHintLocalTxtReader>,
    ReaderSwitch<GameNetwork::IClientLoginTimeLocalTxtHolder, GameNetwork::IClientLoginTimeLocalTxtReader>,
    ReaderSwitch<GameFramework::INewFacilityAreaHintLocalTxtHolder, GameFramework::INewFacilityAreaHintLocalTxtReader>,
    ReaderSwitch<GameFramework::IAdsDailyAmountLocalTxtHolder, GameFramework::IAdsDailyAmountLocalTxtReader>,
    ReaderSwitch<GameFramework::IRecordPurchasedHistoryLocalTxtHolder, GameFramework::IRecordPurchasedHistoryLocalTxtReader>,
    ReaderSwitch<GameFramework::IAnnouncementAwardLocalTxtHolder, GameFramework::IAnnouncementAwardLocalTxtReader>,
    ReaderSwitch<GameFramework::IPetCardSelectedStatusLocalTxtHolder, GameFramework::IPetCardSelectedStatusLocalTxtReader>,
    ReaderSwitch<GameFramework::IPetAwardCreditStatusLocalTxtHolder, GameFramework::IPetAwardCreditStatusLocalTxtReader>,
    ReaderSwitch<GameFramework::INewFacilityHintLocalTxtHolder, GameFramework::INewFacilityHintLocalTxtReader>,
    ReaderSwitch<GameNetwork::IClientLastUpdateTimeLocalTxtHolder, GameNetwork::IClientLastUpdateTimeLocalTxtReader>,
    ReaderSwitch<GameFramework::IFeedRoomWatchAdRemainCountsLocalTxtHolder, GameFramework::IFeedRoomWatchAdRemainCountsLocalTxtReader>,
    ReaderSwitch<GameFramework::IAdsUIButtonRestTimeLocalTxtHolder, GameFramework::IAdsUIButtonRestTimeLocalTxtReader>,
    ReaderSwitch<GameFramework::INewDateLocalTxtHolder, GameFramework::INewDateLocalTxtReader>,
    ReaderSwitch<GameFramework::INewHourLocalTxtHolder, GameFramework::INewHourLocalTxtReader>,
    ReaderSwitch<GameFramework::IInnateConversationProgressLocalTxtHolder, GameFramework::IInnateConversationProgressLocalTxtReader>,
    ReaderSwitch<GameFramework::ILevelConversationProgressLocalTxtHolder, GameFramework::ILevelConversationProgressLocalTxtReader>,
    ReaderSwitch<GameFramework::IAudioMuteLocalTxtHolder, GameFramework::IAudioMuteLocalTxtReader>,
    ReaderSwitch<GameFramework::IPurchaseProductLimitHolder, GameFramework::IPurchaseProductLimitLocalTxtReader>,
    ReaderSwitch<GameFramework::DiminishingIntimacyHolder, GameFramework::IDiminishingIntimacyLocalTxtReader>,
    ReaderSwitch<GameFramework::DailyScreenShotAwardLocalTxtHolder, GameFramework::IDailyScreenShotAwardLocalTxtReader>,
    ReaderSwitch<GameFramework::DailyAdMobLocalTxtHolder, GameFramework::IDailyAdMobLocalTxtReader>> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};
// The type a switch names is the one the container is asked for, so it has to match the binding.
// Most holders above are requested by interface, but DiminishingIntimacyHolder,
// DailyScreenShotAwardLocalTxtHolder and DailyAdMobLocalTxtHolder by their own class names.
ENGINE_DI_FACTORY_DECL(ReadClientDataFromFileHandler)

class ReadClientDataFromTempHandler : public ReaderSwitchList<
    ReaderSwitch<GameFramework::INewApparelHintLocalTxtHolder, GameFramework::NewApparelHintLocalTempReader>,
    ReaderSwitch<GameNetwork::IClientLoginTimeLocalTxtHolder, GameNetwork::ClientLoginTimeLocalTempReader>,
    ReaderSwitch<GameFramework::INewFacilityAreaHintLocalTxtHolder, GameFramework::NewFacilityAreaHintLocalTempReader>,
    ReaderSwitch<GameFramework::IAdsDailyAmountLocalTxtHolder, GameFramework::AdsDailyAmountLocalTempReader>,
    ReaderSwitch<GameFramework::IRecordPurchasedHistoryLocalTxtHolder, GameFramework::RecordPurchasedHistoryLocalTempReader>,
    ReaderSwitch<GameFramework::IAnnouncementAwardLocalTxtHolder, GameFramework::AnnouncementAwardLocalTempReader>,
    ReaderSwitch<GameFramework::IPetCardSelectedStatusLocalTxtHolder, GameFramework::PetCardSelectedStatusLocalTempReader>,
    ReaderSwitch<GameFramework::IPetAwardCreditStatusLocalTxtHolder, GameFramework::PetAwardCreditStatusLocalTempReader>,
    ReaderSwitch<GameFramework::INewFacilityHintLocalTxtHolder, GameFramework::NewFacilityHintLocalTempReader>,
    ReaderSwitch<GameNetwork::IClientLastUpdateTimeLocalTxtHolder, GameNetwork::ClientLastUpdateTimeLocalTempReader>,
    ReaderSwitch<GameFramework::IFeedRoomWatchAdRemainCountsLocalTxtHolder, GameFramework::FeedRoomWatchAdRemainCountsLocalTempReader>,
    ReaderSwitch<GameFramework::IAdsUIButtonRestTimeLocalTxtHolder, GameFramework::AdsUIButtonRestTimeLocalTempReader>,
    ReaderSwitch<GameFramework::INewDateLocalTxtHolder, GameFramework::NewDateLocalTempReader>,
    ReaderSwitch<GameFramework::INewHourLocalTxtHolder, GameFramework::NewHourLocalTempReader>,
    ReaderSwitch<GameFramework::IInnateConversationProgressLocalTxtHolder, GameFramework::InnateConversationProgressTempReader>,
    ReaderSwitch<GameFramework::ILevelConversationProgressLocalTxtHolder, GameFramework::LevelConversationProgressTempReader>,
    ReaderSwitch<GameFramework::IAudioMuteLocalTxtHolder, GameFramework::AudioMuteLocalTempReader>,
    ReaderSwitch<GameFramework::IPurchaseProductLimitHolder, GameFramework::PurchaseProductLimitTempReader>,
    ReaderSwitch<GameFramework::DiminishingIntimacyHolder, GameFramework::DiminishingIntimacyLocalTempReader>,
    ReaderSwitch<GameFramework::DailyScreenShotAwardLocalTxtHolder, GameFramework::DailyScreenShotAwardLocalTempReader>,
    ReaderSwitch<GameFramework::DailyAdMobLocalTxtHolder, GameFramework::DailyAdMobLocalTempReader>> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};
// Covers the same 21 holders as ReadClientDataFromFileHandler, in the same order. The reader types
// differ between the two columns, so the SetReader of each holder has to accept both of them.
// SetFromAsset is named as in the persistent-data column, but what it installs here are the
// TempReader classes.
ENGINE_DI_FACTORY_DECL(ReadClientDataFromTempHandler)

class ReadAchievementDataFromFileHandler : public ReaderSwitchList<
    ReaderSwitch<GameFramework::IDailyConsumeTreasureLocalCsvHolder, GameFramework::IDailyConsumedTreasureLocalCSVReader>,
    TaggedReaderSwitch<GameFramework::IPersistentLampScoreLocalCSVHolder, GameFramework::IPersistentLampScoreLocalCSVReader, GameFramework::NormalAwardScoreDataTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IPersistentLampScoreLocalCSVHolder, GameFramework::IPersistentLampScoreLocalCSVReader, GameFramework::AdditionalAwardScoreRecordTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IPersistentLampScoreLocalCSVHolder, GameFramework::IPersistentLampScoreLocalCSVReader, GameFramework::OnceMoreAwardScoreRecordTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IDailyLampScoreLocalCSVHolder, GameFramework::IDailyLampScoreLocalCSVReader, GameFramework::NormalAwardScoreDataTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IDailyLampScoreLocalCSVHolder, GameFramework::IDailyLampScoreLocalCSVReader, GameFramework::AdditionalAwardScoreRecordTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IDailyLampScoreLocalCSVHolder, GameFramework::IDailyLampScoreLocalCSVReader, GameFramework::OnceMoreAwardScoreRecordTableHandlerTag>,
    ReaderSwitch<GameFramework::IPersistentLampCountLocalCSVHolder, GameFramework::IPersistentLampCountRecordLocalCSVReader>,
    ReaderSwitch<GameFramework::IDailyLampCountLocalCSVHolder, GameFramework::IDailyLampCountRecordLocalCSVReader>,
    ReaderSwitch<GameFramework::IPersistentLevelClearedRecordLocalCSVHolder, GameFramework::IPersistentLevelClearedRecordLocalCSVReader>,
    ReaderSwitch<GameFramework::IDailyLevelClearedRecordLocalCSVHolder, GameFramework::IDailyLevelClearedRecordLocalCSVReader>,
    ReaderSwitch<GameFramework::IInteractiveAchievementRecordLocalTxtHolder, GameFramework::IInteractiveAchievementRecordLocalTxtReader>,
    ReaderSwitch<GameFramework::IPetLevelAchievementRecordLocalTxtHolder, GameFramework::IPetAchievementRecordLocalTxtReader>,
    ReaderSwitch<GameFramework::IDailyAchievementRecordLocalTxtHolder, GameFramework::IDailyAchievementRecordLocalTxtReader>,
    ReaderSwitch<GameFramework::IDailyPetBubbleGameLocalTxtHolder, GameFramework::IDailyPetBubbleGameRecordLocalTxtReader>,
    ReaderSwitch<GameFramework::IBubbleGameAchievementRecordLocalTxtHolder, GameFramework::IBubbleGameAchievementRecordLocalTxtReader>,
    ReaderSwitch<GameFramework::IDailyPinBallGameLocalTxtHolder, GameFramework::IDailyPinBallGameRecordLocalTxtReader>,
    ReaderSwitch<GameFramework::IDailyGainIntimacyRecordLocalTxtHolder, GameFramework::IDailyGainIntimacyRecordLocalTxtReader>> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};
// Six of these 18 switches are tagged: the persistent and the daily lamp-score holder each appear
// three times, once per tag. An untagged ReaderSwitch would make all three request the same plain
// type, and the instances bound for the tags would not be reached. Holder and reader carry the
// same tag, so a normal-award table is never paired with the reader requested for the additional
// or once-more table.
ENGINE_DI_FACTORY_DECL(ReadAchievementDataFromFileHandler)

class ReadAchievementDataFromTempHandler : public ReaderSwitchList<
    ReaderSwitch<GameFramework::IDailyConsumeTreasureLocalCsvHolder, GameFramework::DailyConsumedTreasureLocalTempReader>,
    TaggedReaderSwitch<GameFramework::IPersistentLampScoreLocalCSVHolder, GameFramework::PersistentLampScoreLocalTempReader, GameFramework::NormalAwardScoreDataTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IPersistentLampScoreLocalCSVHolder, GameFramework::PersistentLampScoreLocalTempReader, GameFramework::AdditionalAwardScoreRecordTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IPersistentLampScoreLocalCSVHolder, GameFramework::PersistentLampScoreLocalTempReader, GameFramework::OnceMoreAwardScoreRecordTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IDailyLampScoreLocalCSVHolder, GameFramework::DailyLampScoreLocalTempReader, GameFramework::NormalAwardScoreDataTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IDailyLampScoreLocalCSVHolder, GameFramework::DailyLampScoreLocalTempReader, GameFramework::AdditionalAwardScoreRecordTableHandlerTag>,
    TaggedReaderSwitch<GameFramework::IDailyLampScoreLocalCSVHolder, GameFramework::DailyLampScoreLocalTempReader, GameFramework::OnceMoreAwardScoreRecordTableHandlerTag>,
    ReaderSwitch<GameFramework::IPersistentLampCountLocalCSVHolder, GameFramework::PersistentLampCountRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IDailyLampCountLocalCSVHolder, GameFramework::DailyLampCountRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IPersistentLevelClearedRecordLocalCSVHolder, GameFramework::PersistentLevelClearedRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IDailyLevelClearedRecordLocalCSVHolder, GameFramework::DailyLevelClearedRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IInteractiveAchievementRecordLocalTxtHolder, GameFramework::InteractiveAchievementRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IPetLevelAchievementRecordLocalTxtHolder, GameFramework::PetAchievementRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IDailyAchievementRecordLocalTxtHolder, GameFramework::DailyAchievementRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IDailyPetBubbleGameLocalTxtHolder, GameFramework::DailyPetBubbleGameRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IBubbleGameAchievementRecordLocalTxtHolder, GameFramework::BubbleGameAchievementRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IDailyPinBallGameLocalTxtHolder, GameFramework::DailyPinBallGameRecordLocalTempReader>,
    ReaderSwitch<GameFramework::IDailyGainIntimacyRecordLocalTxtHolder, GameFramework::DailyGainIntimacyRecordLocalTempReader>> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};
// Lists the same 18 holders and tags as the file column. The tags matter for the in-memory readers
// too: PersistentLampScoreLocalTempReader and DailyLampScoreLocalTempReader are each requested
// once per tag, which needs a tagged binding for each of the three.
ENGINE_DI_FACTORY_DECL(ReadAchievementDataFromTempHandler)

}  // namespace GameNetwork
