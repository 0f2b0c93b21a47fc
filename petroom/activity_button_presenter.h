#pragma once
// The activity menu of a selected pet; a placeholder that records its calls until the menu lands.
#include <memory>

#include "framework/bases/recording_services.h"

namespace GameLogic::PetRoomSystem {

class ActivityButtonPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ActivityButtonPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ActivityButtonPresenter", std::move(recorder)) {}
  void ExitActivityMenu() { Record_("ExitActivityMenu"); }
  // Shown only under the menu's level rule.
  void Open() { Record_("Open"); }
  void Close() { Record_("Close"); }
};
ENGINE_DI_FACTORY_DECL(ActivityButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
