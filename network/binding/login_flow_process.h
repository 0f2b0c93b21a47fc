/*
 * Declares a base class that holds everything after the outside login, and two flows that differ
 * only in their login tool and in the bind type they pass on. Control enters through a flow's
 * Execute, comes back through the login event into CatchUserIdAndGetPlayerID_, and from there
 * stays in the base's private steps. Each wait for a callback has its own subscription member,
 * which ties that callback to the flow's lifetime. One flow object carries one attempt at a time,
 * since the token, bind type and subscriptions are single slots.
 */
#pragma once
// Binding the device's account to an outside login: log in, ask for the player id, send
// "BindThirdPartyAccount" with the login's signed identity, and switch the page to its bound state.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/account_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameUI {
class SimpleTipViewPresenter;
}

namespace GameNetwork {

class AccountInfo;
class BindFBAccountCommand;
class DeviceIDParser;
class FaceBookLoginTool;
class GetPlayerIDQueueCommand;
class IAppleIDLoginTool;
class LoginPagePresenter;
class RecordLoginChangeAccountTool;

// What both flows share once the outside login has succeeded.
class BindingFlowBase {
 public:
  // Takes the eight collaborators both flows need. Each flow's constructor adds its login tool in
  // front and passes the rest on in this order.
  BindingFlowBase(std::shared_ptr<AccountInfo> accountInfo, std::shared_ptr<DeviceIDParser> deviceIdFacade,
                  std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand,
                  std::shared_ptr<LoginPagePresenter> loginPagePresenter,
                  std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
                  std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
                  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter);
  virtual ~BindingFlowBase();

 protected:
  // The user id is kept, then the player id is asked for again; its end sends the binding.
  void CatchUserIdAndGetPlayerID_(const std::string& userId, const std::string& identityToken,
                                  BindAccountType bindType);

  // Shared with the rest of the game's login code and written at two points: FBPlayerID before the
  // request goes out, then isBindingFB and playerId once the server has accepted.
  std::shared_ptr<AccountInfo> accountInfo_;

 private:
  // Runs only as the end action of the player id command, never directly from a flow.
  void SendBinding_();
  // Chooses between the failed and the bound state by the answer's BindResult.
  void OnReceivePackageEvent_(const BindFBAccountResultPackage& answer);
  void SetLoginFailedPageState_();
  void SetAccountInfoAfterCheck_(const BindFBAccountResultPackage& answer);
  // Must follow SetAccountInfoAfterCheck_, whose player id it puts on the page.
  void SetLoginSuccessPageState_();

  std::shared_ptr<DeviceIDParser> deviceIdFacade_;
  std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand_;
  std::shared_ptr<LoginPagePresenter> loginPagePresenter_;
  std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand_;
  std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  // Kept in memory only, for the one binding request.
  std::string identityToken_;
  // The initial value is never sent: CatchUserIdAndGetPlayerID_ overwrites it before it registers
  // the step that sends.
  BindAccountType bindType_ = BindAccountType::FB;
  // The callback captures this, so the subscription is kept as a member and ends with the flow.
  // Standing after the shared pointers, it is also destroyed before them.
  Engine::Subscription playerIdEnd_;
  // Assigned anew by each request, for an answer callback that captures this as well.
  Engine::Subscription answerSubscription_;
};

// Adds only the Facebook login in front of the shared steps. Its tool is bound as a singleton, so
// the one used here is the same one that was initialised for the scene.
class FacebookLoginFlowProcess : public BindingFlowBase {
 public:
  using Inject = Engine::DI::Deps<FaceBookLoginTool, AccountInfo, DeviceIDParser, BindFBAccountCommand,
                                  LoginPagePresenter, GetPlayerIDQueueCommand, RecordLoginChangeAccountTool,
                                  GameFramework::LocalizationTextHandler, GameUI::SimpleTipViewPresenter>;
  FacebookLoginFlowProcess(std::shared_ptr<FaceBookLoginTool> faceBookLoginTool,
                           std::shared_ptr<AccountInfo> accountInfo,
                           std::shared_ptr<DeviceIDParser> deviceIdFacade,
                           std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand,
                           std::shared_ptr<LoginPagePresenter> loginPagePresenter,
                           std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
                           std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
                           std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                           std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter);
  ~FacebookLoginFlowProcess() override;
  // Started by the page's Facebook button.
  void Execute();

 private:
  // Asked again for the user id and token when the login event arrives, so it has to stay alive
  // until then.
  std::shared_ptr<FaceBookLoginTool> faceBookLoginTool_;
  // Each Execute replaces it, so pressing the button again sets up a new listener for the new
  // login.
  Engine::Subscription loginSubscription_;
};
ENGINE_DI_FACTORY_DECL(FacebookLoginFlowProcess)

class AppleLoginFlowProcess : public BindingFlowBase {
 public:
  using Inject = Engine::DI::Deps<IAppleIDLoginTool, AccountInfo, DeviceIDParser, BindFBAccountCommand,
                                  LoginPagePresenter, GetPlayerIDQueueCommand, RecordLoginChangeAccountTool,
                                  GameFramework::LocalizationTextHandler, GameUI::SimpleTipViewPresenter>;
  // Depends on the interface, so the module alone decides whether the mock or the real Apple tool
  // arrives here.
  AppleLoginFlowProcess(std::shared_ptr<IAppleIDLoginTool> appleIdLoginTool,
                        std::shared_ptr<AccountInfo> accountInfo,
                        std::shared_ptr<DeviceIDParser> deviceIdFacade,
                        std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand,
                        std::shared_ptr<LoginPagePresenter> loginPagePresenter,
                        std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
                        std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                        std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter);
  ~AppleLoginFlowProcess() override;
  // Started by the page's Apple button.
  void Execute();

 private:
  std::shared_ptr<IAppleIDLoginTool> appleIdLoginTool_;
  // Stays empty with the mock tool, whose registration returns a default Subscription.
  Engine::Subscription loginSubscription_;
};
ENGINE_DI_FACTORY_DECL(AppleLoginFlowProcess)

}  // namespace GameNetwork
