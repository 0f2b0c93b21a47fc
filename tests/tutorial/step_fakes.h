/*
 * Stands in for the collaborators of the tutorial's steps with doubles that share one
 * CallRecorder, so calls on different classes land in a single ordered list that a test can
 * compare whole. BindStepFakes creates the fakes and binds them as constants, so the object a test
 * fetches from the container is the very one the steps call. Some fakes wait for the test: nothing
 * appears, answers or ends until the test calls Appear or Answer, and a step waiting for it stays
 * where it is. The pinball fake reports whatever the test put in its public fields. The two
 * settings functions give the fixed numbers that expectations are written against.
 */
#pragma once
// Fakes of what the tutorial's steps drive, each writing "<Class>.<Operation>" on the test's call log, and
// one call that binds them all (with the step settings) into a container.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_setter.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "ads/addition_number_effect_handler.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/talking/pet_conversation_content.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/subscription.h"
#include "framework/application/time_scale.h"
#include "network/account/account_info.h"
#include "network/queued/queued_steps.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_facade.h"
#include "rewards/announcement_facade.h"
#include "rewards/milestone_facade.h"
#include "support/achievement_fakes.h"
#include "support/fakes.h"
#include "support/recording_currency.h"
#include "support/recording_select_pet.h"
#include "support/recording_switch_room_facade.h"
#include "tutorial/apparel_exit_step_fakes.h"
#include "tutorial/bubble/tutorial_bubble.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/gacha_step_fakes.h"
#include "tutorial/slot_game_step_fakes.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/pet_camera.h"

namespace TutorialStepFakes {

using TestSupport::Fake;

// The fake bears the same name as the class it replaces, so the base has to be written with its
// full namespace. The inherited constructor takes the recorder, which is what lets Bind build
// every such fake in the same way.
class TutorialBubbleHandler : public Fake<GameLogic::TutorialSystem::TutorialBubbleHandler> {
 public:
  using Fake::Fake;
  void ShowBubble() override { Note_("ShowBubble"); }
  void HideBubble() override { Note_("HideBubble"); }
};

class PetRoomUISwitcher : public Fake<GameLogic::PetRoomSystem::PetRoomUISwitcher> {
 public:
  using Fake::Fake;
  void OpenPetRoomUI() override { Note_("OpenPetRoomUI"); }
  void ClosePetRoomUI() override { Note_("ClosePetRoomUI"); }
};

class PetConversationContentPresenter
    : public Fake<GameLogic::PetBubbleSystem::PetConversationContentPresenter> {
 public:
  using Fake::Fake;
  // The message is logged together with the name, so a test can tell which text was shown and not
  // only that something was.
  void ShowConversation(const std::string& message) override { NoteCall_("ShowConversation", message); }
  void HideConversation() override { Note_("HideConversation"); }
};

class PetBubbleFacade : public Fake<GameLogic::PetBubbleSystem::PetBubbleFacade> {
 public:
  using Fake::Fake;
  void StartBubbleTimer() override { Note_("StartBubbleTimer"); }
  void StopBubbleGameTimer() override { Note_("StopBubbleGameTimer"); }
  // Both arguments are ints, so the compiler would accept them swapped; logging them in declared
  // order, slot index before intimacy, is what lets a test notice.
  void PerformanceTutorialIncreaseFlow(int petSlotIndex, int intimacy) override {
    NoteCall_("PerformanceTutorialIncreaseFlow", petSlotIndex, intimacy);
  }
};

// The window appears when the test says so.
class AchievementHandler : public Fake<GameLogic::AchievementSystem::AchievementHandler> {
 public:
  using Fake::Fake;
  // Only notes the request. The server's reply is played by the test through Appear, so a test can
  // look at the log between asking for the window and its appearing.
  void OpenAchievementUIAfterReceiveFromServer() override {
    Note_("OpenAchievementUIAfterReceiveFromServer");
  }
  // The tag is logged as the number behind the enumerator, so expected entries change if the
  // enumerators are reordered.
  void SwitchToAchievementTag(GameLogic::AchievementSystem::AchievementBookmarkType type) override {
    NoteCall_("SwitchToAchievementTag", static_cast<int>(type));
  }
  void HideAchievementPanel() override { Note_("HideAchievementPanel"); }
  // Registering leaves no log entry. The caller receives the subscription from the listener slot
  // and is responsible for keeping it.
  Engine::Subscription RegisterOnAchievementPanelAppearedEvent(std::function<void()> action) override {
    return appeared_.Register(std::move(action));
  }
  // Unlike registering, disposing is logged, so a test can check that a step cleans up after
  // itself.
  void DisposePanelAppearedEvent() override {
    Note_("DisposePanelAppearedEvent");
    // Registers an empty action in the single slot and resets its subscription at once, which
    // pushes out the step's listener without needing the subscription the step holds.
    appeared_.Register({}).Reset();
  }
  // Runs the listener registered at this moment, so a test must let the step register before
  // calling it.
  void Appear() const { appeared_.Invoke(); }

 private:
  Engine::SingleListener<> appeared_;
};

// A request step that records its start and ends when the test answers it.
template <class T>
class QueuedStep : public Fake<T> {
 public:
  using Fake<T>::Fake;
  // Records the start and nothing more; the request stays open until Answer. The "this->" is
  // required because the base depends on T, and an unqualified Note_ would not be looked up there.
  void ExecuteCommand() override { this->Note_("Execute"); }
  // Makes the inherited End_ callable from a test, which can then check what a step does before
  // the reply and what it does after.
  void Answer() { this->End_(); }
};
using AddPlayerPetIntimacyQueueCommand = QueuedStep<GameNetwork::AddPlayerPetIntimacyQueueCommand>;
using AddPetInteractiveCountRecordQueueCommand =
    QueuedStep<GameNetwork::AddPetInteractiveCountRecordQueueCommand>;

class CameraSwitcher : public Fake<GameUI::CameraSwitcher> {
 public:
  using Fake::Fake;
  void FocusToPetHead() override { Note_("FocusToPetHead"); }
  void UnFocusPetHead() override { Note_("UnFocusPetHead"); }
};

class MileStoneFacade : public Fake<GameLogic::RewardSystem::MileStoneFacade> {
 public:
  using Fake::Fake;
  void OpenMileStoneUI() override { Note_("OpenMileStoneUI"); }
};

class MileStoneAwardWithdrawal : public Fake<GameLogic::RewardSystem::MileStoneAwardWithdrawal> {
 public:
  using Fake::Fake;
  void WithDrawTutorialAward() override { Note_("WithDrawTutorialAward"); }
};

class AnnouncementFacade : public Fake<GameLogic::RewardSystem::AnnouncementFacade> {
 public:
  using Fake::Fake;
  void ShowAnnouncementAfterTutorial() override { Note_("ShowAnnouncementAfterTutorial"); }
};

class ActivityButtonFacade : public Fake<GameLogic::PetRoomSystem::ActivityButtonFacade> {
 public:
  using Fake::Fake;
  void OpenFreeMoveCameraMode() override { Note_("OpenFreeMoveCameraMode"); }
};

class ActivityButtonPresenter : public Fake<GameLogic::PetRoomSystem::ActivityButtonPresenter> {
 public:
  using Fake::Fake;
  void EnterFacilityMode() override { Note_("EnterFacilityMode"); }
};

class PetCardPresenter : public Fake<GameLogic::PetSlotSystem::PetCardPresenter> {
 public:
  using Fake::Fake;
  void Close() override { Note_("Close"); }
};

class TouchScreenSwitcher : public Fake<GameLogic::PetRoomSystem::TouchScreenSwitcher> {
 public:
  using Fake::Fake;
  void OpenTouch() override { Note_("OpenTouch"); }
  void CloseTouch() override { Note_("CloseTouch"); }
};

class RollingPetPresenter : public Fake<GameLogic::PetSlotSystem::RollingPetPresenter> {
 public:
  using Fake::Fake;
  void UnlockRolling() override { Note_("UnlockRolling"); }
};

class SelectGameFacade : public Fake<GameLogic::PetSlotSystem::SelectGameFacade> {
 public:
  using Fake::Fake;
  void Show() override { Note_("Show"); }
  void Hide() override { Note_("Hide"); }
};

// A table whose readiness the test sets; its result carries the score the test gives.
class PinBallGameFacade : public Fake<GameLogic::PinBall::PinBallGameFacade> {
 public:
  using Fake::Fake;
  void StartGameWithTutorial() override { Note_("StartGameWithTutorial"); }
  void ShotBall() override { Note_("ShotBall"); }
  // Left out of the log on purpose of comparison: a step may ask on every update, and the number
  // of times it asks does not alter the expected call list.
  bool IsReadyToShoot() const override { return ready; }
  // Returns a copy of the public result, so the test has to fill it in before the step leaves the
  // game. The score then shows up again in GameResultStatementFacade's SetGameResult entry if the
  // step passes it on.
  GameLogic::PinBall::GameResult LeaveGameWithTutorial() override {
    Note_("LeaveGameWithTutorial");
    return result;
  }
  void HideAllDialog() override { Note_("HideAllDialog"); }
  void ShowLeaveGameDialog() override { Note_("ShowLeaveGameDialog"); }
  // Credits are kept in their own list and not in the call log, so a test sees the values and
  // their order but not where they fell among the other calls.
  void SetPlayerCredit(int credit) override { credits.push_back(credit); }
  void PlayShootButtonAnim() override { Note_("PlayShootButtonAnim"); }
  void StopShootButtonAnim() override { Note_("StopShootButtonAnim"); }

  // The table is ready from the start; a test of the waiting path must set this to false before
  // the step asks.
  bool ready = true;
  GameLogic::PinBall::GameResult result;
  std::vector<int> credits;
};

class GameResultStatementFacade : public Fake<GameLogic::PetSlotSystem::GameResultStatementFacade> {
 public:
  using Fake::Fake;
  // Only WinScore reaches the log, so a difference in another field of the result goes unnoticed
  // here.
  void SetGameResult(const GameLogic::PinBall::GameResult& gameResult) override {
    NoteCall_("SetGameResult", gameResult.WinScore);
  }
  void ExecuteTutorialResult() override { Note_("ExecuteTutorialResult"); }
  void SendGameResultProtocolWithTutorial() override { Note_("SendGameResultProtocolWithTutorial"); }
  // Holds one action: a second registration replaces the first. The registration itself is logged,
  // so a test can check that it comes before the request is sent.
  void RegisterOnceOnReceivedGameResultProtocolEvent(std::function<void()> action) override {
    Note_("RegisterOnceOnReceivedGameResultProtocolEvent");
    received_ = std::move(action);
  }
  void LeaveGameResultWithTutorial() override { Note_("LeaveGameResultWithTutorial"); }
  // The statement's requests answered.
  void Answer() {
    // The action is moved out and the member cleared before the call. The action may therefore
    // register a successor without having it wiped, and a second Answer does not run the old one
    // again. The explicit nullptr is needed because a moved-from std::function has an unspecified
    // value.
    auto received = std::move(received_);
    received_ = nullptr;
    // Answering with nothing registered does nothing, where calling an empty std::function would
    // throw.
    if (received) received();
  }

 private:
  std::function<void()> received_;
};

// Implements the interface directly instead of through Fake, so it has to spell out the
// "TimeScaleConsole." prefix itself to match the other entries. Its constructor takes the recorder
// like theirs, so Bind can still create it.
class TimeScaleConsole : public GameFramework::ITimeScaleConsole {
 public:
  explicit TimeScaleConsole(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void StopTime() override { recorder_->Record("TimeScaleConsole.StopTime"); }
  void StartTime() override { recorder_->Record("TimeScaleConsole.StartTime"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The step settings the tests read.
inline std::shared_ptr<GameLogic::TutorialSystem::ConversationTutorialSetting> ConversationSetting() {
  // A new object on every call, so a test that changes the setting in its own container does not
  // affect the next one. Fields not assigned here keep their defaults.
  auto setting = std::make_shared<GameLogic::TutorialSystem::ConversationTutorialSetting>();
  setting->IncreaseIntimacyAmount = 50;
  setting->ConversationMessage = "Talk to me";
  return setting;
}

// The amounts 1000 and 300 differ from each other and from the account's 500 credits, so a
// recorded value shows which of them a step used.
inline std::shared_ptr<GameLogic::TutorialSystem::TutorialPinBallGameSetting> PinBallSetting() {
  auto setting = std::make_shared<GameLogic::TutorialSystem::TutorialPinBallGameSetting>();
  setting->GameRound = 3;
  setting->SendGameCreditAmount = 1000;
  setting->SendPlayerCreditAmount = 300;
  return setting;
}

// T is the class the steps ask for and F the fake behind it; F must derive from T and be
// constructible from the recorder alone. The object is bound under T only, so a test that needs
// the fake's extra members fetches T and casts it back, as StepTestRig::Faked does.
template <class T, class F>
void Bind(Engine::DI::Kernel& kernel, const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<T>().ToConstant(std::static_pointer_cast<T>(std::make_shared<F>(recorder)));
}

// Every collaborator of the steps, faked; the holders real.
inline void BindStepFakes(Engine::DI::Kernel& k, const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  namespace Tutorial = GameLogic::TutorialSystem;
  namespace Room = GameLogic::PetRoomSystem;
  namespace Slots = GameLogic::PetSlotSystem;
  namespace Bubbles = GameLogic::PetBubbleSystem;
  namespace Achievements = GameLogic::AchievementSystem;
  namespace Rewards = GameLogic::RewardSystem;
  // A real console, not a fake: it takes no recorder, so it is bound directly and adds nothing to
  // the call log.
  k.Bind<Engine::Console>().ToConstant(std::make_shared<Engine::Console>());
  k.Bind<Tutorial::ConversationTutorialSetting>().ToConstant(ConversationSetting());
  Bind<Tutorial::TutorialBubbleHandler, TutorialBubbleHandler>(k, recorder);
  Bind<Room::PetRoomUISwitcher, PetRoomUISwitcher>(k, recorder);
  Bind<Bubbles::PetConversationContentPresenter, PetConversationContentPresenter>(k, recorder);
  Bind<Bubbles::PetBubbleFacade, PetBubbleFacade>(k, recorder);
  Bind<Achievements::AchievementHandler, AchievementHandler>(k, recorder);
  // The first argument is the real request and the second the QueuedStep alias of the same name in
  // this namespace; the qualification is what tells them apart.
  Bind<GameNetwork::AddPlayerPetIntimacyQueueCommand, AddPlayerPetIntimacyQueueCommand>(k, recorder);
  Bind<GameNetwork::AddPetInteractiveCountRecordQueueCommand, AddPetInteractiveCountRecordQueueCommand>(
      k, recorder);
  // This fake is built without a recorder, so it cannot go through the Bind helper.
  k.Bind<Achievements::IDailyPetBubbleGameLocalTxtHolder>().ToConstant(
      std::make_shared<TestSupport::FakeDailyPetBubbleGameLocalTxtHolder>());
  Bind<Slots::SelectedPetAwardCreditStatusTimer, TestSupport::RecordingSelectedPetAwardCreditStatusTimer>(
      k, recorder);
  Bind<Slots::SelectPetFacade, TestSupport::RecordingSelectPetFacade>(k, recorder);
  Bind<GameUI::CameraSwitcher, CameraSwitcher>(k, recorder);
  k.Bind<GameUI::PetCamera>().ToConstant(std::make_shared<GameUI::PetCamera>());
  Bind<Rewards::MileStoneFacade, MileStoneFacade>(k, recorder);
  Bind<Rewards::MileStoneAwardWithdrawal, MileStoneAwardWithdrawal>(k, recorder);
  Bind<Rewards::AnnouncementFacade, AnnouncementFacade>(k, recorder);
  Bind<Room::ActivityButtonFacade, ActivityButtonFacade>(k, recorder);
  Bind<Room::ActivityButtonPresenter, ActivityButtonPresenter>(k, recorder);
  Bind<Slots::PetCardPresenter, PetCardPresenter>(k, recorder);
  Bind<Room::TouchScreenSwitcher, TouchScreenSwitcher>(k, recorder);
  Bind<Slots::RollingPetPresenter, RollingPetPresenter>(k, recorder);
  Bind<GameLogic::LittlePirrinGame::GameCurrencyDisplayer, TestSupport::RecordingCurrencyDisplayer>(k,
                                                                                                    recorder);
  Bind<Slots::SelectGameFacade, SelectGameFacade>(k, recorder);
  Bind<Slots::SwitchRoomFacade, TestSupport::RecordingSwitchRoomFacade>(k, recorder);
  Bind<GameLogic::PinBall::PinBallGameFacade, PinBallGameFacade>(k, recorder);
  Bind<Slots::GameResultStatementFacade, GameResultStatementFacade>(k, recorder);
  Bind<GameFramework::ITimeScaleConsole, TimeScaleConsole>(k, recorder);
  k.Bind<Tutorial::TutorialPinBallGameSetting>().ToConstant(PinBallSetting());
  // A real object built by the container. Singleton scope matters because a step and the test must
  // see the same instance and the state it holds.
  k.Bind<GameLogic::AdsSystem::AdditionNumberEffectHandler>().ToSelf().InSingletonScope();
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  // The account starts with 500 credits. The step and the test share this object, so a change a
  // step makes to it can be read back by the test.
  account->CurrentCredits = 500;
  k.Bind<GameNetwork::AccountInfo>().ToConstant(account);
  // The fixed seed makes the draws repeat from run to run, so expectations that depend on them
  // hold.
  k.Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(7u));
  k.Bind<Achievements::BubbleGameAchievementProtocolHolder>().ToSelf().InSingletonScope();
  // The further groups of fakes get the same kernel and the same recorder, which keeps their calls
  // in one sequence with those above.
  BindSlotGameStepFakes(k, recorder);
  BindGachaStepFakes(k, recorder);
  BindApparelExitStepFakes(k, recorder);
  k.Bind<Room::IncreasePetIntimacyHolder>().ToSelf().InSingletonScope();
}

}  // namespace TutorialStepFakes
