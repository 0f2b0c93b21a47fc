#pragma once
// The rewards' parts of the main scene's loading end. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "rewards/announcement_facade.h"
#include "rewards/new_date_invoker.h"

namespace GameFramework {
class CallRecorder;
class RecordingService;
}  // namespace GameFramework

namespace GameLogic::RewardSystem {

class AnnouncementInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AnnouncementInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AnnouncementInitializer", std::move(recorder)) {}
  virtual void InitializeAnnouncementInfoData() { Record_("InitializeAnnouncementInfoData"); }
};
ENGINE_DI_FACTORY_DECL(AnnouncementInitializer)

class SeasonPassFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SeasonPassFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SeasonPassFacade", std::move(recorder)) {}
  virtual void InitializeSeasonPassInfoHint() { Record_("InitializeSeasonPassInfoHint"); }
  virtual void SetUp() { Record_("SetUp"); }
  virtual void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  virtual void ShowPanelWithFunctionButton() { Record_("ShowPanelWithFunctionButton"); }
};
ENGINE_DI_FACTORY_DECL(SeasonPassFacade)

}  // namespace GameLogic::RewardSystem
