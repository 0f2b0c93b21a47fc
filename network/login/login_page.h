/*
 * Declares a view that shows and hides the parts of the page and a presenter that passes display
 * calls on to it and turns four button clicks into four events. The code needs this order:
 * SetParts, then the view's setup, then the presenter's SetUp. Which buttons are open at a given
 * moment is the caller's decision; no login state is kept here.
 */
#pragma once
// The login page: quick play, the Facebook and Apple bindings, instant play once the account is bound,
// the player id and version texts.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameNetwork {

class PlayLoginAudioTool;

class ILoginPageView {
 public:
  virtual ~ILoginPageView() = default;
  // There is no matching Show: through this interface a hidden page cannot be brought back.
  virtual void Hide() = 0;
  // Shows the object that covers the page while the main scene takes over.
  virtual void OpenMainSceneBlockObject() = 0;
  virtual void SetVersionNumber(const std::string& version) = 0;
  virtual Engine::Subscription RegisterOnClickQuickPlay(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickLoginWithApple(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickLoginWithFB(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickInstantBtn(std::function<void()> action) = 0;
  // This pair has no counterpart on the presenter; code that switches the Apple button by itself
  // needs the view interface.
  virtual void OpenAppleLoginButton() = 0;
  virtual void CloseAppleLoginButton() = 0;
  // Opens the "Checking data..." notice, which setup leaves closed; CloseCheckDataObject takes it
  // away.
  virtual void OpenCheckDataObject() = 0;
  virtual void CloseCheckDataObject() = 0;
  // Shows the Facebook button and enables its action.
  virtual void OpenFBButton() = 0;
  virtual void SetPlayerID(const std::string& text) = 0;
  // Hides the Facebook and Apple buttons.
  virtual void CloseThirdPartyLoginButton() = 0;
  // Affects quick play alone; a change to instant play also needs OpenPlayInstantButton.
  virtual void CloseLocalLoginAndPlayInstantButton() = 0;
  virtual void OpenPlayInstantButton() = 0;
  virtual void PlayOnClickButtonSound() = 0;
};

class LoginPageView : public GameFramework::ScreenViewBase, public ILoginPageView {
 public:
  // Filled by name: of the eight pointers four share one type, and as positional arguments they
  // could be swapped without the compiler noticing.
  struct Parts {
    GameUI::UIButtonView* localLoginBtn = nullptr;
    GameUI::UIButtonView* appleLoginButton = nullptr;
    GameUI::UIButtonView* fbLoginButton = nullptr;
    GameUI::UIButtonView* instantPlayBtn = nullptr;
    Engine::UI::Text* playerIDText = nullptr;
    Engine::UI::Text* versionText = nullptr;
    Engine::GameObject* checkDataObject = nullptr;
    Engine::GameObject* blockMainSceneObject = nullptr;
  };
  // Copies the pointers and tests nothing; the null checks wait for SetUpHook_.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetPlayLoginAudioTool(std::shared_ptr<PlayLoginAudioTool> tool) {
    playLoginAudioTool_ = std::move(tool);
  }

  // Needed because the interface's Hide is pure and belongs to a separate base; the qualified call
  // reaches the screen base instead of recursing.
  void Hide() override { ScreenViewBase::Hide(); }
  void OpenMainSceneBlockObject() override;
  void SetVersionNumber(const std::string& version) override;
  Engine::Subscription RegisterOnClickQuickPlay(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickLoginWithApple(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickLoginWithFB(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickInstantBtn(std::function<void()> action) override;
  void OpenAppleLoginButton() override;
  void CloseAppleLoginButton() override;
  void OpenCheckDataObject() override;
  void CloseCheckDataObject() override;
  void OpenFBButton() override;
  void SetPlayerID(const std::string& text) override;
  void CloseThirdPartyLoginButton() override;
  void CloseLocalLoginAndPlayInstantButton() override;
  void OpenPlayInstantButton() override;
  void PlayOnClickButtonSound() override;

 protected:
  // Checks every part, sets up the four buttons and hides instant play and both objects.
  void SetUpHook_() override;

 private:
  // Not owned: pointers into the page's own object tree, valid while that tree lives.
  Parts parts_;
  // May stay null, in which case PlayOnClickButtonSound does nothing.
  std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool_;
};

// "LoginPageView" with "localLoginBtn_", "appleLoginButton_", "fbLoginButton_", "instantPlayBtn_",
// "playerIDText_", "versionText_", "checkDataObject_" and "blockMainSceneObject_".
Engine::ObjectTemplate LoginPageViewTemplate();

// Stands between the login flow and the page. It remembers nothing about which parts are open, so
// calling a display method twice simply repeats the call to the view.
class LoginPagePresenter {
 public:
  using Inject = Engine::DI::Deps<ILoginPageView>;
  explicit LoginPagePresenter(std::shared_ptr<ILoginPageView> view) : view_(std::move(view)) {}

  // Each button plays the click sound, then raises its event.
  void SetUp();
  void SetVersionNumber(const std::string& version) { view_->SetVersionNumber(version); }
  void SetPlayerID(const std::string& text) { view_->SetPlayerID(text); }
  void OpenFBButton() { view_->OpenFBButton(); }
  void CloseThirdPartyLoginButton() { view_->CloseThirdPartyLoginButton(); }
  void CloseLocalLoginAndPlayInstantButton() { view_->CloseLocalLoginAndPlayInstantButton(); }
  void OpenPlayInstantButton() { view_->OpenPlayInstantButton(); }
  void OpenCheckDataObject() { view_->OpenCheckDataObject(); }
  void CloseCheckDataObject() { view_->CloseCheckDataObject(); }
  void OpenMainSceneBlockObject() { view_->OpenMainSceneBlockObject(); }
  void Hide() { view_->Hide(); }
  // Registers with the presenter's event, not the button, so it works before SetUp too; the same
  // holds for the three below.
  Engine::Subscription RegisterOnClickQuickPlay(std::function<void()> action) {
    return onClickQuickPlayEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickLoginWithApple(std::function<void()> action) {
    return onClickLoginWithAppleEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickLoginWithFB(std::function<void()> action) {
    return onClickLoginWithFBEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickInstantBtn(std::function<void()> action) {
    return onClickInstantBtnEvent_.Register(std::move(action));
  }

 private:
  std::shared_ptr<ILoginPageView> view_;
  // Outgoing events, one per button, raised from inside that button's click callback.
  Engine::SingleListener<> onClickQuickPlayEvent_;
  Engine::SingleListener<> onClickLoginWithAppleEvent_;
  Engine::SingleListener<> onClickLoginWithFBEvent_;
  Engine::SingleListener<> onClickInstantBtnEvent_;
  // Incoming links to the view's buttons, set by SetUp. Their callbacks use view_ and the events
  // above through this, so the presenter must not go away while a click can still arrive.
  Engine::Subscription quickPlayClick_;
  Engine::Subscription appleClick_;
  Engine::Subscription fbClick_;
  Engine::Subscription instantClick_;
};
ENGINE_DI_FACTORY_DECL(LoginPagePresenter)

}  // namespace GameNetwork
