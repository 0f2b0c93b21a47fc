/*
 * Wraps the Facebook and Apple services behind one pattern: start a login, check its outcome in a
 * callback, store the user id and token, then raise the success event. A login that fails or is
 * cancelled is only logged, so listeners hear nothing. The module at the end decides which tools
 * the container hands out.
 */
#include "network/binding/third_party_login_tools.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "framework/application/time_scale.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

using Logging::GameLogger;
using Logging::LogLevelEnum;

FaceBookLoginTool::FaceBookLoginTool(std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole,
                                     std::shared_ptr<Engine::IFacebookService> facebook)
    : timeScaleConsole_(std::move(timeScaleConsole)), facebook_(std::move(facebook)) {}

FaceBookLoginTool::~FaceBookLoginTool() = default;

void FaceBookLoginTool::Initialize() {
  if (facebook_->IsInitialized()) {
    // A service that is already up gets no Init call, so its completion callback can't be relied
    // on; activation and the event happen here instead.
    facebook_->ActivateApp();
    fbLoginToolFinishedEvent_.Invoke();
    return;
  }
  // Guard ties the callbacks, which capture this, to the callbacks_ member.
  facebook_->Init(
      callbacks_.Guard([this] { OnFBInitializeComplete_(); }),
      callbacks_.Guard([this](bool isGameShown) { OnHideGameWhenFbIsInitializing(isGameShown); }));
}

void FaceBookLoginTool::OnFBInitializeComplete_() {
  if (facebook_->IsInitialized()) {
    facebook_->ActivateApp();
  } else {
    GameLogger::Log(LogLevelEnum::Error, "Couldn't initialize");
  }
  // Raised after a failed start too, so whoever waits for the tool is not left hanging.
  fbLoginToolFinishedEvent_.Invoke();
}

// The argument means shown, not hidden: false stops game time, true starts it again.
void FaceBookLoginTool::OnHideGameWhenFbIsInitializing(bool isGameShown) {
  if (isGameShown) {
    timeScaleConsole_->StartTime();
  } else {
    timeScaleConsole_->StopTime();
  }
}

void FaceBookLoginTool::Login() {
  facebook_->LogInWithReadPermissions(
      {"public_profile", "email"},
      callbacks_.Guard([this](const Engine::FacebookLoginResult& result) { LoginResultCallback(result); }));
}

// The result argument is ignored; the outcome is read from the service's login state and token.
void FaceBookLoginTool::LoginResultCallback(const Engine::FacebookLoginResult&) {
  auto token = facebook_->IsLoggedIn() ? facebook_->CurrentAccessToken() : std::nullopt;
  if (!token) {
    GameLogger::Log(LogLevelEnum::Info, "User cancelled login");
    return;
  }
  // The outside user id stays out of the console.
  userId_ = token->userId;
  // Both values are stored before the event, because its listener reads them straight back through
  // the getters.
  identityToken_ = token->tokenString;
  fbLogInEvent_.Invoke();
}

ENGINE_DI_FACTORY(FaceBookLoginTool)

AppleIDLoginTool::AppleIDLoginTool(std::shared_ptr<Engine::ISignInWithApple> signInWithApple,
                                   std::shared_ptr<Engine::Console> console)
    : signInWithApple_(std::move(signInWithApple)), console_(std::move(console)) {}

AppleIDLoginTool::~AppleIDLoginTool() = default;

void AppleIDLoginTool::Login() {
  signInWithApple_->Login(
      callbacks_.Guard([this](const Engine::AppleLoginArgs& args) { LoginComplete_(args); }));
}

void AppleIDLoginTool::LoginComplete_(const Engine::AppleLoginArgs& args) {
  // An error text means the login failed: it is logged and the earlier id and token stay
  // unchanged.
  if (!args.error.empty()) {
    console_->Log(args.error);
    return;
  }
  userId_ = args.userInfo.userId;
  identityToken_ = args.userInfo.idToken;
  logInEvent_.Invoke();
}

ENGINE_DI_FACTORY(AppleIDLoginTool)
ENGINE_DI_FACTORY(MockAppleIDLoginTool)

void ThirdPartyLoginToolModule::Load() {
  // A singleton, so the tool that was initialised and the one the login flow uses are the same
  // object.
  kernel_->Bind<FaceBookLoginTool>().ToSelf().InSingletonScope();
  BindMockSignWithApple_();
}

void ThirdPartyLoginToolModule::BindMockSignWithApple_() {
  // Shipping the real Apple login means binding AppleIDLoginTool here; the flow sees only the
  // interface.
  kernel_->Bind<IAppleIDLoginTool>().To<MockAppleIDLoginTool>().InSingletonScope();
}

}  // namespace GameNetwork
