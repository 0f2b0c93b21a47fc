/*
 * Turns the player's input into game events. The two views own the buttons and raise events when
 * clicked, while the presenter keeps the shooting and auto-shoot flags and decides whether a press
 * becomes a shot. Clicks, the Space key and auto-shoot all end in one gated method that raises the
 * shot event. Set up the presenter first, which sets up both views, then call Initialize to show
 * the frame and start in manual mode.
 */
#include "pinball/core/player_control.h"

#include <fmt/format.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PinBall {

namespace {
// Number of digit images the frame template creates, named NumberImage0 to NumberImage6.
constexpr int kBallPriceDigits = 7;
}

// The required parts are checked before use, so a badly assembled view is caught here and not at
// the first click. The text and the animator are optional and are tested where they are used.
void PlayerControlView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(parts_.shootButton_);
  GameFramework::ObjectChecker::CheckNull(parts_.autoShootButton_);
  GameFramework::ObjectChecker::CheckNull(parts_.cancelAutoShootButton_);
  GameFramework::ObjectChecker::CheckNull(parts_.pressedAutoShootButton_);
  // The pressed auto-shoot object is left out because it is a plain image, not a button.
  for (GameUI::UIButtonView* button :
       {parts_.shootButton_, parts_.autoShootButton_, parts_.cancelAutoShootButton_})
    button->SetUp();
  shootClicked_ = parts_.shootButton_->RegisterOnClick([this] { TriggerShootButton(); });
  autoClicked_ = parts_.autoShootButton_->RegisterOnClick([this] { TriggerAutoShootButton(); });
  cancelClicked_ = parts_.cancelAutoShootButton_->RegisterOnClick([this] { TriggerCancelAutoShootButton(); });
  // Only part of the starting state; the presenter's Initialize settles the shoot and cancel
  // buttons through EnableAutoShoot(false).
  parts_.pressedAutoShootButton_->SetActive(false);
  parts_.autoShootButton_->GetGameObject().SetActive(true);
}

// The click handler goes through this method, so calling it directly has the same effect as a
// click.
void PlayerControlView::TriggerShootButton() { onPressShootButton_.Invoke(); }

// Start and cancel share one event, told apart by its argument: true here, false from the cancel
// button.
void PlayerControlView::TriggerAutoShootButton() { onPressAutoShootButton_.Invoke(true); }

void PlayerControlView::TriggerCancelAutoShootButton() { onPressAutoShootButton_.Invoke(false); }

// Swaps two pairs: with auto on, the shoot and auto buttons give way to the pressed image and the
// cancel button, and the label reads "Cancel". This changes just the display; the flag that fires
// shots is in the presenter.
void PlayerControlView::EnableAutoShoot(bool enable) {
  if (parts_.autoShootText_ != nullptr) parts_.autoShootText_->SetText(enable ? "Cancel" : "Auto");
  parts_.shootButton_->GetGameObject().SetActive(!enable);
  parts_.autoShootButton_->GetGameObject().SetActive(!enable);
  parts_.pressedAutoShootButton_->SetActive(enable);
  parts_.cancelAutoShootButton_->GetGameObject().SetActive(enable);
}

void PlayerControlView::PlayShootButtonAnim() {
  // "Loop" here and "Idle" below must match the state names in the template's animator settings.
  if (parts_.shootButtonAnimator_ != nullptr) parts_.shootButtonAnimator_->Play("Loop");
}

void PlayerControlView::StopShootButtonAnim() {
  if (parts_.shootButtonAnimator_ != nullptr) parts_.shootButtonAnimator_->Play("Idle");
}

Engine::ObjectTemplate PlayerControlViewTemplate() {
  return Engine::ObjectTemplate("PlayerControlView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PlayerControlView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PlayerControlView::Parts parts;
    parts.shootButton_ = GameUI::CreateUIButton(object, "shootButton_");
    Engine::AnimatorSettings settings;
    // Both states loop, so each keeps running until the other is played.
    settings.layers.push_back({.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                                          {.name = "Loop", .length = 1.0f, .loop = true}}});
    parts.shootButtonAnimator_ =
        parts.shootButton_->GetGameObject().AddComponent<Engine::Animator>(std::move(settings));
    parts.autoShootButton_ = GameUI::CreateUIButton(object, "autoShootButton_");
    Engine::GameObject& pressed = object.CreateChild("pressedAutoShootButton_");
    pressed.AddComponent<Engine::RectTransform>();
    pressed.AddComponent<Engine::UI::Image>();
    parts.pressedAutoShootButton_ = &pressed;
    parts.cancelAutoShootButton_ = GameUI::CreateUIButton(object, "cancelAutoShootButton_");
    Engine::GameObject& label = object.CreateChild("autoShootText_");
    label.AddComponent<Engine::RectTransform>();
    parts.autoShootText_ = label.AddComponent<Engine::UI::Text>();
    parts.autoShootText_->SetText("Auto");
    // The parts must be handed over before SetUp, whose hook checks them.
    view->SetParts(parts);
  });
}

void FrameView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(parts_.leaveButton_);
  GameFramework::ObjectChecker::CheckNull(parts_.manualButton_);
  GameFramework::ObjectChecker::CheckNull(parts_.ratioText_);
  GameFramework::ObjectChecker::CheckNull(parts_.ballPriceNumber_);
  parts_.leaveButton_->SetUp();
  parts_.manualButton_->SetUp();
  leaveClicked_ = parts_.leaveButton_->RegisterOnClick([this] { TriggerLeaveGame(); });
  manualClicked_ = parts_.manualButton_->RegisterOnClick([this] { TriggerManualButton(); });
  parts_.ballPriceNumber_->SetUp();
  // The frame stays hidden after setup until the presenter's Initialize shows it.
  Hide();
}

void FrameView::TriggerLeaveGame() {
  // The flag follows EnableShoot of the presenter, so the player cannot leave while shooting is
  // disabled.
  if (enableLeave_) onPressLeaveGame_.Invoke();
}

void FrameView::TriggerManualButton() {
  // The sound is optional; the manual event is raised with or without a player.
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::ScaleUI);
  onPressManual_.Invoke();
}

void FrameView::SetRatio(float ratio) {
  parts_.ratioText_->SetText(fmt::format("{}", ratio));
  parts_.ballPriceNumber_->SetNumber(static_cast<int>(ratio));
}

Engine::ObjectTemplate FrameViewTemplate() {
  return Engine::ObjectTemplate("FrameView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FrameView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    FrameView::Parts parts;
    parts.leaveButton_ = GameUI::CreateUIButton(object, "leaveButton_");
    parts.manualButton_ = GameUI::CreateUIButton(object, "manualButton_");
    Engine::GameObject& ratio = object.CreateChild("ratioText_");
    ratio.AddComponent<Engine::RectTransform>();
    parts.ratioText_ = ratio.AddComponent<Engine::UI::Text>();
    Engine::GameObject& price = object.CreateChild("ballPriceNumber_");
    price.AddComponent<Engine::RectTransform>();
    // The digit images are created before the UINumber component is added to their parent.
    for (int digit = 0; digit < kBallPriceDigits; ++digit)
      price.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    parts.ballPriceNumber_ = price.AddComponent<GameFramework::Numbers::UINumber>();
    view->SetParts(parts);
  });
}

PlayerControlPresenter::PlayerControlPresenter(std::shared_ptr<PlayerControlView> view,
                                               std::shared_ptr<FrameView> frameView,
                                               std::shared_ptr<Engine::Runtime> runtime)
    : view_(std::move(view)), frameView_(std::move(frameView)), runtime_(std::move(runtime)) {}

// The views are set up before their events are registered. Both event handlers capture this
// presenter.
void PlayerControlPresenter::SetUp() {
  view_->SetUp();
  frameView_->SetUp();
  shootPressed_ = view_->RegisterOnPressShootButtonEvent([this] { OnPressShootButton_(); });
  autoPressed_ = view_->RegisterOnPressAutoShootButtonEvent([this](bool enable) { EnableAutoShoot(enable); });
}

// Goes through EnableAutoShoot so that the flag and the buttons start out in agreement.
void PlayerControlPresenter::Initialize() {
  EnableAutoShoot(false);
  frameView_->Show();
}

// Space counts on the update in which it goes down, so holding it does not repeat. Auto-shoot
// raises the event at each update, which leaves the spacing of shots to the listener.
void PlayerControlPresenter::OnUpdate(float) {
  if (enableShoot_ && runtime_->GetInput().GetKeyDown(Engine::KeyCode::Space)) OnPressShootButton_();
  if (autoShoot_) OnPressShootButton_();
}

// Leaves autoShoot_ untouched: auto-shoot falls silent while shooting is disabled and resumes by
// itself once it is enabled again.
void PlayerControlPresenter::EnableShoot(bool enable) {
  enableShoot_ = enable;
  frameView_->EnableLeave(enable);
}

// Reached both from the view's buttons and from outside calls; flag and display change together.
void PlayerControlPresenter::EnableAutoShoot(bool enable) {
  autoShoot_ = enable;
  view_->EnableAutoShoot(enable);
}

void PlayerControlPresenter::SetScoreRatio(float ratio) { frameView_->SetRatio(ratio); }

void PlayerControlPresenter::PlayShootButtonAnim() { view_->PlayShootButtonAnim(); }

void PlayerControlPresenter::StopShootButtonAnim() { view_->StopShootButtonAnim(); }

// The common gate for clicks, Space and auto-shoot. A press while shooting is disabled is dropped,
// not remembered.
void PlayerControlPresenter::OnPressShootButton_() {
  if (enableShoot_) onShotBall_.Invoke();
}

ENGINE_DI_FACTORY(PlayerControlPresenter)

}  // namespace GameLogic::PinBall
