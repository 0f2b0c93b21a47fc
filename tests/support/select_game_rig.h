/*
 * Runs the real select-game presenter and facade while the edges they talk to, the panel's view
 * and the message box, write to one log. A test fills the score models, room info or account held
 * by the rig, calls the facade or presses a button on the view, and reads the log. Presses travel
 * from the view's stored listeners into the presenter, and the resulting view calls come back as
 * entries. The models and holders are shared with the presenter, so a change made through the rig
 * is the change the presenter sees.
 */
#pragma once
// The select-game panel's real presenter and facade over a recording view and message box.
#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "network/account/account_info.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/gateway/select_game_presenter.h"
#include "petslots/gateway/select_game_view.h"
#include "support/call_recorder.h"
#include "support/shipped_texts.h"
#include "ui/backkey/escape_observers.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_view_interfaces.h"

namespace TestSupport {

// Writes every call on the log as "SelectGameView.<call>"; Press clicks a registered button.
class RecordingSelectGameView : public GameLogic::PetSlotSystem::ISelectGameView {
 public:
  explicit RecordingSelectGameView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  // "littlePirrin", "pinBall", "exit", "pingBallLeft", "pingBallRight", "littlePirrinLeft",
  // "littlePirrinRight".
  void Press(const std::string& button) {
    // A locked game button swallows the press, as a disabled button would. After
    // LockPingBallEnterButton, Press("pinBall") does nothing, while "exit" and the arrow buttons
    // have no lock and go through.
    if (button == "littlePirrin" ? littlePirrinLocked : button == "pinBall" ? pingBallLocked : false) return;
    // at() throws std::out_of_range for a name that was never registered, so a misspelt button
    // fails the test instead of passing unnoticed. A locked button returns before this check.
    buttons_.at(button).Invoke();
  }
  // Both games start unlocked here; the lock and unlock calls below change the flags, and a test
  // may also set them directly.
  bool littlePirrinLocked = false;
  bool pingBallLocked = false;

  // operator[] creates the listener on first registration. The key must be the same text that
  // Press is given. Registrations are not logged, so the log starts with what the panel is told to
  // show.
  Engine::Subscription RegisterOnClickLittlePirrinGameButtonEvent(Action action) override {
    return buttons_["littlePirrin"].Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickPinBallGameButtonEvent(Action action) override {
    return buttons_["pinBall"].Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickExitButtonEvent(Action action) override {
    return buttons_["exit"].Register(std::move(action));
  }
  void SetPingBallScoreRatio(float ratio) override {
    // fmt writes the shortest text that gives the number back, so a ratio of 0.5 reads
    // "SetPingBallScoreRatio(0.5)" without trailing zeros.
    Record_(fmt::format("SetPingBallScoreRatio({})", ratio));
  }
  void SetLittlePirrinScoreRatio(float ratio) override {
    Record_(fmt::format("SetLittlePirrinScoreRatio({})", ratio));
  }
  Engine::Subscription RegisterOnClickPingBallLeftButtonEvent(Action action) override {
    return buttons_["pingBallLeft"].Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickPingBallRightButtonEvent(Action action) override {
    return buttons_["pingBallRight"].Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickLittlePirrinLeftButtonEvent(Action action) override {
    return buttons_["littlePirrinLeft"].Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickLittlePirrinRightButtonEvent(Action action) override {
    return buttons_["littlePirrinRight"].Register(std::move(action));
  }
  void PlayShowSound() override { Record_("PlayShowSound"); }
  void PlayNoSound() override { Record_("PlayNoSound"); }
  void PlayBetSound() override { Record_("PlayBetSound"); }
  void Show() override { Record_("Show"); }
  void Hide() override { Record_("Hide"); }
  void UnlockPingBallEnterButton() override {
    pingBallLocked = false;
    Record_("UnlockPingBallEnterButton");
  }
  void LockPingBallEnterButton() override {
    // The flag must change along with the entry: Press reads the flag, not the log.
    pingBallLocked = true;
    Record_("LockPingBallEnterButton");
  }
  void ShowPingBallUnlockConditionText(const std::string& text) override {
    Record_("ShowPingBallUnlockConditionText(" + text + ")");
  }
  void UnlockLittlePirrinEnterButton() override {
    littlePirrinLocked = false;
    Record_("UnlockLittlePirrinEnterButton");
  }
  void LockLittlePirrinEnterButton() override {
    littlePirrinLocked = true;
    Record_("LockLittlePirrinEnterButton");
  }
  void ShowLittlePirrinUnlockConditionText(const std::string& text) override {
    Record_("ShowLittlePirrinUnlockConditionText(" + text + ")");
  }

 private:
  void Record_(const std::string& call) { recorder_->Record("SelectGameView." + call); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  // Keyed by the button names Press takes. std::map leaves existing listeners where they are when
  // another button is added.
  std::map<std::string, Engine::SingleListener<>> buttons_;
};

// Writes the message box's title and opening on the log as "SimpleTip.<call>".
class RecordingSimpleTipView : public GameUI::ISimpleTipView {
 public:
  explicit RecordingSimpleTipView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  // Keeps the confirm action without logging it, so opening the box shows only its title and Show
  // entries.
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm_.Register(std::move(action));
  }
  void SetTitle(const std::string& title) override { recorder_->Record("SimpleTip.SetTitle(" + title + ")"); }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { recorder_->Record("SimpleTip.Show"); }
  void Hide() override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<> confirm_;
};

// Slot game: levels 1, 3, 5 for 100, 500, 1000 coins; pin-ball: levels 2, 4 for 10, 50 coins.
struct SelectGameRig {
  using Settings = std::vector<GameLogic::PetSlotSystem::EnterLittleGameSetting>;
  // Members are built in the order they are declared, not in the order of this list. The models,
  // room info, account and escape observer are declared above the view, presenter and facade, so
  // they exist when passed on; moving one below its user would hand over an unbuilt pointer.
  explicit SelectGameRig(
      std::shared_ptr<TestSupport::CallRecorder> log = std::make_shared<TestSupport::CallRecorder>(),
      Settings littlePirrin = {{1, 100}, {3, 500}, {5, 1000}}, Settings pingBall = {{2, 10}, {4, 50}})
      : recorder(std::move(log)),
        view(std::make_shared<RecordingSelectGameView>(recorder)),
        presenter(std::make_shared<GameLogic::PetSlotSystem::SelectGamePresenter>(
            view,
            std::make_shared<GameLogic::PetSlotSystem::EnterLittlePirrinGameSettings>(
                GameLogic::PetSlotSystem::EnterLittlePirrinGameSettings{std::move(littlePirrin)}),
            std::make_shared<GameLogic::PetSlotSystem::EnterPingBallGameSettings>(
                GameLogic::PetSlotSystem::EnterPingBallGameSettings{std::move(pingBall)}),
            pingBallModel, littlePirrinModel, roomInfo, ShippedEnglishTexts(), account)),
        facade(std::make_shared<GameLogic::PetSlotSystem::SelectGameFacade>(
            presenter,
            std::make_shared<GameUI::SimpleTipViewPresenter>(
                std::make_shared<RecordingSimpleTipView>(recorder)),
            ShippedEnglishTexts(), escape)) {
    // Makes the escape key's close visible as "Escape.CloseSelectGameUI". The callback captures
    // this, so it stays tied to this rig's address and the rig must not be moved to another place
    // while it is registered.
    escapeClose =
        escape->RegisterOnCancelButtonClick([this] { recorder->Record("Escape.CloseSelectGameUI"); });
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
  std::shared_ptr<GameLogic::PetSlotSystem::GameScoreRatioModel> pingBallModel =
      std::make_shared<GameLogic::PetSlotSystem::GameScoreRatioModel>();
  std::shared_ptr<GameLogic::PetSlotSystem::GameScoreRatioModel> littlePirrinModel =
      std::make_shared<GameLogic::PetSlotSystem::GameScoreRatioModel>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo =
      std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameUI::SelectGameEscapeObserver> escape =
      std::make_shared<GameUI::SelectGameEscapeObserver>();
  std::shared_ptr<RecordingSelectGameView> view;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectGamePresenter> presenter;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectGameFacade> facade;
  // Holds the escape registration for the rig's lifetime. Being declared last, it is destroyed
  // first, while the observer and recorder still exist.
  Engine::Subscription escapeClose;
};

}  // namespace TestSupport
