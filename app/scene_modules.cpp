#include "app/scene_modules.h"

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/http/http_client.h"
#include "engine/ui/selectables.h"
#include "framework/application_folders.h"
#include "framework/call_recorder.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/procedures/login_procedure.h"
#include "framework/timer/time_event.h"
#include "network/pending_services.h"
#include "network/protocol/web_url.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view_interface.h"
#include "ui/network/pet_room_block.h"

namespace CatGame {
namespace {

// Until the panel's scene view exists: what it is asked to show goes to the engine console.
class ConsoleNetworkPanelView : public GameUI::INetworkPanelView {
 public:
  explicit ConsoleNetworkPanelView(Engine::Runtime& runtime) : runtime_(runtime) {}
  void RegisterCloseNetworkMessageEvent(std::function<void()> action) override { onClose_ = std::move(action); }
  void ShowTouchBlock() override {}
  void HideTouchBlock() override {}
  void ShowConnectingUI() override { runtime_.GetConsole().Log("connection panel: connecting"); }
  void HideConnectingUI() override {}
  void ShowMessageConfirmPanel(const std::string& content) override {
    runtime_.GetConsole().LogWarning("connection panel: " + content);
  }

 private:
  Engine::Runtime& runtime_;
  std::function<void()> onClose_ = [] {};
};

class NoPetRoomBlock : public GameUI::IPetRoomBlock {
 public:
  void Show() override {}
  void Hide() override {}
};

}  // namespace

void PlatformModule::Load() {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->persistentDataPath = GetRuntime().GetDevice().PersistentDataPath();
  folders->assetPath = GetRuntime().GetDevice().AssetPath();
  kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  kernel_->Bind<Engine::IHttpTransport>().ToConstant(transport_);
  kernel_->Bind<GameNetwork::WebURL>().ToConstant(std::make_shared<GameNetwork::WebURL>(serverBaseAddress_));
}

void PendingServicesModule::Load() {
  recorder_ = std::make_shared<GameFramework::CallRecorder>();
  kernel_->Bind<GameFramework::CallRecorder>().ToConstant(recorder_);
  kernel_->Bind<GameUI::INetworkPanelView>().ToConstant(std::make_shared<ConsoleNetworkPanelView>(GetRuntime()));
  kernel_->Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameUI::IPetRoomBlock>().ToConstant(std::make_shared<NoPetRoomBlock>());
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
