/*
 * Runs a modal yes/no dialog. The template builds the object tree and hands the parts to the view,
 * whose setup checks them and hides the dialog; the presenter then hooks the two buttons and
 * passes a click on as its own event after the sound. The dialog does not close itself on an
 * answer: whoever listens has to call Hide.
 */
#include "network/login/local_login_confirm.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/toolkit/object_checker.h"
#include "network/login/play_login_audio_tool.h"
#include "ui/widgets/ui_button_view.h"

namespace GameNetwork {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

void LocalLoginConfirmView::SetParts(GameUI::UIButtonView* yesBtn, GameUI::UIButtonView* noBtn,
                                     Engine::UI::Text* text) {
  yesBtn_ = yesBtn;
  noBtn_ = noBtn;
  text_ = text;
}

void LocalLoginConfirmView::SetUpHook_() {
  // The checks come before the first use of a part, so SetParts and SetRectTransform must have run
  // before setup.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(yesBtn_);
  ObjectChecker::CheckNull(noBtn_);
  ObjectChecker::CheckNull(text_);
  yesBtn_->SetUp();
  noBtn_->SetUp();
  Hide();
}

Engine::Subscription LocalLoginConfirmView::RegisterOnClickYes(std::function<void()> action) {
  return yesBtn_->RegisterOnClick(std::move(action));
}
Engine::Subscription LocalLoginConfirmView::RegisterOnClickNo(std::function<void()> action) {
  return noBtn_->RegisterOnClick(std::move(action));
}

void LocalLoginConfirmView::Play_(SoundClip clip) const {
  // The sound tool is optional: without one the dialog works silently.
  if (playLoginAudioTool_) playLoginAudioTool_->PlayLoginSoundAfterFind(clip);
}
void LocalLoginConfirmView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }
void LocalLoginConfirmView::PlayClickYesSound() { Play_(SoundClip::Yes); }
void LocalLoginConfirmView::PlayClickNoSound() { Play_(SoundClip::No); }
void LocalLoginConfirmView::SetDescriptionContent(const std::string& content) { text_->SetText(content); }

Engine::ObjectTemplate LocalLoginConfirmViewTemplate() {
  return Engine::ObjectTemplate("LocalLoginConfirmView", [](Engine::GameObject& dialog) {
    auto* view = dialog.AddComponent<LocalLoginConfirmView>();
    view->SetRectTransform(dialog.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(dialog);  // a modal dialog: its backdrop takes the touches around it
    auto* text = dialog.CreateChild("text_").AddComponent<Engine::UI::Text>();
    // Default wording; it stays until SetDescriptionContent replaces it, which is a method of the
    // view class and not of its interface.
    text->SetText("Play without binding an account? Your progress stays on this device only.");
    view->SetParts(GameUI::CreateUIButton(dialog, "yesBtn_"), GameUI::CreateUIButton(dialog, "noBtn_"), text);
  });
}

void LocalLoginConfirmPresenter::SetUp() {
  // Registration goes straight to the view's buttons, so the view must have its parts by the time
  // this runs.
  yesClick_ = view_->RegisterOnClickYes([this] {
    view_->PlayClickYesSound();
    onClickYes_.Invoke();
  });
  noClick_ = view_->RegisterOnClickNo([this] {
    view_->PlayClickNoSound();
    onClickNo_.Invoke();
  });
}

void LocalLoginConfirmPresenter::Show() {
  view_->PlayOpenWindowSound();
  view_->Show();
}

ENGINE_DI_FACTORY(LocalLoginConfirmPresenter)

}  // namespace GameNetwork
