#pragma once
// Stand-ins for the per-player records whose features are not built yet, so the registry's list is
// complete: each has the record's holder interface, holder, reader interface, file reader (knowing its
// file) and in-memory reader, with WriteDefaultData only. The owning feature replaces its record here by
// the real classes (same names) and deletes the line.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/application_folders.h"

namespace GameFramework {

// Each class's factory: declared here, defined in record_stand_ins.cpp (which sets the _DEFINE switch
// and includes this header first).
#ifdef CATGAME_RECORD_STAND_IN_FACTORY_DEFINE
#define CATGAME_RECORD_STAND_IN_FACTORY_(T) ENGINE_DI_FACTORY(T)
#else
#define CATGAME_RECORD_STAND_IN_FACTORY_(T) ENGINE_DI_FACTORY_DECL(T)
#endif

// The part of a reader every stand-in has.
class IStandInRecordReader {
 public:
  virtual ~IStandInRecordReader() = default;
  virtual void WriteDefaultData() = 0;
  // The record's file, "" for the in-memory reader and for files named later by their owner.
  virtual std::string FilePath() const = 0;
};

#define CATGAME_STAND_IN_RECORD_READERS(ReaderInterface, FileReader, TempReader, RelativePath)      \
  class ReaderInterface : public IStandInRecordReader {};                                               \
  class FileReader : public ReaderInterface {                                                           \
   public:                                                                                              \
    using Inject = Engine::DI::Deps<ApplicationFolders>;                                                \
    explicit FileReader(std::shared_ptr<const ApplicationFolders> folders)                              \
        : filePath_(std::string(RelativePath).empty() ? "" : folders->persistentDataPath + RelativePath) {} \
    void WriteDefaultData() override {}                                                                 \
    std::string FilePath() const override { return filePath_; }                                         \
                                                                                                        \
   private:                                                                                             \
    std::string filePath_;                                                                              \
  };                                                                                                    \
  CATGAME_RECORD_STAND_IN_FACTORY_(FileReader)                                                          \
  class TempReader : public ReaderInterface {                                                           \
   public:                                                                                              \
    void WriteDefaultData() override {}                                                                 \
    std::string FilePath() const override { return ""; }                                                \
  };                                                                                                    \
  CATGAME_RECORD_STAND_IN_FACTORY_(TempReader)

#define CATGAME_STAND_IN_RECORD(Holder, ReaderInterface, FileReader, TempReader, RelativePath)         \
  CATGAME_STAND_IN_RECORD_READERS(ReaderInterface, FileReader, TempReader, RelativePath)                \
  class I##Holder {                                                                                     \
   public:                                                                                              \
    virtual ~I##Holder() = default;                                                                     \
    virtual void SetReader(std::shared_ptr<ReaderInterface> reader) = 0;                                \
    virtual void WriteDefaultData() = 0;                                                                \
  };                                                                                                    \
  class Holder : public I##Holder {                                                                     \
   public:                                                                                              \
    using Inject = Engine::DI::Deps<ReaderInterface>;                                                   \
    explicit Holder(std::shared_ptr<ReaderInterface> reader) : reader_(std::move(reader)) {}            \
    void SetReader(std::shared_ptr<ReaderInterface> reader) override { reader_ = std::move(reader); }   \
    void WriteDefaultData() override { reader_->WriteDefaultData(); }                                   \
    const std::shared_ptr<ReaderInterface>& Reader() const { return reader_; }                          \
                                                                                                        \
   private:                                                                                             \
    std::shared_ptr<ReaderInterface> reader_;                                                           \
  };                                                                                                    \
  CATGAME_RECORD_STAND_IN_FACTORY_(Holder)

// A record whose holder is a class without an interface (bound to itself).
#define CATGAME_STAND_IN_RECORD_CLASS_HOLDER(Holder, ReaderInterface, FileReader, TempReader, RelativePath) \
  CATGAME_STAND_IN_RECORD_READERS(ReaderInterface, FileReader, TempReader, RelativePath)                 \
  class Holder {                                                                                         \
   public:                                                                                               \
    using Inject = Engine::DI::Deps<ReaderInterface>;                                                    \
    explicit Holder(std::shared_ptr<ReaderInterface> reader) : reader_(std::move(reader)) {}             \
    void SetReader(std::shared_ptr<ReaderInterface> reader) { reader_ = std::move(reader); }             \
    void WriteDefaultData() { reader_->WriteDefaultData(); }                                             \
    const std::shared_ptr<ReaderInterface>& Reader() const { return reader_; }                           \
                                                                                                         \
   private:                                                                                              \
    std::shared_ptr<ReaderInterface> reader_;                                                            \
  };                                                                                                     \
  CATGAME_RECORD_STAND_IN_FACTORY_(Holder)

// Marker tags of the three lamp-score tables (each tag gets its own holder and readers).
struct NormalAwardScoreDataTableHandlerTag {};
struct AdditionalAwardScoreRecordTableHandlerTag {};
struct OnceMoreAwardScoreRecordTableHandlerTag {};

CATGAME_STAND_IN_RECORD(AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader,
                        "/AccountData/GainAnnouncementAward.txt")
CATGAME_STAND_IN_RECORD(RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTempReader,
                        "/AccountData/PurchasedCreditItemHistory.txt")
CATGAME_STAND_IN_RECORD(PetAwardCreditStatusLocalTxtHolder, IPetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTempReader,
                        "/AccountData/PetsAwardCreditStatus.txt")
CATGAME_STAND_IN_RECORD(AdsDailyAmountLocalTxtHolder, IAdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTempReader,
                        "/AccountData/AdsDailyAmount.txt")
CATGAME_STAND_IN_RECORD(NewFacilityHintLocalTxtHolder, INewFacilityHintLocalTxtReader, NewFacilityHintLocalTxtReader, NewFacilityHintLocalTempReader,
                        "/AccountData/NewFacilityHintStatus.txt")
CATGAME_STAND_IN_RECORD(NewApparelHintLocalTxtHolder, INewApparelHintLocalTxtReader, NewApparelHintLocalTxtReader, NewApparelHintLocalTempReader,
                        "/AccountData/NewApparelHintStatus.txt")
CATGAME_STAND_IN_RECORD(NewFacilityAreaHintLocalTxtHolder, INewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTempReader,
                        "/AccountData/NewFacilityAreaHintStatus.txt")
CATGAME_STAND_IN_RECORD(PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTempReader,
                        "/AccountData/PlayerSelectedInteractiveItem.txt")
// The feed-room counter's holder is the definition loader's stand-in (it also has SetUp and Load).
CATGAME_STAND_IN_RECORD_READERS(IFeedRoomWatchAdRemainCountsLocalTxtReader, FeedRoomWatchAdRemainCountsLocalTxtReader,
                                FeedRoomWatchAdRemainCountsLocalTempReader,
                                "/AccountData/FeedRoomWatchAdRemainCounts.txt")
CATGAME_STAND_IN_RECORD(AdsUIButtonRestTimeLocalTxtHolder, IAdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTempReader,
                        "/AccountData/AdsButtonRestTime.txt")
CATGAME_STAND_IN_RECORD(NewDateLocalTxtHolder, INewDateLocalTxtReader, NewDateLocalTxtReader, NewDateLocalTempReader,
                        "/AccountData/UpdateNewDate.txt")
CATGAME_STAND_IN_RECORD(NewHourLocalTxtHolder, INewHourLocalTxtReader, NewHourLocalTxtReader, NewHourLocalTempReader,
                        "/AccountData/UpdateNewHour.txt")
CATGAME_STAND_IN_RECORD(DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalTempReader,
                        "/AccountData/Achievement/DailyConsumedTreasure.csv")
CATGAME_STAND_IN_RECORD(PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader,
                        "")
CATGAME_STAND_IN_RECORD(DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader,
                        "")
CATGAME_STAND_IN_RECORD(PersistentLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalTempReader,
                        "/AccountData/Achievement/PersistentLampCountsRecordTable.csv")
CATGAME_STAND_IN_RECORD(DailyLampCountLocalCSVHolder, IDailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalTempReader,
                        "/AccountData/Achievement/DailyLampCountsRecordTable.csv")
CATGAME_STAND_IN_RECORD(PersistentLevelClearedRecordLocalCSVHolder, IPersistentLevelClearedRecordLocalCSVReader, PersistentLevelClearedRecordLocalCSVReader, PersistentLevelClearedRecordLocalTempReader,
                        "/AccountData/Achievement/LevelCleared/LevelClearedCounts.csv")
CATGAME_STAND_IN_RECORD(DailyLevelClearedRecordLocalCSVHolder, IDailyLevelClearedRecordLocalCSVReader, DailyLevelClearedRecordLocalCSVReader, DailyLevelClearedRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv")
CATGAME_STAND_IN_RECORD(InteractiveAchievementRecordLocalTxtHolder, IInteractiveAchievementRecordLocalTxtReader, InteractiveAchievementRecordLocalTxtReader, InteractiveAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/InteractiveRecord/InteractiveAchievementRecord.txt")
CATGAME_STAND_IN_RECORD(PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/PetAchievementRecord/PetAchievementRecord.txt")
CATGAME_STAND_IN_RECORD(DailyAchievementRecordLocalTxtHolder, IDailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/DailyUISettingRecord/DailyUISettingRecord.txt")
CATGAME_STAND_IN_RECORD(BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/BubbleGameRecord/BubbleGameAchievementRecord.txt")
CATGAME_STAND_IN_RECORD(InnateConversationProgressLocalTxtHolder, IInnateConversationProgressLocalTxtReader, InnateConversationProgressLocalTxtReader, InnateConversationProgressTempReader,
                        "/AccountData/PetConversation/InnateConversationProgress.txt")
CATGAME_STAND_IN_RECORD(LevelConversationProgressLocalTxtHolder, ILevelConversationProgressLocalTxtReader, LevelConversationProgressLocalTxtReader, LevelConversationProgressTempReader,
                        "/AccountData/PetConversation/LevelConversationProgress.txt")
CATGAME_STAND_IN_RECORD(DailyPetBubbleGameLocalTxtHolder, IDailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyPetBubbleGame.txt")
CATGAME_STAND_IN_RECORD(DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyGainIntimacy.txt")
CATGAME_STAND_IN_RECORD(DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt")
CATGAME_STAND_IN_RECORD(PurchaseProductLimitHolder, IPurchaseProductLimitLocalTxtReader, PurchaseProductLimitLocalTxtReader, PurchaseProductLimitTempReader,
                        "/AccountData/PurchaseProductLimitRecorder.txt")
CATGAME_STAND_IN_RECORD_CLASS_HOLDER(DiminishingIntimacyHolder, IDiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTempReader,
                        "/AccountData/InteractConversationAmount.txt")
CATGAME_STAND_IN_RECORD_CLASS_HOLDER(DailyScreenShotAwardLocalTxtHolder, IDailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTempReader,
                        "/AccountData/DailyScreenShotAward.txt")
CATGAME_STAND_IN_RECORD_CLASS_HOLDER(DailyAdMobLocalTxtHolder, IDailyAdMobLocalTxtReader, DailyAdMobLocalTxtReader, DailyAdMobLocalTempReader,
                        "/AccountData/DailyWatchAdMobAmount.txt")

#undef CATGAME_STAND_IN_RECORD
#undef CATGAME_STAND_IN_RECORD_READERS
#undef CATGAME_STAND_IN_RECORD_CLASS_HOLDER
#undef CATGAME_RECORD_STAND_IN_FACTORY_

}  // namespace GameFramework
