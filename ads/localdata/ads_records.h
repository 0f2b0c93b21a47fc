#pragma once
// The rewarded-ad counters and rest times kept per player. Stand-ins: each keeps the record's class names and
// file and writes nothing.
#include "engine/container/deps.h"
#include "framework/localdata/record_stand_ins.h"

namespace GameFramework {
class StandInLoadRecorder;
}  // namespace GameFramework

namespace GameLogic::AdsSystem {

CATGAME_STAND_IN_RECORD_READERS(IAdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTxtReader,
                                AdsDailyAmountLocalTempReader, "/AccountData/AdsDailyAmount.txt")
class IAdsDailyAmountLocalTxtHolder {
 public:
  virtual ~IAdsDailyAmountLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  // Records a new hour in the ad counter file.
  virtual void WriteNewHourData() = 0;
};
// Counts the new hours it is told of.
class AdsDailyAmountLocalTxtHolder : public IAdsDailyAmountLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IAdsDailyAmountLocalTxtReader>;
  explicit AdsDailyAmountLocalTxtHolder(std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteNewHourData() override { ++newHourWrites_; }
  int NewHourWrites() const { return newHourWrites_; }
  const std::shared_ptr<IAdsDailyAmountLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader_;
  int newHourWrites_ = 0;
};
ENGINE_DI_FACTORY_DECL(AdsDailyAmountLocalTxtHolder)
CATGAME_STAND_IN_RECORD_READERS(IFeedRoomWatchAdRemainCountsLocalTxtReader,
                                FeedRoomWatchAdRemainCountsLocalTxtReader,
                                FeedRoomWatchAdRemainCountsLocalTempReader,
                                "/AccountData/FeedRoomWatchAdRemainCounts.txt")
CATGAME_STAND_IN_RECORD(AdsUIButtonRestTimeLocalTxtHolder, IAdsUIButtonRestTimeLocalTxtReader,
                        AdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTempReader,
                        "/AccountData/AdsButtonRestTime.txt")
CATGAME_STAND_IN_RECORD_CLASS_HOLDER(DailyAdMobLocalTxtHolder, IDailyAdMobLocalTxtReader,
                                     DailyAdMobLocalTxtReader, DailyAdMobLocalTempReader,
                                     "/AccountData/DailyWatchAdMobAmount.txt")

// The feed-room ad counter: the definition loader sets it up and loads it after the tables.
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
  using Inject =
      Engine::DI::Deps<IFeedRoomWatchAdRemainCountsLocalTxtReader, GameFramework::StandInLoadRecorder>;
  FeedRoomWatchAdRemainCountsLocalTxtHolder(
      std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader,
      std::shared_ptr<GameFramework::StandInLoadRecorder> recorder)
      : reader_(std::move(reader)), recorder_(std::move(recorder)) {}
  void SetReader(std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void SetUp() override;
  void Load() override;
  const std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader_;
  std::shared_ptr<GameFramework::StandInLoadRecorder> recorder_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomWatchAdRemainCountsLocalTxtHolder)

}  // namespace GameLogic::AdsSystem
