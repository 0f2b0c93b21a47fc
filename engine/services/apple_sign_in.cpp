/*
 * Login takes its scripted outcome at once but queues the answer; a later Update issues the token,
 * sets the logged-in flag and then calls back.
 */
#include "engine/services/apple_sign_in.h"

#include <stdexcept>

#include "engine/services/identity_token.h"

namespace Engine {

FakeSignInWithApple::FakeSignInWithApple(std::shared_ptr<const IdentityTokenSigner> signer,
                                         std::string defaultUserId)
    : signer_(std::move(signer)), script_(std::move(defaultUserId)) {
  if (!signer_) throw std::invalid_argument("FakeSignInWithApple needs a token signer");
}

void FakeSignInWithApple::Login(std::function<void(const AppleLoginArgs&)> callback) {
  ++loginCount_;
  // Drawn here and not on delivery, so outcomes follow the order of the Login calls.
  ScriptedLogin login = script_.Next();
  pending_.Add([this, login, callback = std::move(callback)] {
    AppleLoginArgs args;
    switch (login.outcome) {
      case LoginOutcome::Success:
        args.userInfo = {login.userId, signer_->Issue("Apple", login.userId)};
        loggedIn_ = true;
        break;
      // Cancel and failure leave loggedIn_ as it was, so an earlier success still counts.
      case LoginOutcome::Cancel:
        args.error = "The user canceled the sign-in.";
        break;
      case LoginOutcome::Failure:
        args.error = login.error.empty() ? "Sign-in failed" : login.error;
        break;
    }
    if (callback) callback(args);
  });
}

}  // namespace Engine
