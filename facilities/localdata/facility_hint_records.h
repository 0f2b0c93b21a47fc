#pragma once
// The new-facility ids and the new-area marks kept per player, each in its file or in memory.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/records/record_json.h"

namespace GameFramework {
struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::FacilitySystem {

// ---- New facilities: the ids obtained and not yet placed, oldest first.

class INewFacilityHintLocalTxtReader {
 public:
  virtual ~INewFacilityHintLocalTxtReader() = default;
  // The empty list unless the record exists.
  virtual void WriteDefaultData() = 0;
  // Replaces the list.
  virtual void WriteNewFacilityIds(const std::vector<int>& ids) = 0;
  virtual std::vector<int> GetNewFacilityIds() = 0;
};

class NewFacilityHintLocalTxtReader : public INewFacilityHintLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  NewFacilityHintLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteNewFacilityIds(const std::vector<int>& ids) override;
  // A missing or unreadable file is logged and reads as empty; only a missing one is written anew (a
  // broken one stays until the next write).
  std::vector<int> GetNewFacilityIds() override;

 private:
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityHintLocalTxtReader)

class NewFacilityHintLocalTempReader : public INewFacilityHintLocalTxtReader {
 public:
  void WriteDefaultData() override {}
  void WriteNewFacilityIds(const std::vector<int>& ids) override { newFacilityHintIds_ = ids; }
  std::vector<int> GetNewFacilityIds() override { return newFacilityHintIds_; }

 private:
  std::vector<int> newFacilityHintIds_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityHintLocalTempReader)

class INewFacilityHintLocalTxtHolder {
 public:
  virtual ~INewFacilityHintLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<INewFacilityHintLocalTxtReader> reader) = 0;
  virtual std::vector<int> GetNewFacilityIds() = 0;
  virtual void WriteDefaultData() = 0;
  // Appends the id unless it is listed (then nothing is written).
  virtual void WriteNewFacility(int facilityId) = 0;
  // Drops the id when it is listed (else nothing is written).
  virtual void RemoveNewFacility(int facilityId) = 0;
  virtual bool IsNewFacilityHintDataEmpty() = 0;
};

class NewFacilityHintLocalTxtHolder : public INewFacilityHintLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<INewFacilityHintLocalTxtReader>;
  explicit NewFacilityHintLocalTxtHolder(std::shared_ptr<INewFacilityHintLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<INewFacilityHintLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  std::vector<int> GetNewFacilityIds() override { return reader_->GetNewFacilityIds(); }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteNewFacility(int facilityId) override;
  void RemoveNewFacility(int facilityId) override;
  bool IsNewFacilityHintDataEmpty() override { return reader_->GetNewFacilityIds().empty(); }
  const std::shared_ptr<INewFacilityHintLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<INewFacilityHintLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityHintLocalTxtHolder)

// ---- New areas: a mark per area and slot, set when the area is unlocked, cleared by its first facility.

struct NewFacilityAreaHintStatus {
  int area = 0;
  int slot = 0;
  bool isNew = false;
  friend bool operator==(const NewFacilityAreaHintStatus&, const NewFacilityAreaHintStatus&) = default;
};
CATGAME_RECORD(NewFacilityAreaHintStatus)

class INewFacilityAreaHintLocalTxtReader {
 public:
  virtual ~INewFacilityAreaHintLocalTxtReader() = default;
  // The slots of one area.
  virtual int GetAreaSlotAmount() const = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewFacilityHintStatus(const std::vector<NewFacilityAreaHintStatus>& statuses) = 0;
  // The marks; what a broken record is repaired to depends on the unlocked areas.
  virtual std::vector<NewFacilityAreaHintStatus> GetNewFacilityHintStatus(int unlockAreaAmount) = 0;
  // Every slot of the first n areas, not new.
  static std::vector<NewFacilityAreaHintStatus> RepairedStatuses(int unlockAreaAmount, int slotAmount);
};

class NewFacilityAreaHintLocalTxtReader : public INewFacilityAreaHintLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  NewFacilityAreaHintLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                    std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  int GetAreaSlotAmount() const override { return beginAreaSlotAmount_; }
  // An empty list unless the record exists.
  void WriteDefaultData() override;
  void WriteNewFacilityHintStatus(const std::vector<NewFacilityAreaHintStatus>& statuses) override;
  // The file's marks whatever their number; an unreadable file is logged and rewritten repaired.
  std::vector<NewFacilityAreaHintStatus> GetNewFacilityHintStatus(int unlockAreaAmount) override;

 private:
  static constexpr int beginAreaSlotAmount_ = 3;
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityAreaHintLocalTxtReader)

class NewFacilityAreaHintLocalTempReader : public INewFacilityAreaHintLocalTxtReader {
 public:
  int GetAreaSlotAmount() const override { return beginAreaSlotAmount_; }
  void WriteDefaultData() override { newFacilityHintStatuses_.clear(); }
  void WriteNewFacilityHintStatus(const std::vector<NewFacilityAreaHintStatus>& statuses) override {
    newFacilityHintStatuses_ = statuses;
  }
  // Rebuilt, all not new, unless it holds three marks per unlocked area.
  std::vector<NewFacilityAreaHintStatus> GetNewFacilityHintStatus(int unlockAreaAmount) override;

 private:
  static constexpr int beginAreaSlotAmount_ = 3;
  std::vector<NewFacilityAreaHintStatus> newFacilityHintStatuses_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityAreaHintLocalTempReader)

class INewFacilityAreaHintLocalTxtHolder {
 public:
  virtual ~INewFacilityAreaHintLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<INewFacilityAreaHintLocalTxtReader> reader) = 0;
  virtual int GetAreaSlotAmount() const = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewFacilityHintStatus(const std::vector<NewFacilityAreaHintStatus>& statuses) = 0;
  virtual std::vector<NewFacilityAreaHintStatus> GetNewFacilityHintStatus(int unlockAreaAmount) = 0;
};

class NewFacilityAreaHintLocalTxtHolder : public INewFacilityAreaHintLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<INewFacilityAreaHintLocalTxtReader>;
  explicit NewFacilityAreaHintLocalTxtHolder(std::shared_ptr<INewFacilityAreaHintLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<INewFacilityAreaHintLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  int GetAreaSlotAmount() const override { return reader_->GetAreaSlotAmount(); }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteNewFacilityHintStatus(const std::vector<NewFacilityAreaHintStatus>& statuses) override {
    reader_->WriteNewFacilityHintStatus(statuses);
  }
  std::vector<NewFacilityAreaHintStatus> GetNewFacilityHintStatus(int unlockAreaAmount) override {
    return reader_->GetNewFacilityHintStatus(unlockAreaAmount);
  }
  const std::shared_ptr<INewFacilityAreaHintLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<INewFacilityAreaHintLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityAreaHintLocalTxtHolder)

}  // namespace GameLogic::FacilitySystem
