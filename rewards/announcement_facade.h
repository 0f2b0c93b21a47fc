#pragma once
// The announcement board's entry for others. Stand-in: records its calls.
#include <memory>

#include "framework/bases/recording_services.h"

namespace GameLogic::RewardSystem {

class AnnouncementFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AnnouncementFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AnnouncementFacade", std::move(recorder)) {}
  virtual void ShowAnnouncement() { Record_("ShowAnnouncement"); }
  virtual void OnCloseButtonClickEvent() { Record_("OnCloseButtonClickEvent"); }
  virtual void HideAnnouncement() { Record_("HideAnnouncement"); }
  virtual void ShowAnnouncementAfterTutorial() { Record_("ShowAnnouncementAfterTutorial"); }
  virtual void ForceReplayShowAnimForFirstTimeEnterGame() {
    Record_("ForceReplayShowAnimForFirstTimeEnterGame");
  }
};
ENGINE_DI_FACTORY_DECL(AnnouncementFacade)

}  // namespace GameLogic::RewardSystem
