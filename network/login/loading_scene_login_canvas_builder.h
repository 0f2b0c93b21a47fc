#pragma once
// Places the login scene's views on its one canvas, "LoginCanvas", in draw order.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"

namespace GameUI {
class BlackBoundaryView;
class GameCamera;
class GameCanvas;
class HotKeyUIView;
class IHotKeyButtonView;
class ILoadingBarView;
class INetworkPanelView;
class ISimpleTipView;
}  // namespace GameUI

namespace GameNetwork {

class ILocalLoginConfirmView;
class ILoginPageView;
class IUpdateApplicationVersionView;

class LoadingSceneLoginCanvasBuilder {
  // Declared first: the property list below names them.
  std::shared_ptr<GameUI::GameCanvas> gameCanvas_;
  std::shared_ptr<GameUI::GameCamera> gameCamera_;
  std::shared_ptr<GameUI::BlackBoundaryView> blackBoundaryView_;
  std::shared_ptr<GameUI::ILoadingBarView> loadingBarView_;
  std::shared_ptr<ILoginPageView> loginPageView_;
  std::shared_ptr<GameUI::INetworkPanelView> networkPanelView_;
  std::shared_ptr<ILocalLoginConfirmView> localLoginConfirmView_;
  std::shared_ptr<GameUI::ISimpleTipView> simpleTipView_;
  std::shared_ptr<GameUI::IHotKeyButtonView> hotKeyButtonView_;
  std::shared_ptr<GameUI::HotKeyUIView> hotKeyUiView_;
  std::shared_ptr<IUpdateApplicationVersionView> updateApplicationVersionView_;

 public:
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::gameCanvas_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::gameCamera_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::blackBoundaryView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::loadingBarView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::loginPageView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::networkPanelView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::localLoginConfirmView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::simpleTipView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::hotKeyButtonView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::hotKeyUiView_>,
                        Engine::DI::Prop<&LoadingSceneLoginCanvasBuilder::updateApplicationVersionView_>>;

  // Sets up the camera and the canvas, names the canvas "LoginCanvas", then adds and sets up each view:
  // black boundary, loading bar, login page, local-login question, message box, connection panel,
  // update dialog, hot-key opener, hot-key panel (later ones draw on top).
  void Build();
};
ENGINE_DI_FACTORY_DECL(LoadingSceneLoginCanvasBuilder)

// The login scene's message box ("SimpleTipView" with "confirmBtn_" and "title_") and black frame
// ("BlackBoundaryView").
Engine::ObjectTemplate LoginSimpleTipViewTemplate();
Engine::ObjectTemplate LoginBlackBoundaryViewTemplate();

}  // namespace GameNetwork
