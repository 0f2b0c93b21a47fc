/*
 * Runs the login page as a view and a presenter. The template creates the texts, buttons and
 * overlay objects and hands them to the view; setup checks them and puts the page in its opening
 * state; the view's small methods then switch parts on and off as the login moves on. A click
 * travels from the button to the presenter, which has the sound played and raises the matching
 * event, and what happens next is left to the listener.
 */
#include "network/login/login_page.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "network/login/play_login_audio_tool.h"
#include "ui/widgets/ui_button_view.h"

namespace GameNetwork {

using GameFramework::ObjectChecker;
using GameUI::UIButtonView;

void LoginPageView::SetUpHook_() {
  // The other methods use the parts without a check of their own, so a missing one has to be found
  // here; SetParts must therefore run before setup.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.localLoginBtn);
  ObjectChecker::CheckNull(parts_.appleLoginButton);
  ObjectChecker::CheckNull(parts_.fbLoginButton);
  ObjectChecker::CheckNull(parts_.instantPlayBtn);
  ObjectChecker::CheckNull(parts_.playerIDText);
  ObjectChecker::CheckNull(parts_.versionText);
  ObjectChecker::CheckNull(parts_.checkDataObject);
  ObjectChecker::CheckNull(parts_.blockMainSceneObject);
  parts_.localLoginBtn->SetUp();
  parts_.appleLoginButton->SetUp();
  parts_.fbLoginButton->SetUp();
  parts_.instantPlayBtn->SetUp();
  // Instant play and both overlay objects start hidden until their Open methods are called; this
  // hook hides none of the other three buttons.
  parts_.instantPlayBtn->Hide();
  parts_.checkDataObject->SetActive(false);
  parts_.blockMainSceneObject->SetActive(false);
}

// One way: apart from setup, the page has no method that hides this object again.
void LoginPageView::OpenMainSceneBlockObject() { parts_.blockMainSceneObject->SetActive(true); }
void LoginPageView::SetVersionNumber(const std::string& version) { parts_.versionText->SetText(version); }

Engine::Subscription LoginPageView::RegisterOnClickQuickPlay(std::function<void()> action) {
  return parts_.localLoginBtn->RegisterOnClick(std::move(action));
}
Engine::Subscription LoginPageView::RegisterOnClickLoginWithApple(std::function<void()> action) {
  return parts_.appleLoginButton->RegisterOnClick(std::move(action));
}
Engine::Subscription LoginPageView::RegisterOnClickLoginWithFB(std::function<void()> action) {
  return parts_.fbLoginButton->RegisterOnClick(std::move(action));
}
Engine::Subscription LoginPageView::RegisterOnClickInstantBtn(std::function<void()> action) {
  return parts_.instantPlayBtn->RegisterOnClick(std::move(action));
}

void LoginPageView::OpenAppleLoginButton() { parts_.appleLoginButton->Show(); }
void LoginPageView::CloseAppleLoginButton() { parts_.appleLoginButton->Hide(); }
void LoginPageView::OpenCheckDataObject() { parts_.checkDataObject->SetActive(true); }
void LoginPageView::CloseCheckDataObject() { parts_.checkDataObject->SetActive(false); }

void LoginPageView::OpenFBButton() {
  // Answers both halves of the template's starting state, inactive and with the action disabled.
  // The action goes first, so the button is live when it appears.
  parts_.fbLoginButton->EnableAction();
  parts_.fbLoginButton->Show();
}

void LoginPageView::SetPlayerID(const std::string& text) { parts_.playerIDText->SetText(text); }

void LoginPageView::CloseThirdPartyLoginButton() {
  // Hides without DisableAction, so what OpenFBButton enabled is not taken back here.
  parts_.fbLoginButton->Hide();
  parts_.appleLoginButton->Hide();
}

// Hides the quick play button alone; instant play has its own switch below.
void LoginPageView::CloseLocalLoginAndPlayInstantButton() { parts_.localLoginBtn->Hide(); }
void LoginPageView::OpenPlayInstantButton() { parts_.instantPlayBtn->Show(); }

void LoginPageView::PlayOnClickButtonSound() {
  if (playLoginAudioTool_)
    playLoginAudioTool_->PlayLoginSoundAfterFind(GameFramework::Audio::SoundClip::Icon);
}

namespace {

// The label goes on a child object, apart from the button's own one; the pointer returned is for
// wiring, not ownership.
UIButtonView* LabelledButton(Engine::GameObject& parent, const std::string& name, const std::string& label) {
  UIButtonView* button = GameUI::CreateUIButton<UIButtonView>(parent, name);
  button->GetGameObject().CreateChild("Label").AddComponent<Engine::UI::Text>()->SetText(label);
  return button;
}

}  // namespace

Engine::ObjectTemplate LoginPageViewTemplate() {
  return Engine::ObjectTemplate("LoginPageView", [](Engine::GameObject& page) {
    auto* view = page.AddComponent<LoginPageView>();
    view->SetRectTransform(page.AddComponent<Engine::RectTransform>());
    LoginPageView::Parts parts;
    parts.playerIDText = page.CreateChild("playerIDText_").AddComponent<Engine::UI::Text>();
    parts.versionText = page.CreateChild("versionText_").AddComponent<Engine::UI::Text>();
    parts.localLoginBtn = LabelledButton(page, "localLoginBtn_", "Quick play");
    parts.fbLoginButton = LabelledButton(page, "fbLoginButton_", "Log in with Facebook");
    // Until the Facebook service has come up.
    parts.fbLoginButton->GetGameObject().SetActive(false);
    // Turned off as well as hidden, so the button needs OpenFBButton, which reverses both, and not
    // a plain Show.
    parts.fbLoginButton->DisableAction();
    parts.appleLoginButton = LabelledButton(page, "appleLoginButton_", "Sign in with Apple");
    parts.instantPlayBtn = LabelledButton(page, "instantPlayBtn_", "Play");
    Engine::GameObject& checkData = page.CreateChild("checkDataObject_");
    checkData.AddComponent<Engine::UI::Text>()->SetText("Checking data...");
    parts.checkDataObject = &checkData;
    Engine::GameObject& block = page.CreateChild("blockMainSceneObject_");
    block.AddComponent<Engine::RectTransform>();
    parts.blockMainSceneObject = &block;
    // Handed over last because parts is copied: a pointer filled in afterwards would not reach the
    // view.
    view->SetParts(parts);
  });
}

void LoginPagePresenter::SetUp() {
  // The view must have its parts when this runs, as registration goes straight to the buttons. In
  // the four callbacks the sound comes first, so it is requested before a listener can hide the
  // page or change scene.
  quickPlayClick_ = view_->RegisterOnClickQuickPlay([this] {
    view_->PlayOnClickButtonSound();
    onClickQuickPlayEvent_.Invoke();
  });
  appleClick_ = view_->RegisterOnClickLoginWithApple([this] {
    view_->PlayOnClickButtonSound();
    onClickLoginWithAppleEvent_.Invoke();
  });
  fbClick_ = view_->RegisterOnClickLoginWithFB([this] {
    view_->PlayOnClickButtonSound();
    onClickLoginWithFBEvent_.Invoke();
  });
  instantClick_ = view_->RegisterOnClickInstantBtn([this] {
    view_->PlayOnClickButtonSound();
    onClickInstantBtnEvent_.Invoke();
  });
}

ENGINE_DI_FACTORY(LoginPagePresenter)

}  // namespace GameNetwork
