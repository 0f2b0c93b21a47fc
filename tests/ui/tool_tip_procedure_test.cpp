/*
 * Checks that one procedure sets up the tips in a fixed order and passes the frame time on to
 * their delays. Real presenters sit between the procedure and small logging views, so the log
 * shows what reached a view and in which order. The continue dialog is the exception: it has its
 * real view on a runtime object, and the tests look at whether that is active. Both tests start
 * from the fixture's fully wired procedure, on which SetUp has not been called yet.
 */
#include "ui/tool_tip_procedure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/application/time_scale.h"
#include "framework/timer/time_event.h"
#include "pinball/continue_game_dialog.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "ui/backkey/escape_key_manager.h"
#include "ui/tips/tip_presenters.h"

namespace {

using Calls = std::vector<std::string>;

// The tips' views write what reaches them on one shared log.
struct TipLog {
  Calls calls;
};

// Logs just the enabling of the button, since that call marks the end of the show delay. The
// handler passed in is dropped and an empty subscription returned, so no press can be played
// through this view.
struct LoggingConfirmTipView : GameUI::IConfirmTipView {
  explicit LoggingConfirmTipView(std::shared_ptr<TipLog> log) : log(std::move(log)) {}
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()>) override { return {}; }
  void SetTitle(const std::string&) override {}
  float GetShowAnimationDuration() const override { return 0.5f; }
  float GetHideAnimationDuration() const override { return 0.5f; }
  void EnableButton() override { log->calls.push_back("confirm tip enabled"); }
  void DisableButton() override {}
  void PlayHideAnimation() override {}
  void PlayShowUISound() override {}
  void PlayYesSound() override {}
  void Show() override {}
  void Hide() override {}
  std::shared_ptr<TipLog> log;
};

// The interface has no set-up call of its own, so the confirm registration, which the presenter
// makes during its SetUp, marks that moment in the log. Enabling the buttons marks the end of the
// 0.5 s delay, as in the confirm tip.
struct LoggingUnlockTipView : GameUI::IUnlockTipView {
  explicit LoggingUnlockTipView(std::shared_ptr<TipLog> log) : log(std::move(log)) {}
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()>) override {
    log->calls.push_back("unlock tip set up");
    return {};
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()>) override { return {}; }
  void SetConsumeCurrencySprite(const Engine::Sprite&) override {}
  void SetConsumeCurrencyAmount(int) override {}
  void SetMessage(const std::string&) override {}
  void DisableAllButton() override {}
  void EnableAllButton() override { log->calls.push_back("unlock tip enabled"); }
  void PlayHideAnimation() override {}
  void PlayShowUISound() override {}
  void PlayYesSound() override {}
  void PlayNoSound() override {}
  float GetShowAnimationDuration() const override { return 0.5f; }
  float GetHideAnimationDuration() const override { return 0.5f; }
  void Show() override {}
  void Hide() override {}
  std::shared_ptr<TipLog> log;
};

struct LoggingLeaveGameDialogView : GameUI::ILeaveGameDialogView {
  explicit LoggingLeaveGameDialogView(std::shared_ptr<TipLog> log) : log(std::move(log)) {}
  void SetUp() override { log->calls.push_back("leave dialog set up"); }
  Engine::Subscription RegisterOnPressYesButton(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterOnPressNoButton(std::function<void()>) override { return {}; }
  void SetHeartNumber(const std::string&) override {}
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override {}
  void Hide() override {}
  std::shared_ptr<TipLog> log;
};

// The escape key manager needs a trigger; this one drops the handler, so no back key reaches the
// tips during a test.
struct NoBackKey : GameUI::IEscapeKeyTrigger {
  Engine::Subscription RegisterEscapeOnClickEvent(std::function<void()>) override { return {}; }
  void OnUpdate() override {}
};

class ToolTipProcedureTest : public ::testing::Test {
 protected:
  // Builds the presenters first, because the procedure takes them ready made. The continue, unlock
  // and confirm presenters are also kept as members so that a test can start their delays itself;
  // the leave dialog is reached through the procedure alone.
  ToolTipProcedureTest() {
    auto console = std::make_shared<Engine::Console>();
    // The runtime's object owns this view; NonOwning below hands it to the presenter without
    // making a second owner.
    continueView_ = runtime_.CreateObject("ContinueGameDialogView")
                        .AddComponent<GameLogic::PinBall::ContinueGameDialogView>();
    continueDialog_ = std::make_shared<GameLogic::PinBall::ContinueGameDialogPresenter>(
        Engine::DI::NonOwning(continueView_),
        std::make_shared<GameLogic::GameSystem::ContinueGameDialogSetting>(),
        std::make_shared<GameFramework::Timer::EventInvoker>());
    unlockTip_ = std::make_shared<GameUI::UnlockTipPresenter>(std::make_shared<LoggingUnlockTipView>(log_));
    confirmTip_ =
        std::make_shared<GameUI::ConfirmTipPresenter>(std::make_shared<LoggingConfirmTipView>(log_));
    procedure_ = std::make_shared<GameUI::ToolTipProcedure>(
        std::make_shared<GameUI::EscapeKeyManager>(std::make_shared<GameUI::EscapeStateMachine>(console),
                                                   std::make_shared<NoBackKey>(), console),
        std::make_shared<GameUI::LeaveGameDialogPresenter>(
            std::make_shared<LoggingLeaveGameDialogView>(log_),
            std::make_shared<GameFramework::TimeScaleConsole>(Engine::DI::NonOwning(&runtime_))),
        continueDialog_, unlockTip_, confirmTip_);
  }

  // Declared first and so destroyed last: the continue dialog's view and the time scale console
  // refer to it or its objects without owning them.
  Engine::Runtime runtime_;
  // Created before the constructor body runs, which passes it on to the views.
  std::shared_ptr<TipLog> log_ = std::make_shared<TipLog>();
  GameLogic::PinBall::ContinueGameDialogView* continueView_ = nullptr;
  std::shared_ptr<GameLogic::PinBall::ContinueGameDialogPresenter> continueDialog_;
  std::shared_ptr<GameUI::UnlockTipPresenter> unlockTip_;
  std::shared_ptr<GameUI::ConfirmTipPresenter> confirmTip_;
  std::shared_ptr<GameUI::ToolTipProcedure> procedure_;
};

TEST_F(ToolTipProcedureTest, SetsUpTheTipsInOrderAndNothingRunsBefore) {
  // A whole second, twice the tips' show length, passes before SetUp, and still no view may be
  // reached.
  procedure_->OnUpdate(1.0f);
  EXPECT_TRUE(log_->calls.empty());
  procedure_->SetUp();
  EXPECT_EQ(log_->calls, (Calls{"unlock tip set up", "leave dialog set up"}));
  EXPECT_FALSE(continueView_->IsActive());  // the continue dialog hides itself at set-up
}

TEST_F(ToolTipProcedureTest, AdvancesTheTipsDelaysInOrderWithTheFrameTime) {
  procedure_->SetUp();
  // SetUp has written its two lines; left in place they would break the checks below.
  log_->calls.clear();
  // Both tips start together with the same 0.5 s length, so their delays end in the same update
  // and the log shows the order in which the procedure advances them.
  unlockTip_->Show();
  confirmTip_->Show();
  continueDialog_->DelayShowContinueGameDialog();
  // A frame of zero length moves nothing forward. 0 + 0.4 s is short of 0.5 s, and the 0.1 s after
  // that completes both tips.
  procedure_->OnUpdate(0.0f);
  procedure_->OnUpdate(0.4f);
  EXPECT_TRUE(log_->calls.empty());
  EXPECT_FALSE(continueView_->IsActive());
  procedure_->OnUpdate(0.1f);
  EXPECT_EQ(log_->calls, (Calls{"unlock tip enabled", "confirm tip enabled"}));
  // The continue dialog has a delay of its own: still hidden after 0.4 s, it must be active once
  // 1.5 s have passed in total. The exact moment is not checked.
  procedure_->OnUpdate(1.0f);
  EXPECT_TRUE(continueView_->IsActive());
}

}  // namespace
