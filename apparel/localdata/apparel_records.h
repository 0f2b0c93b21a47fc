#pragma once
// The new-apparel marks kept per player (per cat and slot, the apparel gained and not yet worn), in their
// file or in memory, and whether today's photo-share award was taken.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/records/record_json.h"
#include "network/records/pet_records.h"

namespace GameFramework {
struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::ApparelSystem {

struct NewApparelTypeData {
  int apparelType = 0;
  std::vector<int> isNotUse;  // in the order they were marked
  friend bool operator==(const NewApparelTypeData&, const NewApparelTypeData&) = default;
};
CATGAME_RECORD(NewApparelTypeData)

// Entry i of newApparelStatus is slot i.
struct NewApparelHintStatus {
  int petId = 0;
  std::vector<NewApparelTypeData> newApparelStatus;
  friend bool operator==(const NewApparelHintStatus&, const NewApparelHintStatus&) = default;
};
CATGAME_RECORD(NewApparelHintStatus)

class INewApparelHintLocalTxtReader {
 public:
  virtual ~INewApparelHintLocalTxtReader() = default;
  virtual void WriteNewApparelHintStatus(const std::vector<NewApparelHintStatus>& statuses) = 0;
  // Cat 0 with six empty lists, unless the record exists.
  virtual void WriteDefaultData() = 0;
  // The marks; when their cats differ from the server's cats, every cat gets empty lists (all marks go).
  virtual std::vector<NewApparelHintStatus> GetNewApparelHintStatus(
      const std::vector<GameNetwork::PetState>& pets) = 0;
  // Six empty lists, slots 0 to 5.
  static std::vector<NewApparelTypeData> EmptyApparelTypeData();
  // An empty record for every cat, in the list's order.
  static std::vector<NewApparelHintStatus> EmptyStatuses(const std::vector<GameNetwork::PetState>& pets);
  // Whether the records hold exactly the listed cats.
  static bool MatchesPets(const std::vector<NewApparelHintStatus>& statuses,
                          const std::vector<GameNetwork::PetState>& pets);
};

class NewApparelHintLocalTxtReader : public INewApparelHintLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  NewApparelHintLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                               std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                               std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteNewApparelHintStatus(const std::vector<NewApparelHintStatus>& statuses) override;
  void WriteDefaultData() override;
  // An unreadable or missing file is logged and repaired; a mismatch is repaired without a log.
  std::vector<NewApparelHintStatus> GetNewApparelHintStatus(
      const std::vector<GameNetwork::PetState>& pets) override;

 private:
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(NewApparelHintLocalTxtReader)

class NewApparelHintLocalTempReader : public INewApparelHintLocalTxtReader {
 public:
  void WriteNewApparelHintStatus(const std::vector<NewApparelHintStatus>& statuses) override {
    tempData_ = statuses;
    hasData_ = true;
  }
  void WriteDefaultData() override;
  std::vector<NewApparelHintStatus> GetNewApparelHintStatus(
      const std::vector<GameNetwork::PetState>& pets) override;

 private:
  std::vector<NewApparelHintStatus> tempData_;
  bool hasData_ = false;
};
ENGINE_DI_FACTORY_DECL(NewApparelHintLocalTempReader)

class INewApparelHintLocalTxtHolder {
 public:
  virtual ~INewApparelHintLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<INewApparelHintLocalTxtReader> reader) = 0;
  virtual void WriteNewApparelHintStatus(const std::vector<NewApparelHintStatus>& statuses) = 0;
  virtual void WriteDefaultData() = 0;
  virtual std::vector<NewApparelHintStatus> GetNewApparelHintStatus(
      const std::vector<GameNetwork::PetState>& pets) = 0;
  std::vector<NewApparelTypeData> EmptyApparelTypeData() const {
    return INewApparelHintLocalTxtReader::EmptyApparelTypeData();
  }
};

class NewApparelHintLocalTxtHolder : public INewApparelHintLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<INewApparelHintLocalTxtReader>;
  explicit NewApparelHintLocalTxtHolder(std::shared_ptr<INewApparelHintLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<INewApparelHintLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteNewApparelHintStatus(const std::vector<NewApparelHintStatus>& statuses) override {
    reader_->WriteNewApparelHintStatus(statuses);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  std::vector<NewApparelHintStatus> GetNewApparelHintStatus(
      const std::vector<GameNetwork::PetState>& pets) override {
    return reader_->GetNewApparelHintStatus(pets);
  }
  const std::shared_ptr<INewApparelHintLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<INewApparelHintLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(NewApparelHintLocalTxtHolder)

// Whether the photo-share award was taken today.
class IDailyScreenShotAwardLocalTxtReader {
 public:
  virtual ~IDailyScreenShotAwardLocalTxtReader() = default;
  // "False" unless the record exists.
  virtual void WriteDefaultData() = 0;
  // "False": a new day opens the award again.
  virtual void WriteNewDateData() = 0;
  virtual void RecordPlayerReceiveAward() = 0;
  virtual bool IsPlayerReceivedAwardToday() = 0;
};

// "/AccountData/DailyScreenShotAward.txt": one line, "True" or "False" (read in any letter case, trimmed).
class DailyScreenShotAwardLocalTxtReader : public IDailyScreenShotAwardLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  GameFramework::ApplicationFolders>;
  DailyScreenShotAwardLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                     std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                     std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteNewDateData() override;
  void RecordPlayerReceiveAward() override;
  // A line that is no boolean is logged, rewritten "False" and reads false.
  bool IsPlayerReceivedAwardToday() override;

 private:
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(DailyScreenShotAwardLocalTxtReader)

class DailyScreenShotAwardLocalTempReader : public IDailyScreenShotAwardLocalTxtReader {
 public:
  void WriteDefaultData() override { isReceived_ = false; }
  void WriteNewDateData() override { isReceived_ = false; }
  void RecordPlayerReceiveAward() override { isReceived_ = true; }
  bool IsPlayerReceivedAwardToday() override { return isReceived_; }

 private:
  bool isReceived_ = false;
};
ENGINE_DI_FACTORY_DECL(DailyScreenShotAwardLocalTempReader)

class DailyScreenShotAwardLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyScreenShotAwardLocalTxtReader>;
  explicit DailyScreenShotAwardLocalTxtHolder(std::shared_ptr<IDailyScreenShotAwardLocalTxtReader> reader)
      : dailyScreenShotAwardLocalTxtReader_(std::move(reader)) {}
  virtual ~DailyScreenShotAwardLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyScreenShotAwardLocalTxtReader> reader) {
    dailyScreenShotAwardLocalTxtReader_ = std::move(reader);
  }
  virtual void WriteDefaultData() { dailyScreenShotAwardLocalTxtReader_->WriteDefaultData(); }
  virtual void WriteNewDateData() { dailyScreenShotAwardLocalTxtReader_->WriteNewDateData(); }
  virtual void RecordPlayerReceiveAward() { dailyScreenShotAwardLocalTxtReader_->RecordPlayerReceiveAward(); }
  virtual bool IsPlayerReceivedAwardToday() {
    return dailyScreenShotAwardLocalTxtReader_->IsPlayerReceivedAwardToday();
  }
  const std::shared_ptr<IDailyScreenShotAwardLocalTxtReader>& Reader() const {
    return dailyScreenShotAwardLocalTxtReader_;
  }

 private:
  std::shared_ptr<IDailyScreenShotAwardLocalTxtReader> dailyScreenShotAwardLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(DailyScreenShotAwardLocalTxtHolder)

}  // namespace GameLogic::ApparelSystem
