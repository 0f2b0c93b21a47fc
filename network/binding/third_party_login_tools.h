#pragma once
// The outside logins an account can be bound to: Facebook, and Sign in with Apple (a mock in this build).
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"

namespace Engine {
class Console;
class IFacebookService;
class ISignInWithApple;
struct AppleLoginArgs;
struct FacebookLoginResult;
}  // namespace Engine
namespace GameFramework {
class ITimeScaleConsole;
}

namespace GameNetwork {

class ThirdPartyLoginTool {
 public:
  virtual ~ThirdPartyLoginTool() = default;
  virtual void Login() = 0;
  virtual Engine::Subscription RegisterSuccessfullyLoginEvent(std::function<void()> action) = 0;
  // The outside user id of the last successful login; empty before.
  virtual std::string GetUserId() const { return userId_; }
  // The signed identity token of that login, which the server checks before it binds.
  std::string GetIdentityToken() const { return identityToken_; }

 protected:
  std::string userId_;
  std::string identityToken_;
};

class FaceBookLoginTool : public ThirdPartyLoginTool {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ITimeScaleConsole, Engine::IFacebookService>;
  FaceBookLoginTool(std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole,
                    std::shared_ptr<Engine::IFacebookService> facebook);
  ~FaceBookLoginTool() override;

  // Raises the finished event at once when the service is up already, else when its start ends (whether
  // or not it came up).
  void Initialize();
  void Login() override;
  Engine::Subscription RegisterSuccessfullyLoginEvent(std::function<void()> action) override {
    return fbLogInEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterLoginToolInitializeFinishedEvent(std::function<void()> action) {
    return fbLoginToolFinishedEvent_.Register(std::move(action));
  }
  void OnHideGameWhenFbIsInitializing(bool isGameShown);
  void LoginResultCallback(const Engine::FacebookLoginResult& result);

 private:
  void OnFBInitializeComplete_();

  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole_;
  std::shared_ptr<Engine::IFacebookService> facebook_;
  Engine::SingleListener<> fbLogInEvent_;
  Engine::SingleListener<> fbLoginToolFinishedEvent_;
  // The service keeps its callbacks: they end with this tool.
  Engine::Subscription callbacks_;
};
ENGINE_DI_FACTORY_DECL(FaceBookLoginTool)

class IAppleIDLoginTool {
 public:
  virtual ~IAppleIDLoginTool() = default;
  virtual void Login() = 0;
  virtual Engine::Subscription RegisterSuccessfullyLoginEvent(std::function<void()> action) = 0;
  virtual std::string GetUserId() const = 0;
  // The signed identity token of the last successful login; empty before.
  virtual std::string GetIdentityToken() const = 0;
};

class AppleIDLoginTool : public ThirdPartyLoginTool, public IAppleIDLoginTool {
 public:
  using Inject = Engine::DI::Deps<Engine::ISignInWithApple, Engine::Console>;
  AppleIDLoginTool(std::shared_ptr<Engine::ISignInWithApple> signInWithApple,
                   std::shared_ptr<Engine::Console> console);
  ~AppleIDLoginTool() override;
  void Login() override;
  Engine::Subscription RegisterSuccessfullyLoginEvent(std::function<void()> action) override {
    return logInEvent_.Register(std::move(action));
  }
  std::string GetUserId() const override { return userId_; }
  std::string GetIdentityToken() const override { return identityToken_; }

 private:
  void LoginComplete_(const Engine::AppleLoginArgs& args);

  std::shared_ptr<Engine::ISignInWithApple> signInWithApple_;
  std::shared_ptr<Engine::Console> console_;
  Engine::SingleListener<> logInEvent_;
  Engine::Subscription callbacks_;
};
ENGINE_DI_FACTORY_DECL(AppleIDLoginTool)

// What this build ships: its login never completes.
class MockAppleIDLoginTool : public IAppleIDLoginTool {
 public:
  void Login() override {}
  Engine::Subscription RegisterSuccessfullyLoginEvent(std::function<void()>) override { return {}; }
  std::string GetUserId() const override { return ""; }
  std::string GetIdentityToken() const override { return ""; }
};
ENGINE_DI_FACTORY_DECL(MockAppleIDLoginTool)

// Binds the Facebook tool and the mock Apple tool.
class ThirdPartyLoginToolModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 private:
  void BindMockSignWithApple_();
};

}  // namespace GameNetwork
