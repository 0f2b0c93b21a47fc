#include "app/scene_modules.h"

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/http/http_client.h"
#include "engine/ui/selectables.h"
#include "framework/application_folders.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/procedures/login_procedure.h"
#include "framework/timer/time_event.h"
#include "network/pending_services.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view.h"

namespace CatGame {

void PlatformModule::Load() {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->persistentDataPath = GetRuntime().GetDevice().PersistentDataPath();
  folders->assetPath = GetRuntime().GetDevice().AssetPath();
  kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  kernel_->Bind<Engine::IHttpTransport>().ToConstant(transport_);
  transport_.reset();  // the container holds it for as long as the scene's services live
  kernel_->Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetConsole()));
}

void PendingServicesModule::Load() {
  recorder_ = std::make_shared<GameFramework::CallRecorder>();
  kernel_->Bind<GameFramework::CallRecorder>().ToConstant(recorder_);
  kernel_->Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
  ToTemplate(kernel_->Bind<GameUI::IPetRoomBlock>(), GameUI::PetRoomBlockTemplate()).InSingletonScope();
}

void PendingServicesModule::LateUpdate() {
  if (recorder_) recorder_->Clear();
}

void PendingLoginModule::Load() {
  kernel_->Bind<GameFramework::LoginProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::LoginSceneFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::LoadSceneHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::SwitchSenderAnalyticFacade>().ToSelf().InSingletonScope();
}

void PlaceholderCanvasBuilder::Start() {
  for (const auto& name : viewNames_) {
    Engine::GameObject* view = GetRuntime().FindAny("/" + name);
    if (view == nullptr || view == &GetGameObject()) continue;
    view->SetParent(&GetGameObject(), false);
    for (const auto& component : view->Components()) {
      if (auto* setUp = dynamic_cast<GameFramework::ISetUp*>(component.get())) setUp->SetUp();
    }
  }
}

void StandInLoginButton::Awake() {
  if (auto* button = GetGameObject().GetComponent<Engine::UI::Button>()) {
    button->OnClick().AddListener([this] { Press(); });
  }
}

void StandInLoginButton::Press() {
  if (pressed_) return;
  pressed_ = true;
  // Still the login scene's container: the hand-over below replaces it.
  GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<GameNetwork::LoginSceneFacade>()
      ->RaisePlayerClickLoginButton();
  GetRuntime().GetSceneManager().LoadSceneAsync("Main");
}

}  // namespace CatGame
