/*
 * Drives the four tip presenters against fake views and checks the exact order of the calls they
 * make. The fakes write sounds, showing, hiding, button locking and time changes as lines into one
 * vector, and keep the latest text apart in a field. A test sets a presenter up, presses a button
 * through the fake or feeds frame time to OnUpdate, then takes the lines and compares them. Taking
 * empties the vector, so an expectation covers just what happened since the previous take, and
 * moving one changes what the next one sees.
 */
#include "ui/tips/tip_presenters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/application/time_scale.h"

namespace {

using GameFramework::Audio::SoundClip;
using Calls = std::vector<std::string>;

// Records calls as lines; buttons react only while enabled and shown, as a touch would.
struct FakeTipView {
  Calls calls;
  Engine::SingleListener<> confirm;
  Engine::SingleListener<> cancel;
  // Starts true because the message box and the leave dialog do not touch it, so their tests can
  // press as soon as the view is shown.
  bool buttonsEnabled = true;
  bool visible = false;
  std::string text;

  void Record(std::string call) { calls.push_back(std::move(call)); }
  void Press(const Engine::SingleListener<>& button) const {
    if (buttonsEnabled && visible) button();
  }
  void PressConfirm() const { Press(confirm); }
  void PressCancel() const { Press(cancel); }
  void Sound(SoundClip clip) { Record("sound " + std::string(GameFramework::Audio::ToString(clip))); }
  void SetVisible(bool on) {
    visible = on;
    Record(on ? "Show" : "Hide");
  }
  void Enable(bool on) {
    buttonsEnabled = on;
    Record(on ? "Enable" : "Disable");
  }
  Calls Take() { return std::exchange(calls, {}); }
};

struct FakeSimpleTipView : GameUI::ISimpleTipView, FakeTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& title) override { text = title; }
  void PlaySound(SoundClip clip) override { Sound(clip); }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
};

struct FakeConfirmTipView : GameUI::IConfirmTipView, FakeTipView {
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& message) override { text = message; }
  // The show and hide lengths differ, so a presenter that mixed them up is caught: with 0.25 s
  // here the button would already be on at 0.4 s, where the test expects no calls.
  float GetShowAnimationDuration() const override { return 0.5f; }
  float GetHideAnimationDuration() const override { return 0.25f; }
  void EnableButton() override { Enable(true); }
  void DisableButton() override { Enable(false); }
  void PlayHideAnimation() override { Record("animate Hide"); }
  void PlayShowUISound() override { Sound(SoundClip::ScaleUI); }
  void PlayYesSound() override { Sound(SoundClip::Yes); }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
};

struct FakeUnlockTipView : GameUI::IUnlockTipView, FakeTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  void SetConsumeCurrencySprite(const Engine::Sprite& sprite) override { Record("sprite " + sprite.Name()); }
  void SetConsumeCurrencyAmount(int amount) override { Record("amount " + std::to_string(amount)); }
  void SetMessage(const std::string& message) override { text = message; }
  void DisableAllButton() override { Enable(false); }
  void EnableAllButton() override { Enable(true); }
  void PlayHideAnimation() override { Record("animate Hide"); }
  void PlayShowUISound() override { Sound(SoundClip::ScaleUI); }
  // BestYes, where the confirm tip plays Yes, so the expected lines tell the two tips apart.
  void PlayYesSound() override { Sound(SoundClip::BestYes); }
  void PlayNoSound() override { Sound(SoundClip::No); }
  float GetShowAnimationDuration() const override { return 0.5f; }
  float GetHideAnimationDuration() const override { return 0.25f; }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
};

struct FakeLeaveGameDialogView : GameUI::ILeaveGameDialogView, FakeTipView {
  // Hiding is recorded, so SetUp puts a Hide line in the log before the dialog is first shown.
  void SetUp() override { Hide(); }
  Engine::Subscription RegisterOnPressYesButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPressNoButton(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  void SetHeartNumber(const std::string& heartNumber) override { text = heartNumber; }
  void PlaySound(SoundClip clip) override { Sound(clip); }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
};

// Writes into the view's call list instead of one of its own, so the test can see whether time
// stops before or after the dialog shows. The pointer has to be set before StopTime or StartTime
// runs, and the list must outlive those calls.
struct FakeTimeScale : GameFramework::ITimeScaleConsole {
  float scale = 1.0f;
  Calls* calls = nullptr;
  void StopTime() override {
    scale = 0.0f;
    calls->push_back("time 0");
  }
  void StartTime() override {
    scale = 1.0f;
    calls->push_back("time 1");
  }
};

TEST(SimpleTipViewPresenter, SetTitleDropsAnEarlierCloseHandlerAndCloseNeverCallsIt) {
  auto view = std::make_shared<FakeSimpleTipView>();
  GameUI::SimpleTipViewPresenter presenter(view);
  int closes = 0;
  // The subscription is held to the end of the test, which rules out an ended subscription as the
  // cause: it is SetTitle that drops the handler.
  auto lost = presenter.RegisterOnClose([&] { ++closes; });
  presenter.SetTitle("Saved");
  presenter.Open();
  view->PressConfirm();
  EXPECT_EQ(view->text, "Saved");
  EXPECT_EQ(view->Take(), (Calls{"sound ScaleUI", "Show", "sound Yes", "Hide"}));
  EXPECT_EQ(closes, 0);

  // Registered after SetTitle, so this handler stays. Close from code leaves closes at 0, and the
  // button press after reopening brings it to 1.
  auto kept = presenter.RegisterOnClose([&] { ++closes; });
  presenter.Open();
  presenter.Close();
  EXPECT_EQ(closes, 0);
  presenter.Open();
  view->PressConfirm();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(view->visible);
}

TEST(ConfirmTipPresenter, ButtonWorksOnlyBetweenTheAnimationsAndHideWaitsForItsClip) {
  auto view = std::make_shared<FakeConfirmTipView>();
  GameUI::ConfirmTipPresenter presenter(view);
  presenter.SetTitle("Slot unlocked");
  presenter.Show();
  EXPECT_EQ(view->Take(), (Calls{"sound ScaleUI", "Disable", "Show"}));
  presenter.OnUpdate(0.0f);  // time scale 0: still locked
  // 0 + 0.4 s is short of the 0.5 s show length, so the button is still disabled and the fake
  // swallows the press. The next 0.1 s completes the delay and enables it.
  presenter.OnUpdate(0.4f);
  view->PressConfirm();
  EXPECT_EQ(view->Take(), Calls{});
  presenter.OnUpdate(0.1f);
  EXPECT_EQ(view->Take(), Calls{"Enable"});

  // The press locks the button before the hide clip starts, so a second press during the clip
  // cannot confirm again. The view stays visible until 0.2 + 0.05 s reaches the 0.25 s clip
  // length.
  view->PressConfirm();
  EXPECT_EQ(view->Take(), (Calls{"sound Yes", "Disable", "animate Hide"}));
  presenter.OnUpdate(0.2f);
  EXPECT_TRUE(view->visible);
  presenter.OnUpdate(0.05f);
  EXPECT_EQ(view->Take(), Calls{"Hide"});
}

TEST(ConfirmTipPresenter, OwnConfirmActionRunsAloneAndASecondShowRestartsTheDelay) {
  auto view = std::make_shared<FakeConfirmTipView>();
  GameUI::ConfirmTipPresenter presenter(view);
  int confirms = 0;
  presenter.SetTitle("Done");
  // With an action of its own registered, a press plays no sound, leaves the button on and does
  // not hide the tip; closing is left to that action.
  presenter.RegisterOnClickConfirmButtonEvent([&] { ++confirms; });
  presenter.Show();
  presenter.OnUpdate(0.4f);
  // The second Show starts the 0.5 s over: 0.4 s later the button is still off although 0.8 s have
  // passed since the first Show, and the next 0.1 s turns it on.
  presenter.Show();
  presenter.OnUpdate(0.4f);
  EXPECT_FALSE(view->buttonsEnabled);
  presenter.OnUpdate(0.1f);
  view->Take();
  view->PressConfirm();
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(view->Take(), Calls{});
  EXPECT_TRUE(view->visible);
}

TEST(UnlockTipPresenter, ConfirmOnlyCallsTheHandlerAndCancelSaysNoThenHides) {
  auto view = std::make_shared<FakeUnlockTipView>();
  GameUI::UnlockTipPresenter presenter(view);
  presenter.SetUp();
  int confirms = 0;
  auto subscription = presenter.RegisterOnClickConfirmButton([&] { ++confirms; });
  presenter.SetConsumeCurrencySprite(Engine::Sprite("Diamond"));
  presenter.SetConsumeCurrencyAmount(30);
  presenter.SetMessage("Unlock this slot?");
  presenter.Show();
  EXPECT_EQ(view->Take(), (Calls{"sprite Diamond", "amount 30", "sound ScaleUI", "Disable", "Show"}));
  // Both presses fall in the show delay and are lost, not queued: after 0.5 s the log holds just
  // Enable and confirms is still 0.
  view->PressConfirm();
  view->PressCancel();
  presenter.OnUpdate(0.5f);
  EXPECT_EQ(view->Take(), Calls{"Enable"});
  EXPECT_EQ(confirms, 0);

  // Confirm neither plays a sound nor locks or hides the tip, so the caller has to ask for the yes
  // sound itself.
  view->PressConfirm();
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(view->Take(), Calls{});
  presenter.PlayYesSound();
  EXPECT_EQ(view->Take(), Calls{"sound BestYes"});

  view->PressCancel();
  EXPECT_EQ(view->Take(), (Calls{"sound No", "Disable", "animate Hide"}));
  presenter.OnUpdate(0.25f);
  EXPECT_EQ(view->Take(), Calls{"Hide"});
}

TEST(UnlockTipPresenter, CancelIsBoundOnlyByTheFirstShow) {
  auto view = std::make_shared<FakeUnlockTipView>();
  GameUI::UnlockTipPresenter presenter(view);
  presenter.SetUp();
  // Shown by hand and not by the presenter, so the fake lets the press through to the cancel
  // listener. The log stays empty because SetUp has bound nothing to cancel yet; the binding comes
  // with Show.
  view->visible = true;
  view->PressCancel();
  EXPECT_EQ(view->Take(), Calls{});
}

TEST(LeaveGameDialogPresenter, YesKeepsTheGamePausedAndNoResumesBeforeTheStayHandler) {
  auto view = std::make_shared<FakeLeaveGameDialogView>();
  auto timeScale = std::make_shared<FakeTimeScale>();
  timeScale->calls = &view->calls;
  GameUI::LeaveGameDialogPresenter presenter(view, timeScale);
  presenter.SetUp();
  // The handlers write to the same log, which shows where they fall among the presenter's own
  // calls.
  auto leave = presenter.RegisterOnPressYesButtonEvent([&] { view->Record("leave"); });
  auto stay = presenter.RegisterOnPressNoButtonEvent([&] { view->Record("stay"); });
  presenter.SetHeartNumber(12);
  EXPECT_EQ(view->text, "12");
  presenter.Show();
  EXPECT_EQ(view->Take(), (Calls{"Hide", "time 0", "Show", "sound ScaleUI"}));

  // Yes runs the handler before the sound and leaves time at 0 and the dialog open, so the leave
  // handler takes over a paused game.
  view->PressConfirm();
  EXPECT_EQ(view->Take(), (Calls{"leave", "sound Icon"}));
  EXPECT_EQ(timeScale->scale, 0.0f);
  EXPECT_TRUE(view->visible);

  // No restores time and hides the dialog before it calls stay, so that handler runs with time
  // moving again. The dialog was still open after Yes, which is why this press gets through.
  view->PressCancel();
  EXPECT_EQ(view->Take(), (Calls{"time 1", "Hide", "stay", "sound No"}));
}

}  // namespace
