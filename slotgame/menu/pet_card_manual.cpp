/*
 * Builds the help window and carries a cancel click from its button to the action registered with
 * the presenter. The template attaches the parts, the view's hook checks them, and the presenter's
 * SetUp links the button to its own event. A cancel click does not hide the window here; that
 * takes a call to Close.
 */
#include "slotgame/menu/pet_card_manual.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

void PetCardManualView::SetUpHook_() {
  // PetCardManualViewTemplate supplies both parts, so this hook has to run after the template has
  // filled the object.
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(cancelButtonView_);
  cancelButtonView_->SetUp();
  // The window starts hidden and waits for the presenter's Open.
  Hide();
}

Engine::Subscription PetCardManualView::RegisterOnClickCancelButtonEvent(std::function<void()> action) {
  return cancelButtonView_->RegisterOnClick(std::move(action));
}
void PetCardManualView::PlayClickCancelButton() { Play_(GameFramework::Audio::SoundClip::No); }
void PetCardManualView::PlayOpenWindowSound() { Play_(GameFramework::Audio::SoundClip::ScaleUI); }

Engine::ObjectTemplate PetCardManualViewTemplate() {
  return Engine::ObjectTemplate("PetCardManualView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetCardManualView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton(object, "cancelButtonView_"));
  });
}

void PetCardManualPresenter::SetUp() {
  cancelClick_ = petCardManualView_->RegisterOnClickCancelButtonEvent([this] {
    petCardManualView_->PlayClickCancelButton();
    // The listener is looked up at click time, so it may be registered after SetUp.
    onClickCancelButtonEvent_.Invoke();
  });
}

void PetCardManualPresenter::Open() {
  petCardManualView_->PlayOpenWindowSound();
  petCardManualView_->Show();
}

ENGINE_DI_FACTORY(PetCardManualPresenter)

}  // namespace GameLogic::LittlePirrinGame
