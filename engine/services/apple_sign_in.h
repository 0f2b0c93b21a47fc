#pragma once
// The Sign in with Apple plug-in as the login scene uses it, and its headless fake with scripted outcomes.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/login_script.h"

namespace Engine {

class IdentityTokenSigner;

struct AppleUserInfo {
  std::string userId;
  std::string idToken;  // identity token the game server verifies (IdentityTokenSigner, provider "Apple")
};

// What the plug-in passes to the login's completion callback.
struct AppleLoginArgs {
  std::string error;  // empty on success
  AppleUserInfo userInfo;
};

class ISignInWithApple {
 public:
  virtual ~ISignInWithApple() = default;
  // Asks the player to sign in; the callback runs later with an error text or the user info.
  virtual void Login(std::function<void(const AppleLoginArgs&)> callback) = 0;
  // True after a successful sign-in.
  virtual bool IsLoggedIn() const = 0;
};

class FakeSignInWithApple final : public ISignInWithApple {
 public:
  explicit FakeSignInWithApple(std::shared_ptr<const IdentityTokenSigner> signer,
                               std::string defaultUserId = "000001.apple.user");
  void Login(std::function<void(const AppleLoginArgs&)> callback) override;
  bool IsLoggedIn() const override { return loggedIn_; }

  // Delivers the callbacks queued in earlier frames.
  void Update() { pending_.Run(); }
  void ScriptLogin(ScriptedLogin login) { script_.Push(std::move(login)); }
  int LoginCount() const { return loginCount_; }

 private:
  std::shared_ptr<const IdentityTokenSigner> signer_;
  LoginScript script_;
  PendingCallbacks pending_;
  bool loggedIn_ = false;
  int loginCount_ = 0;
};

}  // namespace Engine
