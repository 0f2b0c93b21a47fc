/*
 * Loads the dialog module into a strict container and checks its dialogs by invoking their engine
 * buttons and reading the views, the sounds and the time scale. The fixture supplies what the
 * module needs and then loads it; the tests fetch a presenter, set up the dialog, register actions
 * and press buttons. Presenters open and close the views, and presses come back to the test
 * through the registered actions. The continue dialog's delay advances only with the frame time
 * passed to OnUpdate.
 */
#include "slotgame/shell/little_game_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/shipped_texts.h"
#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/application/time_scale.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "pinball/continue_game_dialog.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::GameSystem;
using GameLogic::PinBall::ContinueGameDialogPresenter;
using GameLogic::PinBall::ContinueGameDialogView;
using Calls = std::vector<std::string>;

// The dialogs module on a strict container, with the shipped texts and a sound player.
class LittleGameDialogsTest : public ::testing::Test {
 protected:
  // Bindings, dialog setting and kernel are all in place before Load, and Verify comes last, when
  // the module has added its own bindings. The delay of 2 s differs from the setting's default of
  // 1.5 s, so a test can tell which of the two is in force.
  LittleGameDialogsTest() {
    kernel_->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    auto& sound = runtime_.CreateObject("SoundPlayer");
    source_ = sound.AddComponent<Engine::AudioSource>();
    auto* effects = sound.AddComponent<GameFramework::Audio::SoundPlayer>(source_);
    std::vector<GameFramework::Audio::AudioClipData> clips;
    // Each known sound name gets a clip of the same name, so recorded calls can be compared as
    // plain names.
    for (auto name : GameFramework::Audio::SoundClipNames()) {
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
    }
    kernel_->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(
        std::make_shared<GameFramework::Audio::GameSoundPlayer>(
            Engine::DI::NonOwning(effects), std::make_shared<GameFramework::Audio::SoundPackage>(clips)));
    kernel_->Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
    kernel_->Bind<GameFramework::ITimeScaleConsole>()
        .To<GameFramework::TimeScaleConsole>()
        .InSingletonScope();
    kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
    module_ = runtime_.CreateObject("Modules").AddComponent<LittleGameDialogModule>();
    ContinueGameDialogSetting setting;
    setting.delayShowContinueGameDialogTime_ = 2.0f;
    module_->SetContinueGameDialogSetting(setting);
    module_->SetKernel(kernel_);
    module_->Load();
    kernel_->SetStrict(true);
    kernel_->Verify();
  }

  // The engine button under the view's object with this name.
  Engine::UI::Button& ButtonOf(Engine::Component& view, const std::string& name) {
    return *view.GetGameObject()
                .GetTransform()
                .Find(name)
                ->GetGameObject()
                .GetComponent<Engine::UI::Button>();
  }

  // The clips played once, in order.
  Calls Sounds() const {
    // Goes through the calls since the fixture was built and clears nothing, so a check has to
    // list every clip played so far.
    Calls clips;
    for (const auto& call : source_->Calls())
      if (call.operation == "PlayOneShot") clips.push_back(call.clip);
    return clips;
  }

  // Declared first and therefore destroyed last: the kernel holds a handle to the runtime that
  // does not own it, so the kernel has to go before it.
  Engine::Runtime runtime_;
  Engine::AudioSource* source_ = nullptr;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
  LittleGameDialogModule* module_ = nullptr;
};

// Equal pointers from two requests mean one shared instance. With separate ones, an action
// registered on one presenter would not be known to another.
TEST_F(LittleGameDialogsTest, TheLimitIsTheRecordsOwnValueAndEveryBindingIsOneInstance) {
  EXPECT_EQ(kernel_->Get<LittleGameMaxIntimacySetting>()->MaxIntimacyInOnceGame, 1'000'000'000);
  EXPECT_EQ(kernel_->Get<LittleGameMaxIntimacySetting>(), kernel_->Get<LittleGameMaxIntimacySetting>());
  EXPECT_EQ(kernel_->Get<MandatoryEndDialogPresenter>(), kernel_->Get<MandatoryEndDialogPresenter>());
  EXPECT_EQ(kernel_->Get<GameUI::LeaveGameDialogPresenter>(),
            kernel_->Get<GameUI::LeaveGameDialogPresenter>());
  EXPECT_EQ(kernel_->Get<ContinueGameDialogPresenter>(), kernel_->Get<ContinueGameDialogPresenter>());
  EXPECT_FLOAT_EQ(kernel_->Get<ContinueGameDialogSetting>()->delayShowContinueGameDialogTime_, 2.0f);
  EXPECT_FLOAT_EQ(ContinueGameDialogSetting{}.delayShowContinueGameDialogTime_, 1.5f);
}

TEST_F(LittleGameDialogsTest, MandatoryEndShowsTheLocalizedTextPlaysOnEveryOpenAndConfirmsOnce) {
  auto view = std::dynamic_pointer_cast<MandatoryEndDialogView>(kernel_->Get<IMandatoryEndDialogView>());
  ASSERT_NE(view, nullptr);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  auto presenter = kernel_->Get<MandatoryEndDialogPresenter>();
  Engine::UI::Button& confirm = ButtonOf(*view, "uiButtonView_");
  // The complete sound list at the end of the test holds a single "Yes", so this press makes no
  // sound either.
  confirm.OnClick().Invoke();  // nothing registered: nothing happens

  presenter->OpenMandatoryEndDialog();
  // The second call finds the dialog already open and still plays its sound, hence two clips.
  presenter->OpenMandatoryEndDialog();
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(Sounds().size(), 2u);
  auto* text = view->GetGameObject()
                   .GetTransform()
                   .Find("mandatoryEndText_")
                   ->GetGameObject()
                   .GetComponent<Engine::UI::Text>();
  EXPECT_EQ(text->GetText(), "Your cat is full for today. The game ends here!");

  int confirmed = 0;
  presenter->RegisterClickConfirmButton([&] { ++confirmed; });
  confirm.OnClick().Invoke();
  EXPECT_EQ(confirmed, 1);
  presenter->CloseMandatoryEndDialog();
  EXPECT_FALSE(view->IsActive());
  // The "Yes" belongs to the press with a registered action; closing the dialog adds no sound.
  EXPECT_EQ(Sounds(), (Calls{"ScaleUI", "ScaleUI", "Yes"}));
}

// The view gets a rect transform but no text. The gap has to surface at set-up and not when the
// dialog is first opened in a game.
TEST_F(LittleGameDialogsTest, AMandatoryEndViewWithoutItsTextFailsItsSetUp) {
  auto& object = runtime_.CreateObject("Bare");
  auto* view = object.AddComponent<MandatoryEndDialogView>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

// Yes only reports: the dialog stays up and time stays stopped until the registered action hides
// it. No also hides the dialog and sets the scale back to 1. That is why yes is pressed first;
// both presses then fall within one showing.
TEST_F(LittleGameDialogsTest, TheLeaveDialogsButtonsReachTheRegisteredActions) {
  auto presenter = kernel_->Get<GameUI::LeaveGameDialogPresenter>();
  presenter->SetUp();
  auto view =
      std::dynamic_pointer_cast<GameUI::LeaveGameDialogView>(kernel_->Get<GameUI::ILeaveGameDialogView>());
  ASSERT_NE(view, nullptr);
  Calls pressed;
  auto yes = presenter->RegisterOnPressYesButtonEvent([&] { pressed.push_back("yes"); });
  auto no = presenter->RegisterOnPressNoButtonEvent([&] { pressed.push_back("no"); });
  presenter->Show();
  EXPECT_EQ(runtime_.GetTime().TimeScale(), 0.0f) << "the mini-games' timers stand still";
  ButtonOf(*view, "yesButton_").OnClick().Invoke();
  EXPECT_EQ(runtime_.GetTime().TimeScale(), 0.0f) << "shown until the leave action hides it";
  ButtonOf(*view, "noButton_").OnClick().Invoke();
  EXPECT_EQ(pressed, (Calls{"yes", "no"}));
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(runtime_.GetTime().TimeScale(), 1.0f);
}

// The delay is the fixture's 2 s. 1.5 + 0.5 s would reach it, so in the first round the view stays
// hidden only because Hide dropped the wait. The second request counts from zero again: 1.5 s is
// too short, and the next 0.5 s opens the dialog.
TEST_F(LittleGameDialogsTest, TheContinueDialogAppearsAfterTheDelayInFrameTimeOnly) {
  auto presenter = kernel_->Get<ContinueGameDialogPresenter>();
  presenter->SetUp();
  auto view = kernel_->Get<ContinueGameDialogView>();
  EXPECT_FALSE(view->IsActive());
  ButtonOf(*view, "leaveButton_").OnClick().Invoke();  // never registered: nothing happens

  presenter->DelayShowContinueGameDialog();
  for (int frame = 0; frame < 100; ++frame) presenter->OnUpdate(0.0f);  // time scale 0
  presenter->OnUpdate(1.5f);
  presenter->Hide();  // cancels the pending show: a game that left must not see it open later
  presenter->OnUpdate(0.5f);
  EXPECT_FALSE(view->IsActive());
  presenter->DelayShowContinueGameDialog();
  presenter->OnUpdate(1.5f);
  EXPECT_FALSE(view->IsActive());
  presenter->OnUpdate(0.5f);
  EXPECT_TRUE(view->IsActive());

  Calls pressed;
  presenter->RegisterOnPressLeaveButtonEvent([&] { pressed.push_back("leave"); });
  presenter->RegisterOnPressAddCreditButtonEvent([&] { pressed.push_back("credit"); });
  // A later registration replaces the earlier one, so a single press yields "credit again" and not
  // both entries.
  presenter->RegisterOnPressAddCreditButtonEvent([&] { pressed.push_back("credit again"); });
  ButtonOf(*view, "addCreditButton_").OnClick().Invoke();
  ButtonOf(*view, "leaveButton_").OnClick().Invoke();
  EXPECT_EQ(pressed, (Calls{"credit again", "leave"}));
}

}  // namespace
