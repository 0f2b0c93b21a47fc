#pragma once
// The gacha room as the pet room sets it up, ticks and opens it (stand-ins: each records its calls), and the
// shop window's tab bar the room opens.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "shop/navigation_menu_presenter.h"

namespace GameLogic::IAPSystem {

STAND_IN_RECORDING_SERVICE(GaShaPonSetter, GameFramework::RecordingLoopService)

class GaShaPonFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GaShaPonFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GaShaPonFacade", std::move(recorder)) {}
  virtual void OpenGaShaPonRoomUI() { Record_("OpenGaShaPonRoomUI"); }
  // The tutorial's carousel lock, its one turn and its way out.
  virtual void DisableChangePanelWithTutorial() { Record_("DisableChangePanelWithTutorial"); }
  virtual void CalledTurnRightTriggerWithTutorial() { Record_("CalledTurnRightTriggerWithTutorial"); }
  virtual void ExitGaShaPonRoomWithTutorial() { Record_("ExitGaShaPonRoomWithTutorial"); }
};
ENGINE_DI_FACTORY_DECL(GaShaPonFacade)

}  // namespace GameLogic::IAPSystem
