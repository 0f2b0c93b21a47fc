/*
 * Layers photo mode so that each class holds the one beneath it: ScreenShotSetter works on the
 * room around the mode and holds ScreenShotFacade, which holds ScreenShotPresenter, which drives
 * the screen through IScreenShotView. Calls go down this chain, and so does the frame's unscaled
 * delta, which times the capture. News travels back up through stored std::function actions, so a
 * lower class does not need to know its owner. ScreenShotAwardHandler stands beside the chain: the
 * facade holds it, and it reaches the presenter itself. Views need their parts before SetUp, and
 * the presenter needs a target transform from outside.
 */
#pragma once
// Photo mode: the room framed with the cat camera while game time stands still, a picture taken from the
// room camera and cut to the portrait frame, saved as the last picture, shown and shared; the first share of
// a day pays 3 diamonds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "ui/tips/tip_views.h"

namespace Engine {
// Declarations are enough here because the classes below hold these types through raw pointers,
// references and std::shared_ptr. A shared_ptr fixes its deleter when it is created, so the
// defaulted destructors compile without the full types; a std::unique_ptr member would need them.
class Animator;
class Device;
class GameObject;
class IShareSheet;
class Runtime;
class Transform;
struct Texture2D;
namespace UI {
class Image;
class RawImage;
}  // namespace UI
}  // namespace Engine
namespace GameFramework {
struct ApplicationFolders;
class ITimeScaleConsole;
namespace Timer {
class EventInvoker;
}
}  // namespace GameFramework
namespace GameNetwork {
class ITakePhotoRecordSender;
}
namespace GameUI {
class PetCamera;
class PetRoomCamera;
class TakePhotoEscapeObserver;
class UIButtonView;
}  // namespace GameUI
namespace GameLogic::PetBubbleSystem {
class PetBubbleFacade;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonFacade;
class CompositePetViewContainer;
class CurrencyAwardProcessor;
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
class SelectPetFacade;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class NewDateInvoker;
class NewHourFacade;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::ApparelSystem {

class DailyScreenShotAwardLocalTxtHolder;

// Cuts a picture from a screen taller than the 720 x 1280 portrait frame to that frame's proportion.
class ScreenShotTextureRegulator {
 public:
  using Inject = Engine::DI::Deps<Engine::Device>;
  explicit ScreenShotTextureRegulator(std::shared_ptr<Engine::Device> device) : device_(std::move(device)) {}
  // The central band of width W and height 1280 * (W / 720); the picture itself when the screen is not
  // taller than the frame.
  std::shared_ptr<Engine::Texture2D> RegulateScreenShotTexture(std::shared_ptr<Engine::Texture2D> texture);

 private:
  std::shared_ptr<Engine::Device> device_;
  // The two numbers serve as a proportion, not as a pixel size. On a 1080 x 2400 screen the scale
  // is 1080 / 720 = 1.5, the band is 1280 * 1.5 = 1920 high, and 240 rows go at the top and at the
  // bottom. On 1536 x 2048 the band would be about 2731 high, more than the screen has, so the
  // picture stays whole.
  const float viewScreenHeight_ = 1280.0f;
  const float viewScreenWidth_ = 720.0f;
  float screenHeight_ = 0.0f;
  float screenWidth_ = 0.0f;
};
// Declares the factory whose definition comes from ENGINE_DI_FACTORY in a source file. The Inject
// list names the dependencies in the order of the constructor's parameters; keep the two in step
// when adding one.
ENGINE_DI_FACTORY_DECL(ScreenShotTextureRegulator)

class IScreenShotView {
 public:
  using Action = std::function<void()>;
  virtual ~IScreenShotView() = default;
  virtual void SetUp() = 0;
  // Each replaces its button's listener.
  virtual Engine::Subscription RegisterRotateButtonClickedEvent(Action action) = 0;
  // With one listener per button, a second registration silently ends the first. Code that also
  // wants to hear a press should go through the presenter's stored actions instead of registering
  // here again.
  virtual Engine::Subscription RegisterMoveButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterResetButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterPlayButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterSlowMotionButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterStopButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterConfirmButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterExitButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterTutorialButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterAgainButtonClickedEvent(Action action) = 0;
  virtual Engine::Subscription RegisterShareButtonClickedEvent(Action action) = 0;
  // The framing panel, with its "Initial" state.
  virtual void ShowConfirmPanel() = 0;
  virtual void HideConfirmPanel() = 0;
  virtual void PlayTakePhotoAnim() = 0;
  virtual void PlayFocusAnim() = 0;
  virtual void SwitchToRotateMode() = 0;
  virtual void SwitchToMoveMode() = 0;
  virtual void ShowResultPanel() = 0;
  virtual void HideResultPanel() = 0;
  // Const, because the view displays the pixels and does not edit them. Cutting to the frame has
  // to be finished before the picture is handed over.
  virtual void SetScreenShotPicture(std::shared_ptr<const Engine::Texture2D> picture) = 0;
  // Hands the last picture to the share sheet and waits, over frames, until the application has focus.
  virtual void ShareScreenShot() = 0;
  virtual void ShowShareHintObject() = 0;
  virtual void HideShareHintObject() = 0;
  virtual void PlayClickPlayButtonSound() = 0;
  virtual void PlayClickSlowMotionButtonSound() = 0;
  virtual void PlayClickStopButtonSound() = 0;
  virtual void PlayClickConfirmButtonSound() = 0;
  virtual void PlayClickResetButtonSound() = 0;
  virtual void playClickExitButtonSound() = 0;
  virtual void PlayClickAgainButtonSound() = 0;
  virtual void playClickShareButtonSound() = 0;
  virtual void PlayClickMoveButtonSound() = 0;
  virtual void PlayClickRotateButton() = 0;
};

// Order of use: SetParts and SetSharing first, then SetUp, since the set-up hook checks the parts
// and works on the buttons. The presenter sees this class as IScreenShotView, so what it needs
// from the screen has to be added to that interface too.
class ScreenShotView : public GameFramework::ScreenViewBase,
                       public IScreenShotView,
                       public GameUI::SoundingView {
 public:
  static constexpr const char* kShareSubject = "Subject goes here";
  // The leading slash lets the name be appended straight to a folder path. The name is fixed, so
  // in the same folder a new picture takes the place of the one before. It is public so that code
  // saving the picture and code sharing it can agree on one path.
  static constexpr const char* kPictureFile = "/TempPetPirrin.png";
  // Plain pointers into the view's object tree: the struct owns none of them, and the objects must
  // live as long as the view uses them. They start as null so that the set-up check can tell a
  // part that was not supplied. Nine buttons belong to the framing panel; Again and Share belong
  // to the result panel.
  struct Parts {
    Engine::GameObject* confirmPanel_ = nullptr;
    Engine::Animator* confirmPanelAnimator_ = nullptr;
    GameUI::UIButtonView* confirmButton_ = nullptr;
    GameUI::UIButtonView* rotateButton_ = nullptr;
    GameUI::UIButtonView* moveButton_ = nullptr;
    GameUI::UIButtonView* resetButton_ = nullptr;
    GameUI::UIButtonView* exitButton_ = nullptr;
    GameUI::UIButtonView* playButton_ = nullptr;
    GameUI::UIButtonView* slowMotionButton_ = nullptr;
    GameUI::UIButtonView* stopButton_ = nullptr;
    GameUI::UIButtonView* tutorialButton_ = nullptr;
    Engine::UI::Image* rotateImage_ = nullptr;
    Engine::UI::Image* moveImage_ = nullptr;
    // Tints for the two mode images: full white marks the mode in use, opaque half grey the other
    // one. Both images need setting at a mode switch, or two modes would look active together.
    Engine::Color activeColor_ = Engine::Color::White();
    Engine::Color inactiveColor_ = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    Engine::GameObject* resultPanel_ = nullptr;
    Engine::Animator* resultPanelAnimator_ = nullptr;
    GameUI::UIButtonView* againButton_ = nullptr;
    GameUI::UIButtonView* shareButton_ = nullptr;
    Engine::UI::RawImage* screenShotImage_ = nullptr;
    Engine::GameObject* shareHintObject_ = nullptr;
  };
  // Copies the whole struct, so a later call replaces the earlier set entirely; a field left out
  // of the new one becomes null again rather than keeping its old value.
  void SetParts(const Parts& parts) { parts_ = parts; }
  // The platform's share sheet and the folder of the picture, set when the container makes the view.
  void SetSharing(std::shared_ptr<Engine::IShareSheet> shareSheet,
                  std::shared_ptr<const GameFramework::ApplicationFolders> folders) {
    shareSheet_ = std::move(shareSheet);
    folders_ = std::move(folders);
  }

  // Needed although it just forwards: the pure SetUp of IScreenShotView is not implemented by a
  // function of the unrelated base ScreenViewBase. Without this override the class would stay
  // abstract.
  void SetUp() override { ScreenViewBase::SetUp(); }
  Engine::Subscription RegisterRotateButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterMoveButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterResetButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterPlayButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterSlowMotionButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterStopButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterConfirmButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterExitButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterTutorialButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterAgainButtonClickedEvent(Action action) override;
  Engine::Subscription RegisterShareButtonClickedEvent(Action action) override;
  void ShowConfirmPanel() override;
  void HideConfirmPanel() override;
  void PlayTakePhotoAnim() override;
  void PlayFocusAnim() override;
  void SwitchToRotateMode() override;
  void SwitchToMoveMode() override;
  void ShowResultPanel() override;
  void HideResultPanel() override;
  void SetScreenShotPicture(std::shared_ptr<const Engine::Texture2D> picture) override;
  void ShareScreenShot() override;
  void ShowShareHintObject() override;
  void HideShareHintObject() override;
  void PlayClickPlayButtonSound() override;
  void PlayClickSlowMotionButtonSound() override;
  void PlayClickStopButtonSound() override;
  void PlayClickConfirmButtonSound() override;
  void PlayClickResetButtonSound() override;
  void playClickExitButtonSound() override;
  void PlayClickAgainButtonSound() override;
  void playClickShareButtonSound() override;
  void PlayClickMoveButtonSound() override;
  void PlayClickRotateButton() override;
  // True while a share waits for the application to come back.
  bool IsSharing() const { return sharing_; }

 protected:
  // Checks the parts, sets the eleven buttons up and hides both panels.
  void SetUpHook_() override;
  // Records the state and does nothing more. A share is waited for over frames, so the end of the
  // wait is found by looking at this flag later, not inside the callback.
  void OnApplicationFocus(bool focused) override { isFocus_ = focused; }
  void Update() override;

 private:
  void SetConfirmPanelActive_(bool active);
  void SetResultPanelActive_(bool active);
  Parts parts_;
  // Starts as true because the callback reports changes: a view that has not yet heard of one
  // counts as focused.
  bool isFocus_ = true;
  // Separate from the focus flag, since losing focus can have causes other than a share.
  bool sharing_ = false;
  // This and the folders are null until SetSharing is called, which therefore has to come before
  // the first ShareScreenShot.
  std::shared_ptr<Engine::IShareSheet> shareSheet_;
  std::shared_ptr<const GameFramework::ApplicationFolders> folders_;
};
// "ScreenShotView": its eleven buttons, "confirmPanel_" with the mode images, "resultPanel_" with the picture
// and the award hint ("+3").
Engine::ObjectTemplate ScreenShotViewTemplate();

class ITakePhotoCameraManualDialogView {
 public:
  virtual ~ITakePhotoCameraManualDialogView() = default;
  virtual Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) = 0;
  virtual void PlayShowUISound() = 0;
  virtual void PlayNoUISound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class TakePhotoCameraManualDialogView : public GameFramework::ScreenViewBase,
                                        public ITakePhotoCameraManualDialogView,
                                        public GameUI::SoundingView {
 public:
  // Has to come before SetUp, whose hook works with the button. The pointer is borrowed, not
  // owned.
  void SetParts(GameUI::UIButtonView* exitButton) { exitButton_ = exitButton; }
  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) override;
  void PlayShowUISound() override;
  void PlayNoUISound() override;
  // Show and Hide are bridged to the base by hand for the same reason as ScreenShotView::SetUp:
  // the base's functions do not fill the interface's pure ones by themselves.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* exitButton_ = nullptr;
};
Engine::ObjectTemplate TakePhotoCameraManualDialogViewTemplate();

// The camera controls' help dialog.
class TakePhotoCameraManualDialogPresenter {
 public:
  using Inject = Engine::DI::Deps<ITakePhotoCameraManualDialogView>;
  explicit TakePhotoCameraManualDialogPresenter(std::shared_ptr<ITakePhotoCameraManualDialogView> view)
      : view_(std::move(view)) {}
  // To be called once before the first Show, so that the exit button already has its listener when
  // the dialog appears.
  void SetUp();
  // There is no public Hide to match: the dialog is left through its own exit button, so the owner
  // need not track whether it is open.
  void Show();

 private:
  std::shared_ptr<ITakePhotoCameraManualDialogView> view_;
  // Keeps the handle of the exit button's registration for as long as the presenter lives.
  Engine::Subscription exitClick_;
};
ENGINE_DI_FACTORY_DECL(TakePhotoCameraManualDialogPresenter)

class ScreenShotPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<IScreenShotView, GameUI::PetCamera, GameUI::PetRoomCamera,
                                  GameFramework::Timer::EventInvoker, ScreenShotTextureRegulator,
                                  Engine::Runtime, GameFramework::ApplicationFolders>;
  ScreenShotPresenter(std::shared_ptr<IScreenShotView> view, std::shared_ptr<GameUI::PetCamera> petCamera,
                      std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera,
                      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                      std::shared_ptr<ScreenShotTextureRegulator> screenShotTextureRegulator,
                      std::shared_ptr<Engine::Runtime> runtime,
                      std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  virtual ~ScreenShotPresenter() = default;
  // Seconds between the press and the capture, counted with the delta passed to OnUpdate. That
  // delta must be unscaled: with game time stopped a scaled one would be 0 and the wait would not
  // end. At 60 frames a second, 16 frames add up to 0.2667, just short of 0.267, so the capture
  // falls on about the 17th.
  static constexpr float kCaptureDelay = 0.267f;
  // Game time runs at three tenths of real time: a movement of 1.5 seconds takes 5 seconds to
  // watch.
  static constexpr float kSlowMotionScale = 0.3f;

  // Separate from Initialize: this is the wiring of the buttons, whose handles go to clicks_,
  // while Initialize puts the camera into its photo mode state.
  void SetUp();
  // The camera's focus reactions, facility focus and rotation on, rotate mode shown.
  void Initialize();
  void ShowTakeScreenShotPanel();
  // Takes a reference, so a caller holding a pointer has to rule out null before the call. The
  // address is kept in originTarget_ without ownership; the transform must stay alive while the
  // mode uses it, and a new cat needs a new call.
  void SetOriginTarget(Engine::Transform& target);
  void HideAllPanel();
  virtual void ShowShareHint();
  virtual void HideShareHint();
  // Counterpart of ShowTakeScreenShotPanel: the framing panel and the result panel are
  // alternatives, so showing one goes with hiding the other.
  void SwitchToResultPanel();
  // The capture's delay, in the unscaled time it is given.
  void OnUpdate(float deltaTime);
  // This and the two setters below hold one action each, and a later call replaces the earlier.
  // Pass a callable: an empty std::function would push out the do-nothing default and throw
  // std::bad_function_call when the button is pressed.
  void RegisterExitButtonClickedEvent(Action action) { onExitButtonClickedEvent_ = std::move(action); }
  void RegisterTutorialButtonClickedEvent(Action action) { onClickTutorialButtonEvent_ = std::move(action); }
  void RegisterOnClickShareButtonEvent(Action action) { onClickShareButtonEvent_ = std::move(action); }

 private:
  // Comes after the delay, not at the press itself. Whatever should be missing from the picture
  // has to be gone from the room camera's sight by then.
  void TakePicture_();
  // A scale of 1 is normal speed, 0 stands still, and kSlowMotionScale lies between. The scale
  // outlasts the call, so leaving the mode has to bring normal speed back.
  void SetTimeScale_(float scale);

  std::shared_ptr<IScreenShotView> view_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<ScreenShotTextureRegulator> screenShotTextureRegulator_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::shared_ptr<const GameFramework::ApplicationFolders> folders_;
  // Null until SetOriginTarget has run, and not owned: it says where the camera belongs, and the
  // cat's lifetime is decided elsewhere.
  Engine::Transform* originTarget_ = nullptr;
  std::shared_ptr<Engine::Texture2D> picture_;  // the last one; the earlier is released at each capture
  // The three actions start as empty lambdas, so a press before anyone has registered does nothing
  // and the calls need no null check.
  Action onClickShareButtonEvent_ = [] {};
  Action onClickTutorialButtonEvent_ = [] {};
  Action onExitButtonClickedEvent_ = [] {};
  // Handles of the button registrations, kept together because they are made together.
  std::vector<Engine::Subscription> clicks_;
  // The camera's focus handles stay out of clicks_, so Initialize can renew them without touching
  // the buttons.
  Engine::Subscription focusPet_;
  Engine::Subscription focusFacility_;
};
ENGINE_DI_FACTORY_DECL(ScreenShotPresenter)

// The first Share press of a day: photo mode closes and 3 diamonds are granted.
class ScreenShotAwardHandler {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<DailyScreenShotAwardLocalTxtHolder, ScreenShotPresenter,
                                  PetRoomSystem::CurrencyAwardProcessor>;
  ScreenShotAwardHandler(
      std::shared_ptr<DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAwardLocalTxtHolder,
      std::shared_ptr<ScreenShotPresenter> screenShotPresenter,
      std::shared_ptr<PetRoomSystem::CurrencyAwardProcessor> currencyAwardProcessor);
  // The award hint built by ScreenShotViewTemplate shows "+3" as its own text, so a change of this
  // number needs a change there as well.
  static constexpr int kAwardDiamonds = 3;
  // Brings the hint into line with the day's record. The answer can change after a share or with a
  // new date, so a result from an earlier opening cannot be relied on.
  void CheckShareHintActivation();
  // The press splits in two: the day's first one pays and reports through
  // onShareFirstTimeTodayEvent_, while a later one on the same day brings no diamonds.
  void ClickShareButton();
  // An action instead of a pointer to the facade: the facade already holds this handler by
  // shared_ptr, and a shared_ptr back would form a cycle that keeps both alive.
  void RegisterOnShareFirstTimeTodayEvent(Action action) { onShareFirstTimeTodayEvent_ = std::move(action); }

 private:
  std::shared_ptr<DailyScreenShotAwardLocalTxtHolder> dailyScreenShotAwardLocalTxtHolder_;
  std::shared_ptr<ScreenShotPresenter> screenShotPresenter_;
  std::shared_ptr<PetRoomSystem::CurrencyAwardProcessor> currencyAwardProcessor_;
  Action onShareFirstTimeTodayEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(ScreenShotAwardHandler)

class ScreenShotFacade {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<ScreenShotPresenter, PetSlotSystem::ISelectPetContent,
                                  PetRoomSystem::CompositePetViewContainer, ScreenShotAwardHandler,
                                  GameNetwork::ITakePhotoRecordSender, TakePhotoCameraManualDialogPresenter,
                                  GameUI::TakePhotoEscapeObserver, GameUI::PetCamera>;
  ScreenShotFacade(std::shared_ptr<ScreenShotPresenter> screenShotPresenter,
                   std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                   std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
                   std::shared_ptr<ScreenShotAwardHandler> screenShotAwardHandler,
                   std::shared_ptr<GameNetwork::ITakePhotoRecordSender> takePhotoRecordSender,
                   std::shared_ptr<TakePhotoCameraManualDialogPresenter> takePhotoCameraManualDialogPresenter,
                   std::shared_ptr<GameUI::TakePhotoEscapeObserver> takePhotoEscapeObserver,
                   std::shared_ptr<GameUI::PetCamera> petCamera);
  virtual ~ScreenShotFacade() = default;
  // Wires the parts together and has to run before Show, or presses on the exit, tutorial and
  // share buttons would land in the presenter's do-nothing defaults.
  void SetUp();
  // Opens photo mode on the selected cat.
  virtual void Show();
  // One listener each for opening and closing, the later registration replacing the earlier. They
  // come as a pair: whoever hides something on open relies on the close action to bring it back.
  void RegisterOnScreenShotModeOpen(Action action) { onScreenShotModeOpen_ = std::move(action); }
  void RegisterOnScreenShotModeClose(Action action) { onScreenShotModeClose_ = std::move(action); }
  // The middle link that carries the unscaled delta from ScreenShotSetter to the presenter's
  // capture delay.
  void OnUpdate(float deltaTime);

 private:
  // Private, so the owner cannot end the mode directly; it learns of the end through
  // onScreenShotModeClose_.
  void Close_();
  void Share_();
  // A pointer, unlike the reference SetOriginTarget takes, because there may be no cat to return.
  // Check it for null before dereferencing it for the presenter.
  Engine::Transform* SelectedCat_() const;

  std::shared_ptr<ScreenShotPresenter> screenShotPresenter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer_;
  std::shared_ptr<ScreenShotAwardHandler> screenShotAwardHandler_;
  std::shared_ptr<GameNetwork::ITakePhotoRecordSender> takePhotoRecordSender_;
  std::shared_ptr<TakePhotoCameraManualDialogPresenter> takePhotoCameraManualDialogPresenter_;
  std::shared_ptr<GameUI::TakePhotoEscapeObserver> takePhotoEscapeObserver_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  Action onScreenShotModeOpen_ = [] {};
  Action onScreenShotModeClose_ = [] {};
};
ENGINE_DI_FACTORY_DECL(ScreenShotFacade)

// Hides the room while photo mode is open and brings it back, timers and bubbles re-armed, when it closes;
// outside the mode a focused cat becomes the selected one.
class ScreenShotSetter {
 public:
  using Inject =
      Engine::DI::Deps<ScreenShotFacade, PetRoomSystem::PetRoomUISwitcher, GameFramework::ITimeScaleConsole,
                       RewardSystem::NewDateInvoker, PetRoomSystem::TouchScreenSwitcher,
                       PetBubbleSystem::PetBubbleFacade, RewardSystem::NewHourFacade, GameUI::PetCamera,
                       PetRoomSystem::CompositePetViewContainer, PetSlotSystem::SelectPetFacade,
                       PetRoomSystem::ActivityButtonFacade>;
  ScreenShotSetter(std::shared_ptr<ScreenShotFacade> screenShotFacade,
                   std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUiSwitcher,
                   std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole,
                   std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker,
                   std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                   std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
                   std::shared_ptr<RewardSystem::NewHourFacade> newHourFacade,
                   std::shared_ptr<GameUI::PetCamera> petCamera,
                   std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
                   std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
                   std::shared_ptr<PetRoomSystem::ActivityButtonFacade> activityButtonFacade);
  virtual ~ScreenShotSetter() = default;
  // Has to come before the facade's first Show, so that the room is told of that opening too.
  virtual void SetUp();
  // With the frame's unscaled delta, so the mode's timers run while game time is stopped.
  virtual void OnUpdate(float deltaTime);

 private:
  // Open_ and Close_ mirror each other: a part of the room switched off in one has to be switched
  // on in the other, or it stays off after the mode.
  void Open_();
  void Close_();
  // A method of its own because the registration is needed more than once: the presenter has its
  // own reaction to a focused cat on the camera during the mode, and this one has to be in force
  // again afterwards.
  void RegisterFocusPet_();
  // The camera reports a transform, not a slot. It has to be matched with a cat in
  // compositePetViewContainer_ before selectPetFacade_ can select it.
  void FocusPet_(Engine::Transform& focused);

  std::shared_ptr<ScreenShotFacade> screenShotFacade_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUiSwitcher_;
  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole_;
  std::shared_ptr<RewardSystem::NewDateInvoker> newDateInvoker_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<RewardSystem::NewHourFacade> newHourFacade_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer_;
  std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade_;
  std::shared_ptr<PetRoomSystem::ActivityButtonFacade> activityButtonFacade_;
  // Stands for the room's reaction to a focused cat; the presenter's member of the same name
  // belongs to photo mode.
  Engine::Subscription focusPet_;
};
ENGINE_DI_FACTORY_DECL(ScreenShotSetter)

// Binds photo mode and its daily award.
class ScreenShotModule : public GameFramework::SceneModule {
 public:
  // A class added to photo mode needs its binding here too, in addition to its Inject list and
  // factory.
  void Load() override;
};

}  // namespace GameLogic::ApparelSystem
