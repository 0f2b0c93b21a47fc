/*
 * Runs the room's picture mode from opening to closing. The setter quiets the room around the
 * mode, the facade opens and closes it, and the presenter turns button clicks into camera,
 * time-scale and capture calls. A confirmed picture is captured after a delay, cut to the view's
 * shape, written to one file and shown; sharing sends that same file and pays an award once a day,
 * which also closes the mode. SetUp has to run before Show, and OnUpdate has to be passed down
 * from the setter, because the delayed capture waits on it.
 */
#include "apparel/photos/photo_mode.h"

#include <algorithm>
#include <string>

#include "apparel/localdata/apparel_records.h"
#include "apparel/photos/finger_control_value.h"
#include "apparel/photos/screen_shot_taker.h"
#include "bubbles/pet_bubble_facade.h"
#include "engine/animation/animator.h"
#include "engine/camera/texture.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/device/screen_capture.h"
#include "engine/services/share_sheet.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/application/time_scale.h"
#include "framework/application_folders.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/logging/game_logger.h"
#include "framework/templates/template_binding.h"
#include "framework/timer/time_event.h"
#include "framework/toolkit/object_checker.h"
#include "network/analytics/record_senders.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/awards/award_processors.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petslots/select_pet_content.h"
#include "petslots/selecting/select_pet_facade.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/pet_camera.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/currency/currency_type.h"
#include "ui/tips/give_sound_player.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::ApparelSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// --- cutting the picture ---

std::shared_ptr<Engine::Texture2D> ScreenShotTextureRegulator::RegulateScreenShotTexture(
    std::shared_ptr<Engine::Texture2D> texture) {
  // The screen size is read again for each picture, so a size that has changed since the last one
  // counts.
  screenHeight_ = static_cast<float>(device_->ScreenHeight());
  screenWidth_ = static_cast<float>(device_->ScreenWidth());
  // The picture is cut only when the screen is taller in proportion than the view. Otherwise,
  // equal shapes included, the caller gets its own texture back and not a copy.
  if (!(screenHeight_ / screenWidth_ > viewScreenHeight_ / viewScreenWidth_)) return texture;
  const int width = static_cast<int>(screenWidth_);
  // The whole screen width is kept and the view's height is scaled by the same factor. If the view
  // were 1000 wide and 2000 high and the screen 500 by 1200, the ratio 2.4 would exceed 2, the
  // factor would be 0.5 and the band 1000 rows high. The cast drops a fraction.
  const int height = static_cast<int>(viewScreenHeight_ * (screenWidth_ / viewScreenWidth_));
  auto cut = std::make_shared<Engine::Texture2D>();
  cut->width = width;
  cut->height = height;
  // Three bytes a pixel, all zero, so whatever the copy below does not reach stays black.
  cut->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  // Centres the band: with 1200 rows in the texture and 1000 wanted, the offset is 100, so rows
  // 100 to 1099 are kept and 100 rows go at each end.
  const int offset = (texture->height - height) / 2;
  // Rows of both are kept top to bottom; the band is the same from either end.
  for (int y = 0; y < height; ++y) {
    const int source = offset + y;
    // Matters when the texture has fewer rows than the band. With 900 rows for a band of 1000 the
    // offset is -50, so the first and last 50 rows of the band have no source and are skipped.
    if (source < 0 || source >= texture->height) continue;
    // The smaller width keeps the copy inside both rows. The row starts step by each texture's own
    // width, so the two widths may differ; the copy begins at the left edge.
    const std::size_t rowBytes = static_cast<std::size_t>(std::min(width, texture->width)) * 3;
    std::copy_n(texture->pixels.begin() +
                    static_cast<std::ptrdiff_t>(static_cast<std::size_t>(source) * texture->width * 3),
                rowBytes,
                cut->pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width * 3));
  }
  return cut;
}

// --- the view ---

Engine::Subscription ScreenShotView::RegisterRotateButtonClickedEvent(Action action) {
  // The register methods hand the button's subscription to the caller, and ScreenShotPresenter
  // keeps them in clicks_. They use parts_ without a test, so the parts have to be set first.
  return parts_.rotateButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterMoveButtonClickedEvent(Action action) {
  return parts_.moveButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterResetButtonClickedEvent(Action action) {
  return parts_.resetButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterPlayButtonClickedEvent(Action action) {
  return parts_.playButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterSlowMotionButtonClickedEvent(Action action) {
  return parts_.slowMotionButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterStopButtonClickedEvent(Action action) {
  return parts_.stopButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterConfirmButtonClickedEvent(Action action) {
  return parts_.confirmButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterExitButtonClickedEvent(Action action) {
  return parts_.exitButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterTutorialButtonClickedEvent(Action action) {
  return parts_.tutorialButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterAgainButtonClickedEvent(Action action) {
  return parts_.againButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ScreenShotView::RegisterShareButtonClickedEvent(Action action) {
  return parts_.shareButton_->RegisterOnClick(std::move(action));
}

// The panels' buttons stand beside their panel on the view's object, so they go with it.
void ScreenShotView::SetConfirmPanelActive_(bool active) {
  parts_.confirmPanel_->SetActive(active);
  // A button added to this panel has to join this list and the one in SetUpHook_; otherwise it
  // would stay visible when the panel hides and miss its SetUp.
  for (auto* button : {parts_.confirmButton_, parts_.rotateButton_, parts_.moveButton_, parts_.resetButton_,
                       parts_.exitButton_, parts_.playButton_, parts_.slowMotionButton_, parts_.stopButton_,
                       parts_.tutorialButton_})
    button->SetActive(active);
}

void ScreenShotView::SetResultPanelActive_(bool active) {
  parts_.resultPanel_->SetActive(active);
  parts_.againButton_->SetActive(active);
  parts_.shareButton_->SetActive(active);
}

void ScreenShotView::ShowConfirmPanel() {
  SetConfirmPanelActive_(true);
  // Puts the animator back to its first state, since the last picture left it in "Show" or a focus
  // left it in "Focus".
  parts_.confirmPanelAnimator_->Play("Initial");
}
void ScreenShotView::HideConfirmPanel() { SetConfirmPanelActive_(false); }
void ScreenShotView::PlayTakePhotoAnim() { parts_.confirmPanelAnimator_->Play("Show"); }
void ScreenShotView::PlayFocusAnim() { parts_.confirmPanelAnimator_->Play("Focus"); }
// Only recolours the two images. The camera's own mode is changed by the presenter, which has to
// make both calls together or the highlight would no longer match what a drag does.
void ScreenShotView::SwitchToRotateMode() {
  parts_.rotateImage_->SetColor(parts_.activeColor_);
  parts_.moveImage_->SetColor(parts_.inactiveColor_);
}
void ScreenShotView::SwitchToMoveMode() {
  parts_.rotateImage_->SetColor(parts_.inactiveColor_);
  parts_.moveImage_->SetColor(parts_.activeColor_);
}
void ScreenShotView::ShowResultPanel() {
  SetResultPanelActive_(true);
  parts_.resultPanelAnimator_->SetTrigger("Show");
}
void ScreenShotView::HideResultPanel() { SetResultPanelActive_(false); }
void ScreenShotView::SetScreenShotPicture(std::shared_ptr<const Engine::Texture2D> picture) {
  parts_.screenShotImage_->SetTexture(std::move(picture));
}

void ScreenShotView::ShareScreenShot() {
  // Both flags are set before the sheet is asked for, so that the refusal branch below can put
  // isFocus_ back. Set afterwards, they would overwrite it.
  isFocus_ = false;
  sharing_ = true;
  if (shareSheet_ && !shareSheet_->IsInsideEditor()) {
    // Has to be the same path that ScreenShotPresenter::TakePicture_ writes. Without folders it is
    // the bare file name.
    const std::string file = (folders_ ? folders_->persistentDataPath : std::string()) + kPictureFile;
    if (!shareSheet_->Share(file, kShareSubject)) {
      // Nothing opened, so nothing will hand the focus back.
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Cannot share the picture " + file + ".");
      isFocus_ = true;
    }
  }
}

void ScreenShotView::Update() {
  // sharing_ lasts from ShareScreenShot to the first Update that finds isFocus_ true, which is
  // also how a refused share ends.
  if (sharing_ && isFocus_) sharing_ = false;
}

void ScreenShotView::ShowShareHintObject() { parts_.shareHintObject_->SetActive(true); }
void ScreenShotView::HideShareHintObject() { parts_.shareHintObject_->SetActive(false); }
// Exit and Again, the two buttons that step back, play No; the confirm button plays Camera and the
// others play Icon.
void ScreenShotView::PlayClickPlayButtonSound() { Play_(SoundClip::Icon); }
void ScreenShotView::PlayClickSlowMotionButtonSound() { Play_(SoundClip::Icon); }
void ScreenShotView::PlayClickStopButtonSound() { Play_(SoundClip::Icon); }
void ScreenShotView::PlayClickConfirmButtonSound() { Play_(SoundClip::Camera); }
void ScreenShotView::PlayClickResetButtonSound() { Play_(SoundClip::Icon); }
void ScreenShotView::playClickExitButtonSound() { Play_(SoundClip::No); }
void ScreenShotView::PlayClickAgainButtonSound() { Play_(SoundClip::No); }
void ScreenShotView::playClickShareButtonSound() { Play_(SoundClip::Icon); }
void ScreenShotView::PlayClickMoveButtonSound() { Play_(SoundClip::Icon); }
void ScreenShotView::PlayClickRotateButton() { Play_(SoundClip::Icon); }

void ScreenShotView::SetUpHook_() {
  // The checks come first because the hide calls at the end, and the methods the presenter calls
  // later, use these parts without testing them.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.confirmPanel_);
  ObjectChecker::CheckNull(parts_.confirmPanelAnimator_);
  ObjectChecker::CheckNull(parts_.rotateImage_);
  ObjectChecker::CheckNull(parts_.moveImage_);
  ObjectChecker::CheckNull(parts_.resultPanel_);
  ObjectChecker::CheckNull(parts_.resultPanelAnimator_);
  ObjectChecker::CheckNull(parts_.screenShotImage_);
  ObjectChecker::CheckNull(parts_.shareHintObject_);
  // Holds the buttons of both panels, eleven in all, as each of them needs its own SetUp whichever
  // panel it goes with.
  for (auto* button : {parts_.confirmButton_, parts_.rotateButton_, parts_.moveButton_, parts_.resetButton_,
                       parts_.exitButton_, parts_.playButton_, parts_.slowMotionButton_, parts_.stopButton_,
                       parts_.tutorialButton_, parts_.againButton_, parts_.shareButton_}) {
    ObjectChecker::CheckNull(button);
    button->SetUp();
  }
  // The view starts with both panels hidden, and nothing of them is seen until ShowConfirmPanel or
  // ShowResultPanel.
  HideConfirmPanel();
  HideResultPanel();
}

namespace {

// Builds a single layer with one state for each name. The trigger flag adds the "Show" parameter
// that ShowResultPanel sets; the confirm panel goes without it, since its states are played by
// name. These names have to match the strings in the view's methods.
Engine::Animator* PanelAnimator(Engine::GameObject& panel, std::vector<std::string> states, bool trigger) {
  Engine::AnimatorSettings settings;
  Engine::AnimatorLayerSettings layer;
  for (const auto& state : states) layer.states.push_back({state, 0.25f});
  settings.layers.push_back(layer);
  if (trigger) settings.parameters.push_back({"Show"});
  return panel.AddComponent<Engine::Animator>(settings);
}

}  // namespace

// Builds the view's object tree in code. The buttons are children of the view's object and not of
// the panels, so hiding a panel does not hide them; SetConfirmPanelActive_ and
// SetResultPanelActive_ switch them one by one. The images, the picture and the hint are children
// of their panel.
Engine::ObjectTemplate ScreenShotViewTemplate() {
  return Engine::ObjectTemplate("ScreenShotView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ScreenShotView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    ScreenShotView::Parts parts;
    Engine::GameObject& confirm = object.CreateChild("confirmPanel_");
    parts.confirmPanel_ = &confirm;
    parts.confirmPanelAnimator_ = PanelAnimator(confirm, {"Initial", "Show", "Focus"}, false);
    parts.confirmButton_ = GameUI::CreateUIButton(object, "confirmButton_");
    parts.rotateButton_ = GameUI::CreateUIButton(object, "rotateButton_");
    parts.moveButton_ = GameUI::CreateUIButton(object, "moveButton_");
    parts.resetButton_ = GameUI::CreateUIButton(object, "resetButton_");
    parts.exitButton_ = GameUI::CreateUIButton(object, "exitButton_");
    parts.playButton_ = GameUI::CreateUIButton(object, "playButton_");
    parts.slowMotionButton_ = GameUI::CreateUIButton(object, "slowMotionButton_");
    parts.stopButton_ = GameUI::CreateUIButton(object, "stopButton_");
    parts.tutorialButton_ = GameUI::CreateUIButton(object, "tutorialButton_");
    parts.rotateImage_ = confirm.CreateChild("rotateImage_").AddComponent<Engine::UI::Image>();
    parts.moveImage_ = confirm.CreateChild("moveImage_").AddComponent<Engine::UI::Image>();
    Engine::GameObject& result = object.CreateChild("resultPanel_");
    parts.resultPanel_ = &result;
    parts.resultPanelAnimator_ = PanelAnimator(result, {"Idle"}, true);
    parts.screenShotImage_ = result.CreateChild("screenShotImage_").AddComponent<Engine::UI::RawImage>();
    parts.againButton_ = GameUI::CreateUIButton(object, "againButton_");
    parts.shareButton_ = GameUI::CreateUIButton(object, "shareButton_");
    Engine::GameObject& hint = result.CreateChild("shareHintObject_");
    // This text is a literal, while the amount paid is kAwardDiamonds in ScreenShotAwardHandler,
    // so a change of the award has to be made in both places.
    hint.AddComponent<Engine::UI::Text>()->SetText("+3");
    parts.shareHintObject_ = &hint;
    // Comes last, when all the members of parts have been filled in.
    view->SetParts(parts);
  });
}

// --- the camera manual ---

Engine::Subscription TakePhotoCameraManualDialogView::RegisterOnClickExitButtonEvent(
    std::function<void()> action) {
  return exitButton_->RegisterOnClick(std::move(action));
}
void TakePhotoCameraManualDialogView::PlayShowUISound() { Play_(SoundClip::ScaleUI); }
void TakePhotoCameraManualDialogView::PlayNoUISound() { Play_(SoundClip::No); }
void TakePhotoCameraManualDialogView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(exitButton_);
  exitButton_->SetUp();
  // The manual stays hidden until its presenter's Show, which the tutorial button leads to.
  Hide();
}

Engine::ObjectTemplate TakePhotoCameraManualDialogViewTemplate() {
  return Engine::ObjectTemplate("TakePhotoCameraManualDialogView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TakePhotoCameraManualDialogView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
    view->SetParts(GameUI::CreateUIButton(object, "exitButton_"));
  });
}

void TakePhotoCameraManualDialogPresenter::SetUp() {
  // The handler captures this, and the subscription is kept in exitClick_ as long as the presenter
  // needs the click. Closing the manual touches nothing else, so the picture mode behind it stays
  // as it was.
  exitClick_ = view_->RegisterOnClickExitButtonEvent([this] {
    view_->Hide();
    view_->PlayNoUISound();
  });
}

void TakePhotoCameraManualDialogPresenter::Show() {
  view_->Show();
  view_->PlayShowUISound();
}

// --- the mode's panels ---

ScreenShotPresenter::ScreenShotPresenter(
    std::shared_ptr<IScreenShotView> view, std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<ScreenShotTextureRegulator> screenShotTextureRegulator,
    std::shared_ptr<Engine::Runtime> runtime,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : view_(std::move(view)),
      petCamera_(std::move(petCamera)),
      petRoomCamera_(std::move(petRoomCamera)),
      eventInvoker_(std::move(eventInvoker)),
      screenShotTextureRegulator_(std::move(screenShotTextureRegulator)),
      runtime_(std::move(runtime)),
      folders_(std::move(folders)) {}

// Sets the engine's time scale directly. The setter stops and restarts time through
// timeScaleConsole_ instead, when the mode opens and closes; within the mode the play, slow motion
// and stop buttons come through here.
void ScreenShotPresenter::SetTimeScale_(float scale) { runtime_->GetTime().SetTimeScale(scale); }

void ScreenShotPresenter::SetUp() {
  petCamera_->SetUp();
  // Starting from an empty list keeps a repeated SetUp from piling up subscriptions: clicks_ holds
  // one for each button.
  clicks_.clear();
  clicks_.push_back(view_->RegisterPlayButtonClickedEvent([this] {
    view_->PlayClickPlayButtonSound();
    SetTimeScale_(1.0f);
  }));
  clicks_.push_back(view_->RegisterSlowMotionButtonClickedEvent([this] {
    view_->PlayClickSlowMotionButtonSound();
    SetTimeScale_(kSlowMotionScale);
  }));
  clicks_.push_back(view_->RegisterStopButtonClickedEvent([this] {
    view_->PlayClickStopButtonSound();
    SetTimeScale_(0.0f);
  }));
  // Rotate and move exclude each other: this button turns the camera's rotation on, the move
  // button turns it off, and each sets the matching highlight.
  clicks_.push_back(view_->RegisterRotateButtonClickedEvent([this] {
    petCamera_->EnableRotate();
    view_->SwitchToRotateMode();
    view_->PlayClickRotateButton();
  }));
  clicks_.push_back(view_->RegisterMoveButtonClickedEvent([this] {
    petCamera_->DisableRotate();
    petCamera_->AlignDirectionForShiftTargetPosition();
    view_->SwitchToMoveMode();
    view_->PlayClickMoveButtonSound();
  }));
  // Goes back to the cat the mode was opened on, even if the camera has since focused on another
  // cat or a facility. Before the first SetOriginTarget there is no target and the click only
  // makes its sound.
  clicks_.push_back(view_->RegisterResetButtonClickedEvent([this] {
    view_->PlayClickResetButtonSound();
    if (originTarget_) petCamera_->SetTarget(*originTarget_);
  }));
  // The event is read at the time of the click, so its handler need not be there yet when SetUp
  // runs.
  clicks_.push_back(view_->RegisterTutorialButtonClickedEvent([this] { onClickTutorialButtonEvent_(); }));
  // The capture is not made here but queued for kCaptureDelay, so the "Show" animation and the
  // sound start before it.
  clicks_.push_back(view_->RegisterConfirmButtonClickedEvent([this] {
    view_->PlayTakePhotoAnim();
    view_->PlayClickConfirmButtonSound();
    eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&ScreenShotPresenter::TakePicture_>(this),
                          kCaptureDelay);
  }));
  // Returns to the confirm panel without calling Initialize, so the focus subscriptions and the
  // highlighted button stay as they were.
  clicks_.push_back(view_->RegisterAgainButtonClickedEvent([this] {
    view_->PlayClickAgainButtonSound();
    ShowTakeScreenShotPanel();
  }));
  // The button shows only with the result panel, which TakePicture_ opens after writing the file,
  // so the view has something to share. The event comes last because its handler may close the
  // whole mode.
  clicks_.push_back(view_->RegisterShareButtonClickedEvent([this] {
    view_->ShareScreenShot();
    view_->playClickShareButtonSound();
    onClickShareButtonEvent_();
  }));
  clicks_.push_back(view_->RegisterExitButtonClickedEvent([this] {
    view_->playClickExitButtonSound();
    onExitButtonClickedEvent_();
  }));
}

// Runs on each opening of the mode. Assigning the two subscriptions replaces those of the opening
// before. Facility focus is turned on for the mode alone and the facade's Close_ turns it off
// again; camera and highlight both start in rotate mode.
void ScreenShotPresenter::Initialize() {
  focusPet_ = petCamera_->RegisterOnFocusPetEvent([this](Engine::Transform&) { view_->PlayFocusAnim(); });
  focusFacility_ =
      petCamera_->RegisterOnFocusFacilityEvent([this](Engine::Transform&) { view_->PlayFocusAnim(); });
  petCamera_->EnableFocusFacility();
  petCamera_->EnableRotate();
  view_->SwitchToRotateMode();
}

// Serves both the opening and the Again button. The player control has to be turned on here
// because SwitchToResultPanel turned it off.
void ScreenShotPresenter::ShowTakeScreenShotPanel() {
  view_->ShowConfirmPanel();
  view_->HideResultPanel();
  petCamera_->Initialize();
  petCamera_->Show();
  petCamera_->EnablePlayerControl();
}

// Keeps a bare pointer for the reset button and owns nothing, so the target has to outlive its use
// there.
void ScreenShotPresenter::SetOriginTarget(Engine::Transform& target) {
  originTarget_ = &target;
  petCamera_->SetTarget(target);
}

void ScreenShotPresenter::HideAllPanel() {
  view_->HideConfirmPanel();
  view_->HideResultPanel();
}

void ScreenShotPresenter::ShowShareHint() { view_->ShowShareHintObject(); }
void ScreenShotPresenter::HideShareHint() { view_->HideShareHintObject(); }

// The camera stops following the player while the picture is looked at, and gets its control back
// in ShowTakeScreenShotPanel.
void ScreenShotPresenter::SwitchToResultPanel() {
  view_->ShowResultPanel();
  view_->HideConfirmPanel();
  petCamera_->DisablePlayerControl();
}

// The only thing that moves the queued capture along: if these calls stop after a confirm, the
// picture is not taken.
void ScreenShotPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

void ScreenShotPresenter::TakePicture_() {
  // The earlier picture goes as the new one takes its place.
  picture_ = screenShotTextureRegulator_->RegulateScreenShotTexture(petRoomCamera_->TakeScreenShotTexture());
  // The view gets the picture from memory, so it is shown whether or not the file below can be
  // written.
  view_->SetScreenShotPicture(picture_);
  const std::string file = folders_->persistentDataPath + ScreenShotView::kPictureFile;
  // Each picture goes to the same file name, so one file is kept and not a series. The writer
  // takes three bytes a pixel, the layout the regulator copies. A failed write is logged and the
  // result panel still opens.
  if (!Engine::WritePngRgb(file, picture_->width, picture_->height, picture_->pixels)) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Cannot write the picture " + file + ".");
  }
  SwitchToResultPanel();
}

// --- the daily award ---

ScreenShotAwardHandler::ScreenShotAwardHandler(
    std::shared_ptr<DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAwardLocalTxtHolder,
    std::shared_ptr<ScreenShotPresenter> screenShotPresenter,
    std::shared_ptr<PetRoomSystem::CurrencyAwardProcessor> currencyAwardProcessor)
    : dailyScreenShotAwardLocalTxtHolder_(std::move(dailyScreenShotAwardLocalTxtHolder)),
      screenShotPresenter_(std::move(screenShotPresenter)),
      currencyAwardProcessor_(std::move(currencyAwardProcessor)) {}

// Runs on each opening. That is often enough, because the first share of the day closes the mode,
// so the hint is set anew before the result panel can be seen again.
void ScreenShotAwardHandler::CheckShareHintActivation() {
  if (dailyScreenShotAwardLocalTxtHolder_->IsPlayerReceivedAwardToday())
    screenShotPresenter_->HideShareHint();
  else
    screenShotPresenter_->ShowShareHint();
}

void ScreenShotAwardHandler::ClickShareButton() {
  if (dailyScreenShotAwardLocalTxtHolder_->IsPlayerReceivedAwardToday()) return;
  // Recorded before anything else happens, so that another click, even one that arrives while the
  // handlers below run, finds the award taken and returns at the test above.
  dailyScreenShotAwardLocalTxtHolder_->RecordPlayerReceiveAward();
  // Leads to the facade's Close_ and from there to the setter's, so the room's time and UI have
  // been switched back on by the time the diamonds are added.
  onShareFirstTimeTodayEvent_();
  currencyAwardProcessor_->AddCurrency(GameUI::CurrencyType::Diamond, kAwardDiamonds);
}

// --- opening and closing ---

ScreenShotFacade::ScreenShotFacade(
    std::shared_ptr<ScreenShotPresenter> screenShotPresenter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
    std::shared_ptr<ScreenShotAwardHandler> screenShotAwardHandler,
    std::shared_ptr<GameNetwork::ITakePhotoRecordSender> takePhotoRecordSender,
    std::shared_ptr<TakePhotoCameraManualDialogPresenter> takePhotoCameraManualDialogPresenter,
    std::shared_ptr<GameUI::TakePhotoEscapeObserver> takePhotoEscapeObserver,
    std::shared_ptr<GameUI::PetCamera> petCamera)
    : screenShotPresenter_(std::move(screenShotPresenter)),
      selectPetContent_(std::move(selectPetContent)),
      compositePetViewContainer_(std::move(compositePetViewContainer)),
      screenShotAwardHandler_(std::move(screenShotAwardHandler)),
      takePhotoRecordSender_(std::move(takePhotoRecordSender)),
      takePhotoCameraManualDialogPresenter_(std::move(takePhotoCameraManualDialogPresenter)),
      takePhotoEscapeObserver_(std::move(takePhotoEscapeObserver)),
      petCamera_(std::move(petCamera)) {}

// The presenter of the selected room slot is used without a test, so that slot has to hold a cat.
// Its transform may be null, which both callers check.
Engine::Transform* ScreenShotFacade::SelectedCat_() const {
  return compositePetViewContainer_->GetPetOfSlotIndex(selectPetContent_->GetSelectRoomSlotIndex())
      ->GetTransform();
}

void ScreenShotFacade::SetUp() {
  takePhotoCameraManualDialogPresenter_->SetUp();
  // The handlers are registered before the presenter's SetUp connects the buttons, so a click
  // finds them in place.
  screenShotPresenter_->RegisterExitButtonClickedEvent([this] { Close_(); });
  screenShotPresenter_->RegisterTutorialButtonClickedEvent(
      [this] { takePhotoCameraManualDialogPresenter_->Show(); });
  screenShotPresenter_->RegisterOnClickShareButtonEvent([this] { Share_(); });
  screenShotPresenter_->SetUp();
  // The award's first share of the day and the exit button end in the same Close_.
  screenShotAwardHandler_->RegisterOnShareFirstTimeTodayEvent([this] { Close_(); });
}

// The target is set first, so the camera already has its cat when the panel shows and starts it.
// The open event goes last: the setter then stops time and closes the room's UI and touch around a
// mode that is already on screen.
void ScreenShotFacade::Show() {
  if (Engine::Transform* cat = SelectedCat_()) screenShotPresenter_->SetOriginTarget(*cat);
  screenShotPresenter_->Initialize();
  screenShotPresenter_->ShowTakeScreenShotPanel();
  screenShotAwardHandler_->CheckShareHintActivation();
  takePhotoEscapeObserver_->OpenTakePhotoUi();
  onScreenShotModeOpen_();
}

void ScreenShotFacade::Close_() {
  screenShotPresenter_->HideAllPanel();
  // Undoes what the mode may have left in the camera: move mode turns rotation off, and Initialize
  // turns facility focus on.
  petCamera_->EnableRotate();
  petCamera_->DisableFocusFacility();
  takePhotoEscapeObserver_->CloseTakePhotoUi();
  // The selection is read again and not taken from the reset button's target, because a cat
  // focused during the mode may have become the selected one. The camera then stays with the cat
  // selected now.
  if (Engine::Transform* cat = SelectedCat_()) petCamera_->SetTarget(*cat);
  onScreenShotModeClose_();
}

void ScreenShotFacade::Share_() {
  // On the first share of the day this call has already closed the mode when it returns. The
  // record below is sent for each share, not just for the one that pays.
  screenShotAwardHandler_->ClickShareButton();
  takePhotoRecordSender_->SendSharePhotoRecord();
}

void ScreenShotFacade::OnUpdate(float deltaTime) { screenShotPresenter_->OnUpdate(deltaTime); }

// --- the room around the mode ---

ScreenShotSetter::ScreenShotSetter(
    std::shared_ptr<ScreenShotFacade> screenShotFacade,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUiSwitcher,
    std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole,
    std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
    std::shared_ptr<RewardSystem::NewHourFacade> newHourFacade, std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
    std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
    std::shared_ptr<PetRoomSystem::ActivityButtonFacade> activityButtonFacade)
    : screenShotFacade_(std::move(screenShotFacade)),
      petRoomUiSwitcher_(std::move(petRoomUiSwitcher)),
      timeScaleConsole_(std::move(timeScaleConsole)),
      newDateInvoker_(std::move(newDateInvoker)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      newHourFacade_(std::move(newHourFacade)),
      petCamera_(std::move(petCamera)),
      compositePetViewContainer_(std::move(compositePetViewContainer)),
      selectPetFacade_(std::move(selectPetFacade)),
      activityButtonFacade_(std::move(activityButtonFacade)) {}

void ScreenShotSetter::SetUp() {
  screenShotFacade_->SetUp();
  screenShotFacade_->RegisterOnScreenShotModeOpen([this] { Open_(); });
  screenShotFacade_->RegisterOnScreenShotModeClose([this] { Close_(); });
  // The focus handler is in place from here on, so focusing a cat selects it in the room as well
  // as in picture mode.
  RegisterFocusPet_();
}

void ScreenShotSetter::OnUpdate(float deltaTime) { screenShotFacade_->OnUpdate(deltaTime); }

void ScreenShotSetter::Open_() {
  petRoomUiSwitcher_->ClosePetRoomUI();
  timeScaleConsole_->StopTime();
  touchScreenSwitcher_->CloseTouch();
  // Closing the touch turns the camera's player control off.
  petCamera_->EnablePlayerControl();
}

// Reverses the steps of Open_, with time started first so that the rest happens in a running room,
// whichever of play, slow motion or stop was chosen last. The timers, bubbles, camera mode and cat
// animation are then brought back to the room's normal course.
void ScreenShotSetter::Close_() {
  timeScaleConsole_->StartTime();
  petRoomUiSwitcher_->OpenPetRoomUI();
  touchScreenSwitcher_->OpenTouch();
  newDateInvoker_->ResetNewDateTimer();
  newHourFacade_->ResetNewHourTimer();
  petBubbleFacade_->ResetOpenCreditBubbleEvent();
  petBubbleFacade_->RegulateConversationBubbleEvent();
  activityButtonFacade_->OpenFreeMoveCameraMode();
  selectPetFacade_->StayDownAnimation();
  RegisterFocusPet_();
}

void ScreenShotSetter::RegisterFocusPet_() {
  // focusPet_ holds one subscription at a time. The new one is made before the assignment lets go
  // of the old one, so SetUp and each later Close_ can both call this.
  focusPet_ = petCamera_->RegisterOnFocusPetEvent([this](Engine::Transform& focused) { FocusPet_(focused); });
}

void ScreenShotSetter::FocusPet_(Engine::Transform& focused) {
  for (const auto& pet : compositePetViewContainer_->GetAllPetPresenters()) {
    PetRoomSystem::PetView* view = pet->GetPetView();
    if (!view) continue;
    // The camera may report a part deep inside a cat, so the search climbs through the parents
    // until it meets the view's own object. For a head under a body under the view's object it
    // compares three objects and matches on the third. If no cat matches, the selection stays as
    // it is.
    for (const Engine::GameObject* o = &focused.GetGameObject(); o != nullptr; o = o->Parent()) {
      if (o != &view->GetGameObject()) continue;
      selectPetFacade_->SelectPet(pet->GetPetSlotIndex());
      return;
    }
  }
}

// --- binding ---

void ScreenShotModule::Load() {
  // One instance of each is shared: the facade and the setter register on the same objects whose
  // buttons and state the player uses, and a second presenter would have its own target, picture
  // and subscriptions.
  auto& k = *kernel_;
  k.Bind<ScreenShotSetter>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotFacade>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IScreenShotView>(), ScreenShotViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IScreenShotView& view) {
        GameUI::GiveSoundPlayer(context, view);
        // The binding is to the interface, so sharing is handed over only when the template has
        // really made a ScreenShotView; another implementation gets just the sound player.
        if (auto* shot = dynamic_cast<ScreenShotView*>(&view)) {
          shot->SetSharing(context.GetKernel().Get<Engine::IShareSheet>(),
                           context.GetKernel().Get<GameFramework::ApplicationFolders>());
        }
      });
  k.Bind<ScreenShotTextureRegulator>().ToSelf().InSingletonScope();
  k.Bind<TakePhotoCameraManualDialogPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ITakePhotoCameraManualDialogView>(), TakePhotoCameraManualDialogViewTemplate())
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<ITakePhotoCameraManualDialogView>);
  // Being shared, it has one pair of sensitivities, and a change made by one user holds for all.
  k.Bind<FingerControlValue>().ToSelf().InSingletonScope();
  k.Bind<ScreenShotAwardHandler>().ToSelf().InSingletonScope();
  // What the pet-room camera takes pictures with.
  k.Bind<ScreenShotTaker>().ToSelf().InSingletonScope();
}

// The two views have no factory in this list because Load binds them to templates.
ENGINE_DI_FACTORY(ScreenShotTextureRegulator)
ENGINE_DI_FACTORY(TakePhotoCameraManualDialogPresenter)
ENGINE_DI_FACTORY(ScreenShotPresenter)
ENGINE_DI_FACTORY(ScreenShotAwardHandler)
ENGINE_DI_FACTORY(ScreenShotFacade)
ENGINE_DI_FACTORY(ScreenShotSetter)

}  // namespace GameLogic::ApparelSystem
