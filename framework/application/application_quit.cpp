#include "framework/application/application_quit.h"

#include "network/pending_services.h"

namespace GameFramework {

ApplicationQuitHolder::ApplicationQuitHolder(std::shared_ptr<ApplicationQuitPresenter> applicationQuitPresenter,
                                             std::shared_ptr<GameNetwork::PlayerLoginSaver> playerLoginSaver)
    : applicationQuitPresenter_(std::move(applicationQuitPresenter)), playerLoginSaver_(std::move(playerLoginSaver)) {}

void ApplicationQuitHolder::SetUp() {
  std::weak_ptr<bool> alive = alive_;
  applicationQuitPresenter_->RegisterOnApplicationQuitEvent([this, alive] {
    if (alive.lock()) OnApplicationQuitEvent();
  });
}

// The pause and focus views, the login-time records and the server-clock holders join these bindings
// as their features land, in the same shared template.
void ApplicationEventModule::Load() {
  ToSameTemplate(kernel_->Bind<ApplicationQuitView>(), applicationEventTrigger_).InSingletonScope();
  kernel_->Bind<ApplicationQuitPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ApplicationQuitHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::ApplicationPauseHolder>().ToSelf().InSingletonScope();
  kernel_->Bind<GameNetwork::ApplicationFocusHolder>().ToSelf().InSingletonScope();
}

}  // namespace GameFramework
