#pragma once
// The Facebook SDK as the login scene uses it, and its headless fake with scripted outcomes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/login_script.h"

namespace Engine {

class IdentityTokenSigner;

struct FacebookAccessToken {
  std::string userId;
  std::string tokenString;  // identity token the game server verifies (IdentityTokenSigner, provider "FB")
  std::vector<std::string> permissions;
};

struct FacebookLoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
  std::optional<FacebookAccessToken> accessToken;
};

class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
  // True once initialisation has succeeded.
  virtual bool IsInitialized() const = 0;
  // Starts initialisation; onInitComplete runs later whether or not it succeeded; onHideGame is told whether
  // the game is shown while the SDK covers it.
  virtual void Init(std::function<void()> onInitComplete,
                    std::function<void(bool isGameShown)> onHideGame) = 0;
  // Reports an app start to Facebook.
  virtual void ActivateApp() = 0;
  // Asks the player to log in granting the permissions; the callback runs later with the result.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const FacebookLoginResult&)> callback) = 0;
  // True while a user is logged in.
  virtual bool IsLoggedIn() const = 0;
  // The logged-in user's token, nothing when logged out.
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
};

class FakeFacebookService final : public IFacebookService {
 public:
  explicit FakeFacebookService(std::shared_ptr<const IdentityTokenSigner> signer,
                               std::string defaultUserId = "1000000000000001");

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
  void ActivateApp() override { ++activateCount_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const FacebookLoginResult&)> callback) override;
  bool IsLoggedIn() const override { return token_.has_value(); }
  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token_; }

  // Delivers the callbacks queued in earlier frames (the frame driver or a test calls it).
  void Update() { pending_.Run(); }

  // Scripting.
  void SetAlreadyInitialized(bool value) { initialized_ = value; }
  void SetInitSucceeds(bool value) { initSucceeds_ = value; }
  void ScriptLogin(ScriptedLogin login) { script_.Push(std::move(login)); }
  // The SDK covers or uncovers the game (raises the hide-game callback of the last Init).
  void CoverGame(bool isGameShown);
  void LogOut() { token_.reset(); }

  // Read back.
  int InitCount() const { return initCount_; }
  int ActivateCount() const { return activateCount_; }
  const std::vector<std::vector<std::string>>& LoginRequests() const { return loginRequests_; }

 private:
  std::shared_ptr<const IdentityTokenSigner> signer_;
  LoginScript script_;
  PendingCallbacks pending_;
  std::function<void(bool)> onHideGame_;
  std::optional<FacebookAccessToken> token_;
  std::vector<std::vector<std::string>> loginRequests_;
  bool initialized_ = false;
  bool initSucceeds_ = true;
  int initCount_ = 0;
  int activateCount_ = 0;
};

}  // namespace Engine
