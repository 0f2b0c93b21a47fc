#pragma once
// The rewards' parts of the main scene's loading end: the announcements' stand-in, which records its calls,
// and the season pass's facade.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "rewards/announcement_facade.h"
#include "rewards/new_date_invoker.h"
#include "rewards/seasonpass/season_pass_facade.h"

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

}  // namespace GameLogic::RewardSystem
