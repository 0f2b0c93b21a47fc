#pragma once
// The rewards' parts of the main scene's loading end.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "rewards/announcement_facade.h"

namespace GameLogic::RewardSystem {

// Stand-in until its feature lands: records its calls.
class NewDateTimeCalculator : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewDateTimeCalculator(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewDateTimeCalculator", std::move(recorder)) {}
  void WriteNewDateFileAfterCheck() { Record_("WriteNewDateFileAfterCheck"); }
};
ENGINE_DI_FACTORY_DECL(NewDateTimeCalculator)

// Stand-in until its feature lands: records its calls.
class MileStoneFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit MileStoneFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("MileStoneFacade", std::move(recorder)) {}
  void InitializeMileStoneUI() { Record_("InitializeMileStoneUI"); }
  void SetPetRoomInfo() { Record_("SetPetRoomInfo"); }
};
ENGINE_DI_FACTORY_DECL(MileStoneFacade)

// Stand-in until its feature lands: records its calls.
class AnnouncementInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AnnouncementInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AnnouncementInitializer", std::move(recorder)) {}
  void InitializeAnnouncementInfoData() { Record_("InitializeAnnouncementInfoData"); }
};
ENGINE_DI_FACTORY_DECL(AnnouncementInitializer)

// Stand-in until its feature lands: records its calls.
class SeasonPassFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SeasonPassFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SeasonPassFacade", std::move(recorder)) {}
  void InitializeSeasonPassInfoHint() { Record_("InitializeSeasonPassInfoHint"); }
  void SetUp() { Record_("SetUp"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  void ShowPanelWithFunctionButton() { Record_("ShowPanelWithFunctionButton"); }
};
ENGINE_DI_FACTORY_DECL(SeasonPassFacade)

}  // namespace GameLogic::RewardSystem
