/*
 * Init and login requests are counted or recorded at once, while their effects wait in one shared
 * queue until Update runs them in call order. State changes before the caller's callback runs, so
 * the callback already sees the new token or initialised flag.
 */
#include "engine/services/facebook_service.h"

#include <stdexcept>

#include "engine/services/identity_token.h"

namespace Engine {

FakeFacebookService::FakeFacebookService(std::shared_ptr<const IdentityTokenSigner> signer,
                                         std::string defaultUserId)
    : signer_(std::move(signer)), script_(std::move(defaultUserId)) {
  if (!signer_) throw std::invalid_argument("FakeFacebookService needs a token signer");
}

void FakeFacebookService::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  ++initCount_;
  onHideGame_ = std::move(onHideGame);
  pending_.Add([this, done = std::move(onInitComplete)] {
    // initSucceeds_ is read on delivery, so a change made between Init and Update still counts. A
    // failed init does not clear a flag set earlier.
    if (initSucceeds_) initialized_ = true;
    if (done) done();
  });
}

void FakeFacebookService::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                   std::function<void(const FacebookLoginResult&)> callback) {
  loginRequests_.push_back(permissions);
  ScriptedLogin login = script_.Next();
  pending_.Add([this, login, permissions, callback = std::move(callback)] {
    FacebookLoginResult result;
    switch (login.outcome) {
      case LoginOutcome::Success:
        // The requested permissions are all reported as granted. Cancel and failure keep any
        // previous token.
        token_ = FacebookAccessToken{login.userId, signer_->Issue("FB", login.userId), permissions};
        result.accessToken = token_;
        break;
      case LoginOutcome::Cancel:
        result.cancelled = true;
        break;
      case LoginOutcome::Failure:
        result.error = login.error.empty() ? "Login failed" : login.error;
        break;
    }
    if (callback) callback(result);
  });
}

void FakeFacebookService::CoverGame(bool isGameShown) {
  // Runs directly, without waiting for Update; does nothing before an Init that gave a handler.
  if (onHideGame_) onHideGame_(isGameShown);
}

}  // namespace Engine
