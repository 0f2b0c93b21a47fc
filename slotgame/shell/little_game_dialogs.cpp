/*
 * Runs a modal message dialog with a single confirm button and binds it, with the leave-game and
 * continue-game dialogs, into the module's container. The presenter looks up the localized text
 * and drives the view through its interface, while a click travels back through a stored callback.
 * The click itself closes nothing: the dialog hides when CloseMandatoryEndDialog is called. Parts
 * must be set on a view before its set-up, which the template takes care of.
 */
#include "slotgame/shell/little_game_dialogs.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/continue_game_dialog.h"
#include "slotgame/shell/ticket_anim_speed.h"
#include "ui/canvases/view_templates.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::GameSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

void MandatoryEndDialogView::SetParts(Engine::UI::Text* mandatoryEndText,
                                      GameUI::UIButtonView* uiButtonView) {
  mandatoryEndText_ = mandatoryEndText;
  uiButtonView_ = uiButtonView;
}

void MandatoryEndDialogView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(mandatoryEndText_);
  ObjectChecker::CheckNull(uiButtonView_);
  uiButtonView_->SetUp();
  // The action is read at click time, so one stored or replaced after set-up still takes effect,
  // and a click with none stored does nothing.
  confirmSubscription_ = uiButtonView_->RegisterOnClick([this] {
    if (onConfirm_) onConfirm_();
  });
  // The dialog starts hidden and stays so until the presenter opens it.
  Hide();
}

void MandatoryEndDialogView::SetMandatoryEndText(const std::string& text) {
  mandatoryEndText_->SetText(text);
}

void MandatoryEndDialogView::PlayShowDialogSound() {
  // The player is handed over by the activation hook in Load; without one the dialog still works,
  // silently.
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::ScaleUI);
}

void MandatoryEndDialogView::PlayHideDialogSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::Yes);
}

Engine::ObjectTemplate MandatoryEndDialogViewTemplate() {
  return Engine::ObjectTemplate("MandatoryEndDialogView", [](Engine::GameObject& object) {
    // The rect transform, text and button are all filled in here because SetUpHook_ checks each of
    // them.
    auto* view = object.AddComponent<MandatoryEndDialogView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    auto* text = object.CreateChild("mandatoryEndText_").AddComponent<Engine::UI::Text>();
    view->SetParts(text, GameUI::CreateUIButton(object, "uiButtonView_"));
  });
}

MandatoryEndDialogPresenter::MandatoryEndDialogPresenter(
    std::shared_ptr<IMandatoryEndDialogView> view,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localization)
    : view_(Engine::ComponentHandle<IMandatoryEndDialogView>::From(std::move(view))),
      localization_(std::move(localization)) {}

void MandatoryEndDialogPresenter::OpenMandatoryEndDialog() {
  // The text is looked up at each opening and set before Show, so the dialog doesn't appear with
  // an earlier message.
  view_->SetMandatoryEndText(localization_->GetTextByKey("ArriveLittleGameMaxIntimacy"));
  view_->Show();
  view_->PlayShowDialogSound();
}

void MandatoryEndDialogPresenter::RegisterClickConfirmButton(std::function<void()> action) {
  view_->RegisterClickConfirmButton(std::move(action));
}

void MandatoryEndDialogPresenter::CloseMandatoryEndDialog() {
  view_->Hide();
  view_->PlayHideDialogSound();
}

ENGINE_DI_FACTORY(LittleGameMaxIntimacySetting)
ENGINE_DI_FACTORY(MandatoryEndDialogPresenter)

LittleGameDialogModule::LittleGameDialogModule()
    : mandatoryEndDialogView_(MandatoryEndDialogViewTemplate()),
      leaveGameDialogView_(GameUI::LeaveGameDialogViewTemplate()),
      continueGameDialogView_(PinBall::ContinueGameDialogViewTemplate()) {}

void LittleGameDialogModule::Load() {
  // The generic view parameter lets one lambda serve two unrelated view classes. The player is
  // resolved when a view is activated, so Load itself doesn't request it.
  auto withSounds = [](Engine::DI::Context& context, auto& view) {
    view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
  };
  kernel_->Bind<MandatoryEndDialogPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IMandatoryEndDialogView>(), mandatoryEndDialogView_)
      .InSingletonScope()
      .OnActivation([withSounds](Engine::DI::Context& context, IMandatoryEndDialogView& view) {
        // The binding exposes the interface, but the sound setter is called on the concrete class.
        // A replacement template must therefore still yield a MandatoryEndDialogView, or this
        // reference cast throws std::bad_cast.
        withSounds(context, dynamic_cast<MandatoryEndDialogView&>(view));
      });
  kernel_->Bind<LittleGameMaxIntimacySetting>().ToSelf().InSingletonScope();
  kernel_->Bind<GameUI::LeaveGameDialogPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<GameUI::ILeaveGameDialogView>(), leaveGameDialogView_)
      .InSingletonScope()
      .OnActivation([withSounds](Engine::DI::Context& context, GameUI::ILeaveGameDialogView& view) {
        withSounds(context, dynamic_cast<GameUI::LeaveGameDialogView&>(view));
      });
  kernel_->Bind<PinBall::ContinueGameDialogPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<PinBall::ContinueGameDialogView>(), continueGameDialogView_).InSingletonScope();
  // The constant is built from continueSetting_ as it stands now, so the setting has to be in
  // place before Load runs.
  kernel_->Bind<ContinueGameDialogSetting>().ToConstant(
      std::make_shared<ContinueGameDialogSetting>(continueSetting_));
  // The flying tickets' pacing, one for every user.
  kernel_->Bind<LittlePirrinGame::GetTicketAnimSpeedCalculator>().ToSelf();
}

}  // namespace GameLogic::GameSystem
