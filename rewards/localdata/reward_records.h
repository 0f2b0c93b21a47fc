#pragma once
// The announcement award and the day and hour change records kept per player. Stand-ins: each keeps the
// record's class names and file and writes nothing.
#include <optional>

#include "framework/localdata/record_stand_ins.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameLogic::RewardSystem {

CATGAME_STAND_IN_RECORD(AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader,
                        AnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader,
                        "/AccountData/GainAnnouncementAward.txt")
CATGAME_STAND_IN_RECORD_READERS(INewDateLocalTxtReader, NewDateLocalTxtReader, NewDateLocalTempReader,
                                "/AccountData/UpdateNewDate.txt")
class INewDateLocalTxtHolder {
 public:
  virtual ~INewDateLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<INewDateLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  // Stores the last new-day time.
  virtual void WriteUpdateNewDate(GameFramework::DateTime time) = 0;
};
// Keeps the last new-day time in memory.
class NewDateLocalTxtHolder : public INewDateLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<INewDateLocalTxtReader>;
  explicit NewDateLocalTxtHolder(std::shared_ptr<INewDateLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<INewDateLocalTxtReader> reader) override { reader_ = std::move(reader); }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteUpdateNewDate(GameFramework::DateTime time) override { updateNewDate_ = time; }
  std::optional<GameFramework::DateTime> GetUpdateNewDate() const { return updateNewDate_; }
  const std::shared_ptr<INewDateLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<INewDateLocalTxtReader> reader_;
  std::optional<GameFramework::DateTime> updateNewDate_;
};
ENGINE_DI_FACTORY_DECL(NewDateLocalTxtHolder)
CATGAME_STAND_IN_RECORD(NewHourLocalTxtHolder, INewHourLocalTxtReader, NewHourLocalTxtReader,
                        NewHourLocalTempReader, "/AccountData/UpdateNewHour.txt")

}  // namespace GameLogic::RewardSystem
