#pragma once
// Stand-ins for the table loaders of features not built yet. Each keeps the feature's class name,
// records its call and path, and reads its table the way the real loader will (so the shared table,
// missing files and broken files behave as in the game). Replace a class here by the feature's real
// loader when its subsystem lands, and drop it from this file.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/application_folders.h"
#include "framework/localdata/record_stand_ins.h"

namespace GameFramework {

class CsvTableLoader;

// What the stand-ins were asked to do, in call order.
class StandInLoadRecorder {
 public:
  struct Call {
    std::string name;  // "Class::Operation"
    std::string path;  // "" for calls without a file
    int rows = 0;      // rows the table read held
  };
  void Record(Call call) { calls_.push_back(std::move(call)); }
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};
ENGINE_DI_FACTORY_DECL(StandInLoadRecorder)

// One table read row-wise from start row 1, or column-wise (start row 1, start column 1).
class StandInTableLoader {
 public:
  using Inject = Engine::DI::Deps<CsvTableLoader, StandInLoadRecorder>;
  StandInTableLoader(std::shared_ptr<CsvTableLoader> csvTableLoader, std::shared_ptr<StandInLoadRecorder> recorder);

 protected:
  void Read_(const char* name, const std::string& path, bool transpose = false);
  void RecordCall_(const char* name) { recorder_->Record({name, "", 0}); }

 private:
  std::shared_ptr<CsvTableLoader> csvTableLoader_;
  std::shared_ptr<StandInLoadRecorder> recorder_;
};

// Each class's factory: declared here, defined in stand_in_loaders.cpp (which sets the _DEFINE switch and
// includes this header first).
#ifdef CATGAME_STAND_IN_LOADER_FACTORY_DEFINE
#define CATGAME_STAND_IN_LOADER_FACTORY_(T) ENGINE_DI_FACTORY(T)
#else
#define CATGAME_STAND_IN_LOADER_FACTORY_(T) ENGINE_DI_FACTORY_DECL(T)
#endif

#define CATGAME_STAND_IN_LOADER(Name)                                  \
  class Name : public StandInTableLoader {                             \
   public:                                                             \
    using StandInTableLoader::StandInTableLoader;                      \
    void Load(const std::string& path) { Read_(#Name "::Load", path); } \
  };                                                                   \
  CATGAME_STAND_IN_LOADER_FACTORY_(Name)
#define CATGAME_STAND_IN_TRANSPOSE_LOADER(Name)                              \
  class Name : public StandInTableLoader {                                   \
   public:                                                                   \
    using StandInTableLoader::StandInTableLoader;                            \
    void Load(const std::string& path) { Read_(#Name "::Load", path, true); } \
  };                                                                         \
  CATGAME_STAND_IN_LOADER_FACTORY_(Name)

CATGAME_STAND_IN_LOADER(PetInfoTableLoader)
CATGAME_STAND_IN_LOADER(PetLevelUpgradeSettingLoader)
CATGAME_STAND_IN_LOADER(EmotionDefinitionLoader)
CATGAME_STAND_IN_LOADER(PetAwardCreditLoader)
CATGAME_STAND_IN_LOADER(PetConversationIntimacyLoader)
CATGAME_STAND_IN_LOADER(ConversationDiminishingLoader)
CATGAME_STAND_IN_LOADER(UnlockPetSlotLoader)
CATGAME_STAND_IN_LOADER(PetRoomLevelLoader)
CATGAME_STAND_IN_LOADER(PetRoomSettingLoader)
CATGAME_STAND_IN_LOADER(PetConversationLoader)
CATGAME_STAND_IN_LOADER(PetConversationIntervalLoader)
CATGAME_STAND_IN_LOADER(MileStoneSettingLoader)
CATGAME_STAND_IN_LOADER(StoreDefinitionLoader)
CATGAME_STAND_IN_LOADER(TreasureBoxDefinitionLoader)
CATGAME_STAND_IN_LOADER(TreasureBoxLevelLoader)
CATGAME_STAND_IN_LOADER(ApparelDefinitionLoader)
CATGAME_STAND_IN_LOADER(ApparelRoomSettingLoader)
CATGAME_STAND_IN_LOADER(OutfitDefinitionLoader)
CATGAME_STAND_IN_LOADER(GoldSettingLoader)
CATGAME_STAND_IN_LOADER(FruitSettingLoader)
CATGAME_STAND_IN_LOADER(BarProbabilityLoader)
CATGAME_STAND_IN_LOADER(AdditionalProbabilityLoader)
CATGAME_STAND_IN_LOADER(NormalProbabilityLoader)
CATGAME_STAND_IN_LOADER(TrainSettingLoader)
CATGAME_STAND_IN_TRANSPOSE_LOADER(ApparelBoxProbabilityLoader)
CATGAME_STAND_IN_TRANSPOSE_LOADER(StoreBoxProbabilityLoader)
CATGAME_STAND_IN_LOADER(StackCoinSpriteSettingLoader)
CATGAME_STAND_IN_LOADER(StackDiamondSpriteSettingLoader)
CATGAME_STAND_IN_LOADER(PetUpgradeLevelAwardLoader)
CATGAME_STAND_IN_LOADER(StoreIAPProductLoader)
CATGAME_STAND_IN_LOADER(GainBackgroundObjectLoader)
CATGAME_STAND_IN_LOADER(AdsPrizeWheelLoader)

#undef CATGAME_STAND_IN_LOADER
#undef CATGAME_STAND_IN_TRANSPOSE_LOADER
#undef CATGAME_STAND_IN_LOADER_FACTORY_

class FacilitySettingLoader : public StandInTableLoader {
 public:
  using StandInTableLoader::StandInTableLoader;
  // The real one sets the facility table's area amount to 5.
  void SetEmptyFacility() { RecordCall_("FacilitySettingLoader::SetEmptyFacility"); }
  void Load(const std::string& path) { Read_("FacilitySettingLoader::Load", path); }
};
ENGINE_DI_FACTORY_DECL(FacilitySettingLoader)

// Loaders that build their own paths under the asset folder.
class StandInFolderLoader : public StandInTableLoader {
 public:
  using Inject = Engine::DI::Deps<CsvTableLoader, StandInLoadRecorder, ApplicationFolders>;
  StandInFolderLoader(std::shared_ptr<CsvTableLoader> csvTableLoader, std::shared_ptr<StandInLoadRecorder> recorder,
                      std::shared_ptr<const ApplicationFolders> folders);

 protected:
  void ReadAsset_(const char* name, const std::string& relative) { Read_(name, folders_->assetPath + relative); }

 private:
  std::shared_ptr<const ApplicationFolders> folders_;
};

class ItemSettingLoader : public StandInFolderLoader {
 public:
  using StandInFolderLoader::StandInFolderLoader;
  // The five item tables.
  void Load();
};
ENGINE_DI_FACTORY_DECL(ItemSettingLoader)

class AchievementCsvLoader : public StandInFolderLoader {
 public:
  using StandInFolderLoader::StandInFolderLoader;
  // Ten tables, then the per-player achievement records are prepared.
  void Load();
};
ENGINE_DI_FACTORY_DECL(AchievementCsvLoader)

// The feed-room ad counter record (a per-player file, not a table).
class IFeedRoomWatchAdRemainCountsLocalTxtHolder {
 public:
  virtual ~IFeedRoomWatchAdRemainCountsLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void SetUp() = 0;
  virtual void Load() = 0;
};

class FeedRoomWatchAdRemainCountsLocalTxtHolder : public IFeedRoomWatchAdRemainCountsLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IFeedRoomWatchAdRemainCountsLocalTxtReader, StandInLoadRecorder>;
  FeedRoomWatchAdRemainCountsLocalTxtHolder(std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader,
                                            std::shared_ptr<StandInLoadRecorder> recorder);
  void SetReader(std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void SetUp() override;
  void Load() override;
  const std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader_;
  std::shared_ptr<StandInLoadRecorder> recorder_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomWatchAdRemainCountsLocalTxtHolder)

}  // namespace GameFramework
