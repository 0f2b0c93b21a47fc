#pragma once
// The new-apparel hints and the daily screenshot award kept per player. Stand-ins: each keeps the record's
// class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::ApparelSystem {

CATGAME_STAND_IN_RECORD(NewApparelHintLocalTxtHolder, INewApparelHintLocalTxtReader,
                        NewApparelHintLocalTxtReader, NewApparelHintLocalTempReader,
                        "/AccountData/NewApparelHintStatus.txt")
CATGAME_STAND_IN_RECORD_READERS(IDailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTxtReader,
                                DailyScreenShotAwardLocalTempReader, "/AccountData/DailyScreenShotAward.txt")
// The photo-share award of today; a stand-in that keeps how often the day rollover cleared it.
class DailyScreenShotAwardLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyScreenShotAwardLocalTxtReader>;
  explicit DailyScreenShotAwardLocalTxtHolder(std::shared_ptr<IDailyScreenShotAwardLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyScreenShotAwardLocalTxtReader> reader) { reader_ = std::move(reader); }
  void WriteDefaultData() { reader_->WriteDefaultData(); }
  // The award counts as not received today.
  void WriteNewDateData() { ++newDates_; }
  int NewDates() const { return newDates_; }
  const std::shared_ptr<IDailyScreenShotAwardLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IDailyScreenShotAwardLocalTxtReader> reader_;
  int newDates_ = 0;
};
ENGINE_DI_FACTORY_DECL(DailyScreenShotAwardLocalTxtHolder)

}  // namespace GameLogic::ApparelSystem
