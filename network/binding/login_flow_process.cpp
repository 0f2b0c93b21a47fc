/*
 * Runs the steps from a finished outside login to a bound account as a chain of callbacks. A
 * flow's Execute subscribes to its login tool and starts the login; the login event passes the
 * user id and token to the shared base, which refreshes the player id, sends the binding request
 * and handles the answer. Between the steps the state waits in the shared AccountInfo and in the
 * base's own members, so each step depends on the one before having filled them in.
 */
#include "network/binding/login_flow_process.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/binding/record_login_change_account_tool.h"
#include "network/binding/third_party_login_tools.h"
#include "network/commands/account_commands.h"
#include "network/login/device_id_parser.h"
#include "network/login/login_page.h"
#include "network/queued/queued_steps.h"
#include "ui/tips/tip_presenters.h"

namespace GameNetwork {

BindingFlowBase::BindingFlowBase(
    std::shared_ptr<AccountInfo> accountInfo, std::shared_ptr<DeviceIDParser> deviceIdFacade,
    std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand,
    std::shared_ptr<LoginPagePresenter> loginPagePresenter,
    std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
    std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter)
    : accountInfo_(std::move(accountInfo)),
      deviceIdFacade_(std::move(deviceIdFacade)),
      bindFbAccountCommand_(std::move(bindFbAccountCommand)),
      loginPagePresenter_(std::move(loginPagePresenter)),
      getPlayerIdQueueCommand_(std::move(getPlayerIdQueueCommand)),
      recordLoginChangeAccountTool_(std::move(recordLoginChangeAccountTool)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)) {}

BindingFlowBase::~BindingFlowBase() = default;

// Entry point into the shared part for both flows. It returns before the binding is sent if the
// player id command ends later, so everything SendBinding_ needs is stored first.
void BindingFlowBase::CatchUserIdAndGetPlayerID_(const std::string& userId, const std::string& identityToken,
                                                 BindAccountType bindType) {
  accountInfo_->FBPlayerID = userId;
  identityToken_ = identityToken;
  bindType_ = bindType;
  // Registered before Execute, so that an end raised during the call itself still reaches
  // SendBinding_.
  playerIdEnd_ = getPlayerIdQueueCommand_->RegisterOnEndOfExecuted([this] { SendBinding_(); });
  getPlayerIdQueueCommand_->Execute();
}

// Reads the player id only now, after the player id command has ended, so the request carries the
// value held at that moment and not the one from when the login succeeded.
void BindingFlowBase::SendBinding_() {
  answerSubscription_ = bindFbAccountCommand_->SendBindFBAccountProtocol(
      deviceIdFacade_->GetDeviceID(), accountInfo_->PlayerIdText(), accountInfo_->FBPlayerID, bindType_,
      identityToken_,
      [this](std::shared_ptr<BindFBAccountResultPackage> answer) { OnReceivePackageEvent_(*answer); });
}

void BindingFlowBase::OnReceivePackageEvent_(const BindFBAccountResultPackage& answer) {
  // Cleared before the result is looked at, so the token is dropped after a refusal as well as
  // after a success. Another attempt has to go through the login again to get one.
  identityToken_.clear();
  if (!answer.BindResult) {
    SetLoginFailedPageState_();
    return;
  }
  // The account has to be updated before the page, because the page step reads the player id back
  // from accountInfo_.
  SetAccountInfoAfterCheck_(answer);
  SetLoginSuccessPageState_();
}

// A refusal only opens a tip. The login page's buttons, isBindingFB and the player id stay as they
// were.
void BindingFlowBase::SetLoginFailedPageState_() {
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("BindingThirdPartyFailed"));
  simpleTipViewPresenter_->Open();
}

void BindingFlowBase::SetAccountInfoAfterCheck_(const BindFBAccountResultPackage& answer) {
  // Set for an Apple binding too: despite its name, the flag is not chosen by bindType_.
  accountInfo_->isBindingFB = true;
  // The answer's id replaces the one that was sent, so from here on the game uses whichever
  // account the server named.
  accountInfo_->playerId = answer.PlayerID;
}

void BindingFlowBase::SetLoginSuccessPageState_() {
  loginPagePresenter_->CloseThirdPartyLoginButton();
  loginPagePresenter_->CloseLocalLoginAndPlayInstantButton();
  loginPagePresenter_->OpenPlayInstantButton();
  // Shows the id just taken from the answer: if PlayerIdText() gives "42", the page reads
  // "PlayerID: 42".
  loginPagePresenter_->SetPlayerID("PlayerID: " + accountInfo_->PlayerIdText());
  // Raises NullReferenceException when the recorder object doesn't exist. Being last, it can't
  // keep the page from reaching its bound state.
  recordLoginChangeAccountTool_->RecordBoundAccount();
}

FacebookLoginFlowProcess::FacebookLoginFlowProcess(
    std::shared_ptr<FaceBookLoginTool> faceBookLoginTool, std::shared_ptr<AccountInfo> accountInfo,
    std::shared_ptr<DeviceIDParser> deviceIdFacade,
    std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand,
    std::shared_ptr<LoginPagePresenter> loginPagePresenter,
    std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
    std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter)
    : BindingFlowBase(std::move(accountInfo), std::move(deviceIdFacade), std::move(bindFbAccountCommand),
                      std::move(loginPagePresenter), std::move(getPlayerIdQueueCommand),
                      std::move(recordLoginChangeAccountTool), std::move(localizationTextHandler),
                      std::move(simpleTipViewPresenter)),
      faceBookLoginTool_(std::move(faceBookLoginTool)) {}

FacebookLoginFlowProcess::~FacebookLoginFlowProcess() = default;

// Subscribes before it starts the login, so a login that completes at once is not missed.
void FacebookLoginFlowProcess::Execute() {
  // The tool was initialised when the scene set up.
  loginSubscription_ = faceBookLoginTool_->RegisterSuccessfullyLoginEvent([this] {
    // The tool stores the user id and token before it raises the event, so both belong to the
    // login that just succeeded.
    CatchUserIdAndGetPlayerID_(faceBookLoginTool_->GetUserId(), faceBookLoginTool_->GetIdentityToken(),
                               BindAccountType::FB);
  });
  faceBookLoginTool_->Login();
}

ENGINE_DI_FACTORY(FacebookLoginFlowProcess)

AppleLoginFlowProcess::AppleLoginFlowProcess(
    std::shared_ptr<IAppleIDLoginTool> appleIdLoginTool, std::shared_ptr<AccountInfo> accountInfo,
    std::shared_ptr<DeviceIDParser> deviceIdFacade,
    std::shared_ptr<BindFBAccountCommand> bindFbAccountCommand,
    std::shared_ptr<LoginPagePresenter> loginPagePresenter,
    std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
    std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter)
    : BindingFlowBase(std::move(accountInfo), std::move(deviceIdFacade), std::move(bindFbAccountCommand),
                      std::move(loginPagePresenter), std::move(getPlayerIdQueueCommand),
                      std::move(recordLoginChangeAccountTool), std::move(localizationTextHandler),
                      std::move(simpleTipViewPresenter)),
      appleIdLoginTool_(std::move(appleIdLoginTool)) {}

AppleLoginFlowProcess::~AppleLoginFlowProcess() = default;

// Same steps as the Facebook flow, told apart on the request by BindAccountType::Apple. With the
// mock tool bound, Login does nothing and no event arrives, so the chain stops here.
void AppleLoginFlowProcess::Execute() {
  loginSubscription_ = appleIdLoginTool_->RegisterSuccessfullyLoginEvent([this] {
    CatchUserIdAndGetPlayerID_(appleIdLoginTool_->GetUserId(), appleIdLoginTool_->GetIdentityToken(),
                               BindAccountType::Apple);
  });
  appleIdLoginTool_->Login();
}

ENGINE_DI_FACTORY(AppleLoginFlowProcess)

}  // namespace GameNetwork
