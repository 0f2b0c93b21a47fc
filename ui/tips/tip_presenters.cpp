/*
 * Runs the shared tips between their callers and their views: a view's click comes in through a
 * subscription held here, and the presenter answers with sounds, hiding and the caller's handler.
 * The two animated tips also queue delayed steps in an event invoker, which moves on only through
 * OnUpdate. The leave-game dialog ties its visibility to the time scale instead.
 */
#include "ui/tips/tip_presenters.h"

#include "engine/container/factory.h"
#include "framework/application/time_scale.h"

namespace GameUI {

using GameFramework::Audio::SoundClip;
using GameFramework::Timer::Action;

SimpleTipViewPresenter::SimpleTipViewPresenter(std::shared_ptr<ISimpleTipView> simpleTipView)
    : simpleTipView_(Engine::ComponentHandle<ISimpleTipView>::From(std::move(simpleTipView))) {}

void SimpleTipViewPresenter::Init_() {
  // Registering null replaces the last user's close handler, and the reset gives up the
  // subscription at once, so an earlier message's handler does not run for this one.
  onClose_.Register(nullptr).Reset();
  // The confirm click is wired only here, so SetTitle has to be called before the box can react to
  // its button.
  confirmSubscription_ = simpleTipView_->RegisterOnClickConfirmButton([this] { OnClose_(); });
}

void SimpleTipViewPresenter::SetTitle(const std::string& title) {
  Init_();
  simpleTipView_->SetTitle(title);
}

Engine::Subscription SimpleTipViewPresenter::RegisterOnClose(std::function<void()> action) {
  return onClose_.Register(std::move(action));
}

void SimpleTipViewPresenter::Open() {
  simpleTipView_->PlaySound(SoundClip::ScaleUI);
  simpleTipView_->Show();
}

void SimpleTipViewPresenter::OnClose_() {
  simpleTipView_->PlaySound(SoundClip::Yes);
  // Hidden before the handler runs, so a handler that opens the box again leaves it visible; the
  // other order would hide the new message.
  simpleTipView_->Hide();
  onClose_();
}

void SimpleTipViewPresenter::Close() { simpleTipView_->Hide(); }

ConfirmTipPresenter::ConfirmTipPresenter(std::shared_ptr<IConfirmTipView> view)
    : view_(Engine::ComponentHandle<IConfirmTipView>::From(std::move(view))) {}

void ConfirmTipPresenter::SetTitle(const std::string& message) {
  view_->SetTitle(message);
  // Puts hiding back as the click action on every new message. A custom action therefore has to be
  // registered after SetTitle, or this line replaces it.
  confirmSubscription_ = view_->RegisterOnClickConfirmButtonEvent([this] { Hide(); });
}

void ConfirmTipPresenter::RegisterOnClickConfirmButtonEvent(std::function<void()> action) {
  confirmSubscription_ = view_->RegisterOnClickConfirmButtonEvent(std::move(action));
}

void ConfirmTipPresenter::Show() {
  view_->PlayShowUISound();
  // The button stays off until the delayed step enables it, which needs OnUpdate to be called
  // while the tip is opening.
  view_->DisableButton();
  view_->Show();
  eventInvoker_.Invoke(Action::Of<&ConfirmTipPresenter::OnShowAnimationEndEvent_>(this),
                       view_->GetShowAnimationDuration());
}

void ConfirmTipPresenter::Hide() {
  // The sound belongs to hiding itself, so it also plays when code rather than a click hides the
  // tip.
  view_->PlayYesSound();
  view_->DisableButton();
  view_->PlayHideAnimation();
  // The view is hidden only after the animation's length has passed; hiding it at once would cut
  // the animation off.
  eventInvoker_.Invoke(Action::Of<&ConfirmTipPresenter::OnHideAnimationEndEvent_>(this),
                       view_->GetHideAnimationDuration());
}

void ConfirmTipPresenter::OnShowAnimationEndEvent_() { view_->EnableButton(); }

void ConfirmTipPresenter::OnHideAnimationEndEvent_() { view_->Hide(); }

UnlockTipPresenter::UnlockTipPresenter(std::shared_ptr<IUnlockTipView> view)
    : view_(Engine::ComponentHandle<IUnlockTipView>::From(std::move(view))) {}

// Has to run once before use: Show wires the cancel button only, so without this call confirm
// clicks never reach the caller's handler.
void UnlockTipPresenter::SetUp() {
  confirmSubscription_ = view_->RegisterOnClickConfirmButton([this] { OnClickConfirmButtonEvent_(); });
}

Engine::Subscription UnlockTipPresenter::RegisterOnClickConfirmButton(std::function<void()> action) {
  return onClickConfirmButtonEvent_.Register(std::move(action));
}

void UnlockTipPresenter::Show() {
  view_->PlayShowUISound();
  cancelSubscription_ = view_->RegisterOnClickCancelButton([this] { OnClickCancelButtonEvent_(); });
  view_->DisableAllButton();
  view_->Show();
  eventInvoker_.Invoke(Action::Of<&UnlockTipPresenter::EnableAllButton_>(this),
                       view_->GetShowAnimationDuration());
}

void UnlockTipPresenter::OnClickCancelButtonEvent_() {
  view_->PlayNoSound();
  Hide();
}

void UnlockTipPresenter::Hide() {
  // Both buttons go off first, so a second click cannot start the hiding again while the animation
  // plays.
  view_->DisableAllButton();
  view_->PlayHideAnimation();
  eventInvoker_.Invoke(Action::Of<&UnlockTipPresenter::HideView_>(this), view_->GetHideAnimationDuration());
}

LeaveGameDialogPresenter::LeaveGameDialogPresenter(
    std::shared_ptr<ILeaveGameDialogView> view, std::shared_ptr<GameFramework::ITimeScaleConsole> timeScale)
    : view_(Engine::ComponentHandle<ILeaveGameDialogView>::From(std::move(view))),
      timeScale_(std::move(timeScale)) {}

void LeaveGameDialogPresenter::SetUp() {
  // The view is set up before its buttons are subscribed to.
  view_->SetUp();
  noSubscription_ = view_->RegisterOnPressNoButton([this] { StayInGame_(); });
  yesSubscription_ = view_->RegisterOnPressYesButton([this] { OnPressYesButtonEvent_(); });
}

void LeaveGameDialogPresenter::Show() {
  timeScale_->StopTime();
  view_->Show();
  view_->PlaySound(SoundClip::ScaleUI);
}

void LeaveGameDialogPresenter::Hide() {
  timeScale_->StartTime();
  view_->Hide();
}

void LeaveGameDialogPresenter::StayInGame_() {
  // Hiding comes first, so time has been started again when the caller's handler runs.
  Hide();
  onPressNoButton_();
  view_->PlaySound(SoundClip::No);
}

void LeaveGameDialogPresenter::OnPressYesButtonEvent_() {
  onPressYesButton_();
  view_->PlaySound(SoundClip::Icon);
}

Engine::Subscription LeaveGameDialogPresenter::RegisterOnPressYesButtonEvent(std::function<void()> action) {
  return onPressYesButton_.Register(std::move(action));
}

Engine::Subscription LeaveGameDialogPresenter::RegisterOnPressNoButtonEvent(std::function<void()> action) {
  return onPressNoButton_.Register(std::move(action));
}

void LeaveGameDialogPresenter::SetHeartNumber(int heartNumber) {
  view_->SetHeartNumber(std::to_string(heartNumber));
}

// Each presenter listed here has a matching declaration macro in the header, and its Inject alias
// names the interfaces in constructor order.
ENGINE_DI_FACTORY(SimpleTipViewPresenter)
ENGINE_DI_FACTORY(ConfirmTipPresenter)
ENGINE_DI_FACTORY(UnlockTipPresenter)
ENGINE_DI_FACTORY(LeaveGameDialogPresenter)

}  // namespace GameUI
