#include "network/login/stand_in_login_button.h"

#include "engine/core/runtime.h"
#include "engine/ui/selectables.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/login/login_scene_facade.h"

namespace GameNetwork {

void StandInLoginButton::Awake() {
  if (auto* button = GetGameObject().GetComponent<Engine::UI::Button>()) {
    button->OnClick().AddListener([this] { Press(); });
  }
}

void StandInLoginButton::Press() {
  if (pressed_) return;
  pressed_ = true;
  // Still the login scene's container: the hand-over below replaces it.
  GameFramework::KernelInitializer::GetInstance()
      .GetKernel()
      ->Get<GameNetwork::LoginSceneFacade>()
      ->RaisePlayerClickLoginButton();
  GetRuntime().GetSceneManager().LoadSceneAsync("Main");
}

}  // namespace GameNetwork
