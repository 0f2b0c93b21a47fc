/*
 * Drives the start button and the auto-play group by passing view calls on to UIButtonView parts.
 * Each template function builds the object tree, adds the view and hands it its parts; the set-up
 * hook then checks those parts and sets the buttons up. The other methods use the part pointers
 * without a check, so the parts must be in place before any of them is called. Click sounds go
 * through Play_, and the view registers no click listeners itself: callers do, and hold the
 * returned subscription.
 */
#include "slotgame/betting/gambling_views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

using GameFramework::Audio::SoundClip;

void GamblingStartView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(startButton_);
  startButton_->SetUp();
}

Engine::Subscription GamblingStartView::RegisterOnClickGamblingStartButtonEvent(
    std::function<void()> action) {
  return startButton_->RegisterOnClick(std::move(action));
}

void GamblingStartView::DisableButton() { startButton_->DisableAction(); }

void GamblingStartView::EnableButton() { startButton_->EnableAction(); }

void GamblingStartView::ClearButtonsAction() { startButton_->ClearOnClickEvent(); }

void GamblingStartView::PlayInputButtonSound() { Play_(SoundClip::Bet); }

Engine::ObjectTemplate GamblingStartViewTemplate() {
  // The lambda captures nothing and hangs all it makes on the object it is given, so no state is
  // shared between built views.
  return Engine::ObjectTemplate("GamblingStartView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GamblingStartView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton<GameUI::UIButtonView>(object, "startButton_"));
  });
}

void AutoPlayView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(pressingAutoPlayImage_);
  GameFramework::ObjectChecker::CheckNull(autoPlayButton_);
  GameFramework::ObjectChecker::CheckNull(cancelAutoPlayButton_);
  autoPlayButton_->SetUp();
  cancelAutoPlayButton_->SetUp();
  // The auto-play button's visibility is left alone here; InitializeAutoPlayButton() sets all
  // three parts outright.
  cancelAutoPlayButton_->Hide();
  pressingAutoPlayImage_->SetActive(false);
}

// Sets all three parts on every call, so a look never depends on the one before. With (false,
// true) the cancel button and pressing image replace the auto-play button, (true, false) reverses
// that, and (false, false) leaves none of them active.
void AutoPlayView::SetLook_(bool autoPlay, bool running) {
  autoPlayButton_->SetActive(autoPlay);
  cancelAutoPlayButton_->SetActive(running);
  pressingAutoPlayImage_->SetActive(running);
}

void AutoPlayView::SetStartAutoPlayButtons() { SetLook_(false, true); }

void AutoPlayView::InitializeAutoPlayButton() { SetLook_(true, false); }

void AutoPlayView::CloseAllButtons() { SetLook_(false, false); }

Engine::Subscription AutoPlayView::RegisterOnClickCancelButton(std::function<void()> action) {
  return cancelAutoPlayButton_->RegisterOnClick(std::move(action));
}

Engine::Subscription AutoPlayView::RegisterOnClickAutoPlayButtonEvent(std::function<void()> action) {
  return autoPlayButton_->RegisterOnClick(std::move(action));
}

// Covers both buttons of the group; a button added to this view has to be cleared here as well.
void AutoPlayView::ClearButtonsAction() {
  autoPlayButton_->ClearOnClickEvent();
  cancelAutoPlayButton_->ClearOnClickEvent();
}

void AutoPlayView::PlayOnClickButtonSound() { Play_(SoundClip::Bet); }

void AutoPlayView::PlayStopAutoPlayButtonClickSound() { Play_(SoundClip::Bet); }

Engine::ObjectTemplate AutoPlayViewTemplate() {
  return Engine::ObjectTemplate("AutoPlayView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AutoPlayView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& image = object.CreateChild("pressingAutoPlayImage_");
    image.AddComponent<Engine::UI::Image>();
    // SetParts takes the image's GameObject, not its Image component, because SetLook_ switches
    // the whole object on and off.
    view->SetParts(&image, GameUI::CreateUIButton<GameUI::UIButtonView>(object, "autoPlayButton_"),
                   GameUI::CreateUIButton<GameUI::UIButtonView>(object, "cancelAutoPlayButton_"));
  });
}

}  // namespace GameLogic::LittlePirrinGame
