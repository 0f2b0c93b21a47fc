#pragma once
// The gacha room as the pet room sets it up, ticks and opens it. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::IAPSystem {

STAND_IN_RECORDING_SERVICE(GaShaPonSetter, GameFramework::RecordingLoopService)

class GaShaPonFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GaShaPonFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GaShaPonFacade", std::move(recorder)) {}
  virtual void OpenGaShaPonRoomUI() { Record_("OpenGaShaPonRoomUI"); }
};
ENGINE_DI_FACTORY_DECL(GaShaPonFacade)

class NavigationMenuPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NavigationMenuPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NavigationMenuPresenter", std::move(recorder)) {}
  virtual void Show() { Record_("Show"); }
  virtual void OpenCurrentContent() { Record_("OpenCurrentContent"); }
  virtual void OnPress(int page) { Record_(fmt::format("OnPress({})", page)); }
};
ENGINE_DI_FACTORY_DECL(NavigationMenuPresenter)

}  // namespace GameLogic::IAPSystem
