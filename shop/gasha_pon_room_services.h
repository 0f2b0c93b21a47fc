#pragma once
// The gacha room as the pet room sets it up, ticks and opens it.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "shop/navigation_menu_presenter.h"

namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}

namespace GameLogic::IAPSystem {

class DrawApparelResultPresenter;
class DrawGoodsPanelHandler;

// The room's entry for other features. Opening is a stand-in that records it; the draws' frames are real.
class GaShaPonFacade : public GameFramework::RecordingService {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::CallRecorder, DrawGoodsPanelHandler, DrawApparelResultPresenter>;
  GaShaPonFacade(std::shared_ptr<GameFramework::CallRecorder> recorder,
                 std::shared_ptr<DrawGoodsPanelHandler> drawGoodsPanelHandler,
                 std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter)
      : RecordingService("GaShaPonFacade", std::move(recorder)),
        drawGoodsPanelHandler_(std::move(drawGoodsPanelHandler)),
        drawApparelResultPresenter_(std::move(drawApparelResultPresenter)) {}
  virtual void SetUp();
  virtual void OpenGaShaPonRoomUI() { Record_("OpenGaShaPonRoomUI"); }
  // Replaces the earlier action.
  virtual void RegisterExitGaShaPonRoomEvent(std::function<void()> action) { onExit_ = std::move(action); }
  // The draws' animation, whether the room is open or not.
  virtual void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<DrawGoodsPanelHandler> drawGoodsPanelHandler_;
  std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter_;
  std::function<void()> onExit_ = [] {};
};
ENGINE_DI_FACTORY_DECL(GaShaPonFacade)

// Sets the room up for the pet room and forwards its frames; leaving the room puts the currency bar back
// in its room layout and opens touch on the room again.
class GaShaPonSetter {
 public:
  using Inject = Engine::DI::Deps<GaShaPonFacade, LittlePirrinGame::GameCurrencyDisplayer,
                                  PetRoomSystem::TouchScreenSwitcher>;
  GaShaPonSetter(std::shared_ptr<GaShaPonFacade> gaShaPonFacade,
                 std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer,
                 std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher)
      : gaShaPonFacade_(std::move(gaShaPonFacade)),
        gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)) {}
  virtual ~GaShaPonSetter() = default;
  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);

 private:
  void OnExitGaShaPonRoom_();

  std::shared_ptr<GaShaPonFacade> gaShaPonFacade_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
};
ENGINE_DI_FACTORY_DECL(GaShaPonSetter)

}  // namespace GameLogic::IAPSystem
