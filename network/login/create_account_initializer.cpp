/*
 * Runs a chain of callbacks: the Facebook tool finishes initializing, its button opens, the player
 * id is requested, the page is updated and the registered listener is told. Initialize starts the
 * chain, and each later step is entered only from the event before it.
 */
#include "network/login/create_account_initializer.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/binding/third_party_login_tools.h"
#include "network/login/login_page.h"
#include "network/queued/queued_steps.h"

namespace GameNetwork {

CreateAccountInitializer::CreateAccountInitializer(
    std::shared_ptr<FaceBookLoginTool> facebookLoginTool,
    std::shared_ptr<LoginPagePresenter> loginPagePresenter,
    std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
    std::shared_ptr<AccountInfo> accountInfo)
    : facebookLoginTool_(std::move(facebookLoginTool)),
      loginPagePresenter_(std::move(loginPagePresenter)),
      getPlayerIdQueueCommand_(std::move(getPlayerIdQueueCommand)),
      accountInfo_(std::move(accountInfo)) {}

CreateAccountInitializer::~CreateAccountInitializer() = default;

void CreateAccountInitializer::Initialize() {
  // Registered before Initialize is called, so that a tool which finishes at once still finds its
  // listener.
  toolFinished_ = facebookLoginTool_->RegisterLoginToolInitializeFinishedEvent(
      [this] { FBLoginToolInitializeFinishedEvent_(); });
  facebookLoginTool_->Initialize();
}

void CreateAccountInitializer::FBLoginToolInitializeFinishedEvent_() {
  loginPagePresenter_->OpenFBButton();
  CheckFbBindingStatus_();
}

void CreateAccountInitializer::CheckFbBindingStatus_() {
  // The same order again: listen first, then execute.
  playerIdEnd_ = getPlayerIdQueueCommand_->RegisterOnEndOfExecuted([this] { OnGetSuccess_(); });
  getPlayerIdQueueCommand_->Execute();
}

void CreateAccountInitializer::OnGetSuccess_() {
  loginPagePresenter_->SetPlayerID("PlayerID: " + accountInfo_->PlayerIdText());
  if (accountInfo_->isBindingFB) {
    loginPagePresenter_->CloseThirdPartyLoginButton();
    // The instant-play button is opened after the call that closes it together with the local
    // login, so it alone remains.
    loginPagePresenter_->CloseLocalLoginAndPlayInstantButton();
    loginPagePresenter_->OpenPlayInstantButton();
  }
  // Comes last, so the listener finds the page already in its final state.
  onGetPlayerIdEnd_.Invoke();
}

ENGINE_DI_FACTORY(CreateAccountInitializer)

}  // namespace GameNetwork
