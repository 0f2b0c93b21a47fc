/*
 * Turns one press into a chain of server requests that ends in the scene change. Press asks for
 * the device's player id; a known id goes straight to Enter_, while a missing one goes through
 * account creation and a second question. The subscription of the latest request is kept in
 * answer_.
 */
#include "network/login/stand_in_login_button.h"

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/selectables.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/commands/account_commands.h"
#include "network/login/login_scene_facade.h"
#include "network/records/account_records.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

namespace {
// The server's answer for a device without an account.
constexpr const char* kNoPlayer = "-1";
}  // namespace

void StandInLoginButton::Awake() {
  if (auto* button = GetGameObject().GetComponent<Engine::UI::Button>()) {
    button->OnClick().AddListener([this] { Press(); });
  }
}

void StandInLoginButton::Press() {
  if (pressed_) return;
  pressed_ = true;
  AskPlayerId_(true);
}

void StandInLoginButton::AskPlayerId_(bool createWhenMissing) {
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  const std::string deviceId = GetRuntime().GetDevice().DeviceUniqueIdentifier();
  answer_ = kernel->Get<GetPlayerIDCommand>()->SendGetPlayerIDProtocol(
      deviceId, [this, createWhenMissing, deviceId](std::shared_ptr<GetPlayerIDResultPackage> answer) {
        // Both "-1" and an empty id mean there is no account: with createWhenMissing true, "-1"
        // leads on to creation, while "57" enters at once.
        if (answer->PlayerID != kNoPlayer && !answer->PlayerID.empty()) {
          Enter_(answer->CurrentDataVersion);
          return;
        }
        if (!createWhenMissing) return;
        auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
        // The content of the creation answer is not read. The id is asked for again, this time
        // with false, so a second "-1" ends the chain instead of creating another account.
        answer_ = kernel->Get<CreateAccountCommand>()->SendCreateAccountProtocol(
            deviceId, GetRuntime().GetDevice().DeviceModel(),
            [this](std::shared_ptr<CreateAccountResultPackage>) { AskPlayerId_(false); });
      });
}

void StandInLoginButton::Enter_(int serverDataVersion) {
  // Still the login scene's container: the hand-over below replaces it.
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  kernel->Get<RecordServerVersionTool>()->RecordBoundAccount(serverDataVersion);
  kernel->Get<LoginSceneFacade>()->RaisePlayerClickLoginButton();
  GetRuntime().GetSceneManager().LoadSceneAsync("Main");
}

}  // namespace GameNetwork
