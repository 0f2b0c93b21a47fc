#pragma once
// The conversation tables: the cats' lines by conversation id and level band, the bands' level ranges, the
// bubble games' intimacy per cat and level, and the day's diminishing rates per cat.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}
namespace GameLogic::TutorialSystem {
struct SequenceConversationContent;
}

namespace GameLogic::PetBubbleSystem {

// One line: band 0 is innate (any level), k >= 1 the level band k. The text is as the file has it.
struct Record {
  int interval = 0;
  std::string conversation;
};

struct SingleTypeConversationIdData {
  std::vector<Record> Records;
};

// The lines grouped by conversation id (the list index).
class AllPetConversationTable {
 public:
  void AddNewSingleTypeConversationIdAmount() { Data.emplace_back(); }
  // An id outside the groups raises std::out_of_range.
  void AddRecord(Record record, int conversationId);
  const SingleTypeConversationIdData& GetSingleTypeConversationIdData(int conversationId) const;

  std::vector<SingleTypeConversationIdData> Data;
};
ENGINE_DI_FACTORY_DECL(AllPetConversationTable)

struct IntervalRange {
  int Min = 0;
  int Max = 0;
};

// The level bands by band number (row 0 is never a band a cat is in).
class PetConversationIntervalTable {
 public:
  void Add(IntervalRange range) { records.push_back(range); }
  const IntervalRange& GetIntervalRange(int interval) const;
  int GetIntervalMaximum() const { return static_cast<int>(records.size()) - 1; }

  std::vector<IntervalRange> records;
};
ENGINE_DI_FACTORY_DECL(PetConversationIntervalTable)

class PetConversationIntervalTableHolder {
 public:
  using Inject = Engine::DI::Deps<PetConversationIntervalTable>;
  explicit PetConversationIntervalTableHolder(std::shared_ptr<PetConversationIntervalTable> table)
      : table_(std::move(table)) {}
  int GetIntervalUpperLimit(int interval) const;
  int GetIntervalMaximum() const;

 private:
  std::shared_ptr<PetConversationIntervalTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetConversationIntervalTableHolder)

class IInnateConversationTableHolder {
 public:
  virtual ~IInnateConversationTableHolder() = default;
  // The innate line at the index (an index outside them raises std::out_of_range).
  virtual std::string GetConversation(int conversationId, int conversationIndex) const = 0;
  virtual int GetInnateConversationAmount(int conversationId) const = 0;
};

class InnateConversationTableHolder : public IInnateConversationTableHolder {
 public:
  using Inject = Engine::DI::Deps<AllPetConversationTable>;
  explicit InnateConversationTableHolder(std::shared_ptr<AllPetConversationTable> table)
      : table_(std::move(table)) {}
  std::string GetConversation(int conversationId, int conversationIndex) const override;
  int GetInnateConversationAmount(int conversationId) const override;

 private:
  std::shared_ptr<AllPetConversationTable> table_;
};
ENGINE_DI_FACTORY_DECL(InnateConversationTableHolder)

class ILevelConversationTableHolder {
 public:
  virtual ~ILevelConversationTableHolder() = default;
  // The band's line at the index (outside them: std::out_of_range).
  virtual std::string GetConversation(int conversationId, int currentInterval, int currentIndex) const = 0;
  virtual int GetIntervalConversationAmount(int conversationId, int interval) const = 0;
};

class LevelConversationTableHolder : public ILevelConversationTableHolder {
 public:
  using Inject = Engine::DI::Deps<AllPetConversationTable>;
  explicit LevelConversationTableHolder(std::shared_ptr<AllPetConversationTable> table)
      : table_(std::move(table)) {}
  std::string GetConversation(int conversationId, int currentInterval, int currentIndex) const override;
  int GetIntervalConversationAmount(int conversationId, int interval) const override;

 private:
  std::shared_ptr<AllPetConversationTable> table_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationTableHolder)

struct PetConversationIntimacySetting {
  int PetId = 0;
  // Entry k: the amount at level k + 1.
  std::vector<int> IncreaseIntimacyAmounts;
};

class PetConversationIntimacySettingTable {
 public:
  using Inject = Engine::DI::Deps<TutorialSystem::SequenceConversationContent>;
  explicit PetConversationIntimacySettingTable(
      std::shared_ptr<TutorialSystem::SequenceConversationContent> tutorialContent)
      : tutorialContent_(std::move(tutorialContent)) {}
  void Add(PetConversationIntimacySetting setting) {
    petConversationIntimacySettings_.push_back(std::move(setting));
  }
  // Cat 0 at level 1: the tutorial's amount; else the cat's amount at the level, 0 past its row or without
  // one.
  int GetConversationIntimacy(int petId, int petLevel) const;

 private:
  std::shared_ptr<TutorialSystem::SequenceConversationContent> tutorialContent_;
  std::vector<PetConversationIntimacySetting> petConversationIntimacySettings_;
};
ENGINE_DI_FACTORY_DECL(PetConversationIntimacySettingTable)

struct ConversationDiminishingDefine {
  int PetId = 0;
  // The same thresholds of the day's games for every cat.
  std::vector<int> ConversationTimes{10, 20, 30, 40, 50};
  // Six fractions.
  std::vector<float> IntimacyRate;
};

class ConversationDiminishingTable {
 public:
  void Add(ConversationDiminishingDefine row) { defines_.push_back(std::move(row)); }
  // The first row of the cat; none when no row has it.
  const ConversationDiminishingDefine* Get(int petId) const;

 private:
  std::vector<ConversationDiminishingDefine> defines_;
};
ENGINE_DI_FACTORY_DECL(ConversationDiminishingTable)

// Each loader reads its table from row 1; a cell that is no number or a short row ends the load with its
// error.
class PetConversationIntimacyLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, PetConversationIntimacySettingTable>;
  PetConversationIntimacyLoader(std::shared_ptr<GameFramework::CsvTableLoader> csv,
                                std::shared_ptr<PetConversationIntimacySettingTable> table)
      : csv_(std::move(csv)), table_(std::move(table)) {}
  // Cell 0 the cat, every further cell the amount of levels 1, 2, ...
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csv_;
  std::shared_ptr<PetConversationIntimacySettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetConversationIntimacyLoader)

class ConversationDiminishingLoader {
 public:
  static constexpr int kRates = 6;
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, ConversationDiminishingTable>;
  ConversationDiminishingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csv,
                                std::shared_ptr<ConversationDiminishingTable> table)
      : csv_(std::move(csv)), table_(std::move(table)) {}
  // Cell 0 the cat, cells 1 to 6 percentages.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csv_;
  std::shared_ptr<ConversationDiminishingTable> table_;
};
ENGINE_DI_FACTORY_DECL(ConversationDiminishingLoader)

class PetConversationLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, AllPetConversationTable>;
  PetConversationLoader(std::shared_ptr<GameFramework::CsvTableLoader> csv,
                        std::shared_ptr<AllPetConversationTable> table)
      : csv_(std::move(csv)), table_(std::move(table)) {}
  // Cell 1 the conversation id (the last row's is the highest), cell 2 the band, cell 3 the text.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csv_;
  std::shared_ptr<AllPetConversationTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetConversationLoader)

class PetConversationIntervalLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, PetConversationIntervalTable>;
  PetConversationIntervalLoader(std::shared_ptr<GameFramework::CsvTableLoader> csv,
                                std::shared_ptr<PetConversationIntervalTable> table)
      : csv_(std::move(csv)), table_(std::move(table)) {}
  // Cells 1 and 2: the band's lowest and highest level.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csv_;
  std::shared_ptr<PetConversationIntervalTable> table_;
};
ENGINE_DI_FACTORY_DECL(PetConversationIntervalLoader)

}  // namespace GameLogic::PetBubbleSystem
