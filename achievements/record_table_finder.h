#pragma once
// Whether a sub-mission is passed and its progress text. Stand-in: records its calls; nothing is counted
// (never passed, no progress).
#include <memory>
#include <string>

#include "framework/bases/recording_services.h"
#include "network/records/quest_records.h"

namespace GameLogic::AchievementSystem {

class RecordTableFinder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit RecordTableFinder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("RecordTableFinder", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
  virtual bool IsPass(const GameNetwork::SubQuest& subQuest) {
    Record_(fmt::format("IsPass({})", subQuest.ID));
    return false;
  }
  virtual std::string GetRecord(const GameNetwork::SubQuest& subQuest, bool isPassed) {
    Record_(fmt::format("GetRecord({}, {})", subQuest.ID, isPassed));
    return fmt::format("{}/{}", isPassed ? subQuest.TargetCount : 0, subQuest.TargetCount);
  }
};
ENGINE_DI_FACTORY_DECL(RecordTableFinder)

}  // namespace GameLogic::AchievementSystem
