#pragma once
// The cats' coin-yield cycles kept per player: "/AccountData/PetsAwardCreditStatus.txt", or memory when
// nothing is to be written.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/records/pet_records.h"

namespace GameFramework {
struct ApplicationFolders;
}  // namespace GameFramework

namespace Engine {
class Runtime;
}
namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::PetSlotSystem {

using GameFramework::DateTime;
class PetAwardCreditTable;

// One cat's cycle in memory.
struct PetAwardCreditStatus {
  int petId = 0;
  DateTime remainUpdateTime{};  // when the current cycle completes
  bool isStop = true;           // paused while the cat stands in no room slot
  DateTime startStopTime{};     // when the pause began
};

// The stored form of one status; the dates in the record form "yyyy-MM-dd HH:mm:ss".
struct PetAwardCreditStatusRecorder {
  int petId = 0;
  std::string remainUpdateText;
  bool isStop = true;
  std::string startStopTimeText;
};
CATGAME_RECORD(PetAwardCreditStatusRecorder)

// A pause (IsTimerStop) or resume of one cat's cycle.
struct ResetAwardCreditTimerData {
  GameNetwork::PetState Pet;
  bool IsTimerStop = false;
  DateTime ServerCurrentTime{};
};

// A cat's first cycle: it completes one cycle length after serverNow and is paused when the cat stands in
// no room slot.
PetAwardCreditStatus MakeDefaultAwardCreditStatus(const GameNetwork::PetState& pet, DateTime serverNow,
                                                  const PetAwardCreditTable& table);

class IPetAwardCreditStatusLocalTxtReader {
 public:
  virtual ~IPetAwardCreditStatusLocalTxtReader() = default;
  // Replaces every entry.
  virtual void OverridePetsAwardCreditStatus(std::vector<PetAwardCreditStatus> statuses) = 0;
  // The stored entries, or a default entry per cat (in the cats' order) when there are none to read.
  virtual void ReadData(const std::vector<GameNetwork::PetState>& pets, DateTime serverNow) = 0;
  // The cat's entry takes the status's completion time (a new cycle).
  virtual void RewritePetAwardCreditStatus(const PetAwardCreditStatus& status) = 0;
  // Pauses or resumes the cat's cycle; a resume moves the completion by the pause's length.
  virtual void SetPetAwardCreditTimer(const ResetAwardCreditTimerData& data) = 0;
  virtual const std::vector<PetAwardCreditStatus>& GetPetsAwardCreditStatus() = 0;
  // The cat's entry; a fresh, unstored status for a cat without one.
  virtual PetAwardCreditStatus GetPetAwardCreditStatus(int petId) = 0;
};

// What both readers share: the entries and how requests change them.
class PetAwardCreditStatusReaderBase : public IPetAwardCreditStatusLocalTxtReader {
 public:
  void OverridePetsAwardCreditStatus(std::vector<PetAwardCreditStatus> statuses) override;
  void RewritePetAwardCreditStatus(const PetAwardCreditStatus& status) override;
  void SetPetAwardCreditTimer(const ResetAwardCreditTimerData& data) override;
  const std::vector<PetAwardCreditStatus>& GetPetsAwardCreditStatus() override {
    return petsAwardCreditStatus_;
  }

 protected:
  PetAwardCreditStatusReaderBase(std::shared_ptr<PetAwardCreditTable> table,
                                 std::shared_ptr<Engine::Runtime> runtime);
  // The device's local now, to the second.
  DateTime DeviceNow_() const;
  std::vector<PetAwardCreditStatus> Defaults_(const std::vector<GameNetwork::PetState>& pets,
                                              DateTime serverNow) const;
  PetAwardCreditStatus* Find_(int petId);
  // Stores the entries (the file reader writes them).
  virtual void Save_() = 0;

  std::shared_ptr<PetAwardCreditTable> petAwardCreditTable_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::vector<PetAwardCreditStatus> petsAwardCreditStatus_;
};

class PetAwardCreditStatusLocalTxtReader : public PetAwardCreditStatusReaderBase {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::RegulateDateTimeParser, GameFramework::ApplicationFolders,
                                  PetAwardCreditTable, Engine::Runtime>;
  PetAwardCreditStatusLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                     std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                     std::shared_ptr<GameFramework::RegulateDateTimeParser> parser,
                                     std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                                     std::shared_ptr<PetAwardCreditTable> table,
                                     std::shared_ptr<Engine::Runtime> runtime);
  // A file that cannot be read, holds a bad date or another count of entries than there are cats is
  // logged and replaced by the defaults.
  void ReadData(const std::vector<GameNetwork::PetState>& pets, DateTime serverNow) override;
  // Without an entry: that id and the device's local now.
  PetAwardCreditStatus GetPetAwardCreditStatus(int petId) override;

 private:
  void Save_() override;
  void Load_(const std::string& line, std::size_t petCount);

  GameFramework::LocalRecordFile file_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> parser_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditStatusLocalTxtReader)

class PetAwardCreditStatusLocalTempReader : public PetAwardCreditStatusReaderBase {
 public:
  using Inject = Engine::DI::Deps<PetAwardCreditTable, Engine::Runtime>;
  PetAwardCreditStatusLocalTempReader(std::shared_ptr<PetAwardCreditTable> table,
                                      std::shared_ptr<Engine::Runtime> runtime)
      : PetAwardCreditStatusReaderBase(std::move(table), std::move(runtime)) {}
  // Always the defaults.
  void ReadData(const std::vector<GameNetwork::PetState>& pets, DateTime serverNow) override {
    petsAwardCreditStatus_ = Defaults_(pets, serverNow);
  }
  // Without an entry: a new status (id 0, the device's local now).
  PetAwardCreditStatus GetPetAwardCreditStatus(int petId) override;

 private:
  void Save_() override {}
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditStatusLocalTempReader)

class IPetAwardCreditStatusLocalTxtHolder {
 public:
  virtual ~IPetAwardCreditStatusLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IPetAwardCreditStatusLocalTxtReader> reader) = 0;
  virtual void OverridePetsAwardCreditStatus(std::vector<PetAwardCreditStatus> statuses) = 0;
  virtual void ReadData(const std::vector<GameNetwork::PetState>& pets, DateTime serverNow) = 0;
  virtual void RewritePetAwardCreditStatus(const PetAwardCreditStatus& status) = 0;
  virtual void SetPetAwardCreditTimer(const ResetAwardCreditTimerData& data) = 0;
  virtual const std::vector<PetAwardCreditStatus>& GetPetsAwardCreditStatus() = 0;
  virtual PetAwardCreditStatus GetPetAwardCreditStatus(int petId) = 0;
};

// Forwards to the reader the login installed.
class PetAwardCreditStatusLocalTxtHolder : public IPetAwardCreditStatusLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IPetAwardCreditStatusLocalTxtReader>;
  explicit PetAwardCreditStatusLocalTxtHolder(std::shared_ptr<IPetAwardCreditStatusLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPetAwardCreditStatusLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void OverridePetsAwardCreditStatus(std::vector<PetAwardCreditStatus> statuses) override {
    reader_->OverridePetsAwardCreditStatus(std::move(statuses));
  }
  void ReadData(const std::vector<GameNetwork::PetState>& pets, DateTime serverNow) override {
    reader_->ReadData(pets, serverNow);
  }
  void RewritePetAwardCreditStatus(const PetAwardCreditStatus& status) override {
    reader_->RewritePetAwardCreditStatus(status);
  }
  void SetPetAwardCreditTimer(const ResetAwardCreditTimerData& data) override {
    reader_->SetPetAwardCreditTimer(data);
  }
  const std::vector<PetAwardCreditStatus>& GetPetsAwardCreditStatus() override {
    return reader_->GetPetsAwardCreditStatus();
  }
  PetAwardCreditStatus GetPetAwardCreditStatus(int petId) override {
    return reader_->GetPetAwardCreditStatus(petId);
  }
  const std::shared_ptr<IPetAwardCreditStatusLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IPetAwardCreditStatusLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditStatusLocalTxtHolder)

}  // namespace GameLogic::PetSlotSystem
