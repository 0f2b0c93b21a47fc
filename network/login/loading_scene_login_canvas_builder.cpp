/*
 * Builds the login scene's screen from injected views: camera and canvas are prepared first, then
 * the views are attached and set up one by one. Most views arrive under their interfaces, so they
 * are cast to the common scene-view base before the canvas takes them. Two templates, for the
 * message box and the black frame, stand beside the builder.
 */
#include "network/login/loading_scene_login_canvas_builder.h"

#include <typeinfo>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "network/login/local_login_confirm.h"
#include "network/login/login_page.h"
#include "network/login/update_application_version.h"
#include "ui/canvases/game_canvas.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/network/network_panel_view.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/loading_bar.h"
#include "ui/widgets/ui_button_view.h"

namespace GameNetwork {

namespace {

// Every view of the page is a scene-object view, whatever interface it was bound as.
template <class View>
GameFramework::SceneObjectViewBase& AsSceneView(const std::shared_ptr<View>& view) {
  // A cross cast: the interface need not derive from the scene-view base, so the object's dynamic
  // type decides. A null pointer also yields null here and ends in the same exception, which names
  // the type asked for.
  auto* sceneView = dynamic_cast<GameFramework::SceneObjectViewBase*>(view.get());
  if (sceneView == nullptr) {
    throw GameFramework::NullReferenceException(std::string("class LoadingSceneLoginCanvasBuilder->Build: ") +
                                                typeid(View).name() + " is not a scene view");
  }
  return *sceneView;
}

}  // namespace

void LoadingSceneLoginCanvasBuilder::Build() {
  gameCamera_->SetUp();
  gameCanvas_->SetUp();
  gameCanvas_->SetGameCamera(*gameCamera_);
  gameCanvas_->SetCanvasName("LoginCanvas");
  // A view is attached to the canvas before its own SetUp runs; keep that order when adding one.
  auto place = [this](GameFramework::SceneObjectViewBase& view) {
    gameCanvas_->AddChild(view);
    view.SetUp();
  };
  // The call sequence is the stacking order: a view placed between two others draws above the
  // first and below the second.
  place(AsSceneView(blackBoundaryView_));
  place(AsSceneView(loadingBarView_));
  place(AsSceneView(loginPageView_));
  place(AsSceneView(localLoginConfirmView_));
  place(AsSceneView(simpleTipView_));
  place(AsSceneView(networkPanelView_));
  place(AsSceneView(updateApplicationVersionView_));
  place(AsSceneView(hotKeyButtonView_));
  place(AsSceneView(hotKeyUiView_));
}

ENGINE_DI_FACTORY(LoadingSceneLoginCanvasBuilder)

Engine::ObjectTemplate LoginSimpleTipViewTemplate() {
  return Engine::ObjectTemplate("SimpleTipView", [](Engine::GameObject& tip) {
    auto* view = tip.AddComponent<GameUI::SimpleTipView>();
    view->SetRectTransform(tip.AddComponent<Engine::RectTransform>());
    auto* title = tip.CreateChild("title_").AddComponent<Engine::UI::Text>();
    view->SetParts(GameUI::CreateUIButton(tip, "confirmBtn_"), title);
  });
}

Engine::ObjectTemplate LoginBlackBoundaryViewTemplate() {
  return Engine::ObjectTemplate("BlackBoundaryView", [](Engine::GameObject& frame) {
    frame.AddComponent<GameUI::BlackBoundaryView>()->SetRectTransform(
        frame.AddComponent<Engine::RectTransform>());
  });
}

}  // namespace GameNetwork
