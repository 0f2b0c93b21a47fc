#pragma once
// The rewarded-ad counters and rest times kept per player. Stand-ins until the feature lands: each keeps the
// record's class names and file and writes nothing.
#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::AdsSystem {

CATGAME_STAND_IN_RECORD(AdsDailyAmountLocalTxtHolder, IAdsDailyAmountLocalTxtReader,
                        AdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTempReader,
                        "/AccountData/AdsDailyAmount.txt")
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
