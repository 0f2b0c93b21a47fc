#pragma once
// The apparel and photo features the pet room sets up and ticks. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::ApparelSystem {

STAND_IN_RECORDING_SERVICE(ApparelUISetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(OutfitUISetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(ApparelPanelDressUpHandler, GameFramework::RecordingUpdateService)

STAND_IN_RECORDING_SERVICE(ScreenShotSetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(PetApparelBagSetter, GameFramework::RecordingSetUpService)

class ScreenShotFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ScreenShotFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ScreenShotFacade", std::move(recorder)) {}
  virtual void Show() { Record_("Show"); }
};
ENGINE_DI_FACTORY_DECL(ScreenShotFacade)

}  // namespace GameLogic::ApparelSystem
