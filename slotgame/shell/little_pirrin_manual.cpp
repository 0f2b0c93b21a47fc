/*
 * Builds the manual's button and page from templates, wires them through their presenters and
 * binds them in the container. A click on the help button travels from the button view through its
 * presenter to the setter's handler, which has the detail presenter show the page; the leave
 * button takes the same way back to hide it.
 */
#include "slotgame/shell/little_pirrin_manual.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// Checks the parts the template assigned, then sets up the inner button, which this view does
// itself before handlers are registered on it.
void LittlePirrinManualButtonView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(uiButtonView_);
  uiButtonView_->SetUp();
}

Engine::Subscription LittlePirrinManualButtonView::RegisterFeedManualButtonClickEvent(
    std::function<void()> action) {
  return uiButtonView_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate LittlePirrinManualButtonViewTemplate() {
  return Engine::ObjectTemplate("LittlePirrinManualButtonView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LittlePirrinManualButtonView>();
    // The transform and the button are handed over while the object is built, because SetUpHook_
    // checks both for null.
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton(object, "uiButtonView_"));
  });
}

void LittlePirrinManualDetailView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(leaveManualButton_);
  leaveManualButton_->SetUp();
  // The page starts closed and stays so until the help button opens it.
  Hide();
}

Engine::Subscription LittlePirrinManualDetailView::RegisterLeaveManualDetailButtonClickEvent(
    std::function<void()> action) {
  return leaveManualButton_->RegisterOnClick(std::move(action));
}

void LittlePirrinManualDetailView::PlayLeaveManualDetailButtonClickedSound() {
  // The player is injected when the container activates the view; without one the page still
  // works, only silently.
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::No);
}

void LittlePirrinManualDetailView::PlayOpenFeedManualDetailUISound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::Bet);
}

Engine::ObjectTemplate LittlePirrinManualDetailViewTemplate() {
  return Engine::ObjectTemplate("LittlePirrinManualDetailView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LittlePirrinManualDetailView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton(object, "leaveManualButton_"));
  });
}

void LittlePirrinManualDetailPresenter::PlayOpenManualDetailSoundAfterShow() {
  littlePirrinManualDetailView_->Show();
  littlePirrinManualDetailView_->PlayOpenFeedManualDetailUISound();
}

// Both registrations go through presenters, so the setter never touches a view. Running it again
// overwrites the two stored subscriptions.
void LittlePirrinGameManualSetter::SetUp() {
  openSubscription_ = littlePirrinManualButtonPresenter_->RegisterFeedManualButtonClickEvent(
      [this] { littlePirrinManualDetailPresenter_->PlayOpenManualDetailSoundAfterShow(); });
  leaveSubscription_ = littlePirrinManualDetailPresenter_->RegisterLeaveManualDetailButtonClickEvent([this] {
    // Closing and sound are separate calls, since CloseManualDetail alone is silent.
    littlePirrinManualDetailPresenter_->CloseManualDetail();
    littlePirrinManualDetailPresenter_->PlayLeaveManualDetailButtonClickedSound();
  });
}

ENGINE_DI_FACTORY(LittlePirrinManualButtonPresenter)
ENGINE_DI_FACTORY(LittlePirrinManualDetailPresenter)
ENGINE_DI_FACTORY(LittlePirrinGameManualSetter)

FeedManualModule::FeedManualModule()
    : manualButtonView_(LittlePirrinManualButtonViewTemplate()),
      manualDetailView_(LittlePirrinManualDetailViewTemplate()) {}

void FeedManualModule::Load() {
  // Singletons, so the setter and any other user of the presenter act on the same page.
  kernel_->Bind<LittlePirrinManualButtonPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<LittlePirrinManualDetailPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ILittlePirrinManualButtonView>(), manualButtonView_).InSingletonScope();
  ToTemplate(kernel_->Bind<ILittlePirrinManualDetailView>(), manualDetailView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ILittlePirrinManualDetailView& view) {
        // The interface has no setter for the player, hence the cast to the concrete view. A cast
        // to a reference throws std::bad_cast on failure, so a template set for this binding must
        // yield a LittlePirrinManualDetailView.
        dynamic_cast<LittlePirrinManualDetailView&>(view).SetGameSoundPlayer(
            context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // The slot game's procedure takes the setter; nothing else shares it.
  kernel_->Bind<LittlePirrinGameManualSetter>().ToSelf();
}

}  // namespace GameLogic::LittlePirrinGame
