/*
 * Builds the manual page, hides it at set-up, and lets the presenter show it and its leave button
 * close it again.
 */
#include "pinball/core/pin_ball_game_manual.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PinBall {

void PinBallGameManualView::SetUpHook_() {
  // The template's SetParts has to supply the button before this hook runs, as the next lines use
  // it.
  GameFramework::ObjectChecker::CheckNull(leaveButton_);
  leaveButton_->SetUp();
  leaveClicked_ = leaveButton_->RegisterOnClick([this] { OnClickLeaveButton(); });
  Hide();
}

void PinBallGameManualView::OnClickLeaveButton() {
  // The sound is optional: without an injected player the page still closes.
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::No);
  Hide();
}

Engine::ObjectTemplate PinBallGameManualViewTemplate() {
  return Engine::ObjectTemplate("PinBallGameManualView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PinBallGameManualView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // The cover is made before the button is added to the same object.
    Engine::UI::MakeCover(object);
    view->SetParts(GameUI::CreateUIButton(object, "leaveButton_"));
  });
}

void PinBallGameManualPresenter::Show() { view_->Show(); }

ENGINE_DI_FACTORY(PinBallGameManualPresenter)

}  // namespace GameLogic::PinBall
