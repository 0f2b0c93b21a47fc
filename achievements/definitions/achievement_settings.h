#pragma once
// The achievement definitions: one step of one quest per row of the eight kinds' tables, the loaders that
// read them and answer the step lookups, the tab slots of the achievement window and the apparel award
// code's parser.
#include <memory>
#include <string>
#include <vector>

#include "achievements/definitions/achievement_types.h"
#include "achievements/localdata/daily_play_records.h"
#include "engine/container/deps.h"
#include "slotgame/lamps/lamp_enum.h"

namespace GameFramework {
class CsvTableLoader;
class RowDataSet;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

class DailyAchievementSettingTableHolder;
class RecordLampEnumParser;

// One step of one quest.
struct AchievementSetting {
  virtual ~AchievementSetting() = default;
  int awardCounts = 0;
  std::string awardType;
  int progress = 0;
  int questId = 0;
  AchievementType questType = AchievementType::LampCount;
  int targetAmount = 0;
  int id = 0;
  std::string description;
  // Nothing sets it: the daily rows read it, so daily quests never advance a step.
  bool canProgress_ = false;
  bool isPersistent_ = true;
};

struct LampCountAchievement : AchievementSetting {
  std::vector<LittlePirrinGame::LampEnum> targetLamps;
};
struct IntimacyScoreAchievement : AchievementSetting {};
struct ConsumedTreasureAchievement : AchievementSetting {
  // "D" counts diamonds, anything else coins.
  std::string purchaseType;
};
struct PetInteractiveAchievement : AchievementSetting {
  std::vector<int> pets;
};
struct PetLevelAchievement : AchievementSetting {
  int catId = 0;
};
struct PetBubbleGameAchievement : AchievementSetting {
  PetBubbleGameType gameType = PetBubbleGameType::TalkingGame;
};
struct PetRoomLevelAchievement : AchievementSetting {};
struct PinBallGameAchievement : AchievementSetting {
  PinBallGameRecordType RecordType = PinBallGameRecordType::Ball;
};

// The steps of one kind, in file order; a second Load appends its rows again.
class AchievementLoader {
 public:
  virtual ~AchievementLoader() = default;
  virtual AchievementType GetAchievementType() const = 0;
  // The first row of the quest and step; null when there is none.
  std::shared_ptr<const AchievementSetting> Get(int questId, int progress) const;
  // progress < the quest's row count - 1; "cant find achievement settings in id: <id>" for a quest without
  // rows.
  bool CanProgress(int askQuestId, int progress) const;
  // progress equals the step of the quest's last row in file order (the same failure).
  bool IsReachLastProgress(int questId, int progress) const;
  const std::vector<std::shared_ptr<AchievementSetting>>& GetAchievements() const { return achievements_; }

 protected:
  explicit AchievementLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  // Every data row of the file (header skipped) through the kind's row parser.
  template <class Setting, class Parse>
  void Load_(const std::string& filePath, Parse parse);

  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::vector<std::shared_ptr<AchievementSetting>> achievements_;

 private:
  std::vector<const AchievementSetting*> RowsOf_(int questId) const;
};

#define CATGAME_ACHIEVEMENT_LOADER_(Name, Kind)                                           \
  class Name : public AchievementLoader {                                                 \
   public:                                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;                       \
    explicit Name(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)          \
        : AchievementLoader(std::move(csvTableLoader)) {}                                 \
    AchievementType GetAchievementType() const override { return AchievementType::Kind; } \
    void Load(const std::string& filePath);                                               \
  };                                                                                      \
  ENGINE_DI_FACTORY_DECL(Name)

CATGAME_ACHIEVEMENT_LOADER_(IntimacyScoreAchievementLoader, IntimacyScore)
CATGAME_ACHIEVEMENT_LOADER_(ConsumedTreasureAchievementLoader, ConsumedTreasure)
CATGAME_ACHIEVEMENT_LOADER_(PetInteractiveAchievementLoader, PetInteractive)
CATGAME_ACHIEVEMENT_LOADER_(PetLevelAchievementLoader, PetLevel)
CATGAME_ACHIEVEMENT_LOADER_(PetBubbleGameAchievementLoader, PetBubbleGame)
CATGAME_ACHIEVEMENT_LOADER_(PetRoomLevelAchievementLoader, PetRoomLevel)
CATGAME_ACHIEVEMENT_LOADER_(PinBallGameAchievementLoader, PinBallGame)
#undef CATGAME_ACHIEVEMENT_LOADER_

class LampCountAchievementLoader : public AchievementLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, RecordLampEnumParser>;
  LampCountAchievementLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                             std::shared_ptr<RecordLampEnumParser> recordLampEnumParser)
      : AchievementLoader(std::move(csvTableLoader)),
        recordLampEnumParser_(std::move(recordLampEnumParser)) {}
  AchievementType GetAchievementType() const override { return AchievementType::LampCount; }
  void Load(const std::string& filePath);

 private:
  std::shared_ptr<RecordLampEnumParser> recordLampEnumParser_;
};
ENGINE_DI_FACTORY_DECL(LampCountAchievementLoader)

// The intimacy target of its table: a decimal number read as a float, truncated; at or above 2^31 it is
// 2147483647 with an Error line.
int ParseIntimacyTarget(const std::string& cell);

// The step lookups by kind, over the eight loaders.
class AchievementSettingGetter {
 public:
  using Inject = Engine::DI::Deps<LampCountAchievementLoader, PetInteractiveAchievementLoader,
                                  ConsumedTreasureAchievementLoader, PetLevelAchievementLoader,
                                  IntimacyScoreAchievementLoader, PetBubbleGameAchievementLoader,
                                  PetRoomLevelAchievementLoader, PinBallGameAchievementLoader>;
  AchievementSettingGetter(std::shared_ptr<LampCountAchievementLoader> lampCount,
                           std::shared_ptr<PetInteractiveAchievementLoader> petInteractive,
                           std::shared_ptr<ConsumedTreasureAchievementLoader> consumedTreasure,
                           std::shared_ptr<PetLevelAchievementLoader> petLevel,
                           std::shared_ptr<IntimacyScoreAchievementLoader> intimacyScore,
                           std::shared_ptr<PetBubbleGameAchievementLoader> petBubbleGame,
                           std::shared_ptr<PetRoomLevelAchievementLoader> petRoomLevel,
                           std::shared_ptr<PinBallGameAchievementLoader> pinBallGame);
  // Never null: "cant find achievement type: <kind>,quest_id: <id>, progress<step>" when the step is missing,
  // "cant find loader" for a kind without a loader.
  std::shared_ptr<const AchievementSetting> GetAchieveSetting(AchievementType questType, int questId,
                                                              int progress) const;
  bool CanProgress(AchievementType questType, int questId, int progress) const;
  bool IsReachLastProgress(AchievementType questType, int questId, int progress) const;

 private:
  const AchievementLoader& LoaderOf_(AchievementType questType) const;

  std::vector<std::shared_ptr<AchievementLoader>> loaders_;
};
ENGINE_DI_FACTORY_DECL(AchievementSettingGetter)

// One quest slot of the FeedPet (tag 1), PetLevel (2) or BubbleGame (3) tab.
struct InteractiveAndPetLevelAchievementSetting {
  int id = 0;
  int tag_id = 0;
  AchievementType quest_type = AchievementType::LampCount;
  int quest_id = 0;
};

class InteractiveAndPetAchievementSettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit InteractiveAndPetAchievementSettingLoader(
      std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  void Load(const std::string& filePath);
  // The slots of tag 1, 2 and 3, in file order; rows of another tag are on no tab.
  std::vector<InteractiveAndPetLevelAchievementSetting> GetInteractiveSettings() const { return OfTag_(1); }
  std::vector<InteractiveAndPetLevelAchievementSetting> GetPetSettings() const { return OfTag_(2); }
  std::vector<InteractiveAndPetLevelAchievementSetting> GetBubbleGameSettings() const { return OfTag_(3); }

 private:
  std::vector<InteractiveAndPetLevelAchievementSetting> OfTag_(int tag) const;

  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::vector<InteractiveAndPetLevelAchievementSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(InteractiveAndPetAchievementSettingLoader)

// Fills the daily slots: rows of one repeat id form one slot, in the order the ids first appear.
class DailyAchievementSettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, DailyAchievementSettingTableHolder>;
  DailyAchievementSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                                std::shared_ptr<DailyAchievementSettingTableHolder> holder)
      : csvTableLoader_(std::move(csvTableLoader)), dailyAchievementSettingTableHolder_(std::move(holder)) {}
  void Load(const std::string& filePath);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementSettingLoader)

// An apparel award code "A<apparel id>_<cat id>".
class ApparelAchievementAwardSettingParser {
 public:
  // [apparel id, cat id], each 0 when it is no number.
  std::vector<int> ParseSetting(const std::string& setting) const;
};
ENGINE_DI_FACTORY_DECL(ApparelAchievementAwardSettingParser)

}  // namespace GameLogic::AchievementSystem
