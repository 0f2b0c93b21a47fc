#pragma once
// Once the account exists: the Facebook service comes up, the player id is asked again and the page shows
// it, in its bound state when the account is bound.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {

class AccountInfo;
class FaceBookLoginTool;
class GetPlayerIDQueueCommand;
class LoginPagePresenter;

class CreateAccountInitializer {
 public:
  using Inject =
      Engine::DI::Deps<FaceBookLoginTool, LoginPagePresenter, GetPlayerIDQueueCommand, AccountInfo>;
  CreateAccountInitializer(std::shared_ptr<FaceBookLoginTool> facebookLoginTool,
                           std::shared_ptr<LoginPagePresenter> loginPagePresenter,
                           std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
                           std::shared_ptr<AccountInfo> accountInfo);
  ~CreateAccountInitializer();

  void Initialize();
  Engine::Subscription RegisterOnInitializedEndEvent(std::function<void()> action) {
    return onGetPlayerIdEnd_.Register(std::move(action));
  }

 private:
  void FBLoginToolInitializeFinishedEvent_();
  void CheckFbBindingStatus_();
  void OnGetSuccess_();

  std::shared_ptr<FaceBookLoginTool> facebookLoginTool_;
  std::shared_ptr<LoginPagePresenter> loginPagePresenter_;
  std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand_;
  std::shared_ptr<AccountInfo> accountInfo_;
  Engine::SingleListener<> onGetPlayerIdEnd_;
  Engine::Subscription toolFinished_;
  Engine::Subscription playerIdEnd_;
};
ENGINE_DI_FACTORY_DECL(CreateAccountInitializer)

}  // namespace GameNetwork
