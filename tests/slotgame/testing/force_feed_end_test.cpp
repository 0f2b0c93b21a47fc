/*
 * Checks the command that ends a feeding game at once: it empties the credit, grants a preset
 * intimacy, moves the state machine on and tells the cat and the credit observer. The fixture
 * loads the command's module over real presenters and holders, with recording views, states and
 * cat that write to one shared call log. Because the log is shared, it shows the order across
 * these objects as well as the calls. Each test first plays a few rounds, so that there is
 * something to replace.
 */
#include "slotgame/testing/force_feed_end.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/records/lamp_recorders.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/statemachine/state_machine.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"
#include "support/call_recorder.h"
#include "support/recording_cat.h"
#include "ui/items/item_views.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;
namespace Machine = GameFramework::StateMachineSystem;
using TestSupport::CallRecorder;
using Strings = std::vector<std::string>;

// Logs the two ways of showing a number with different texts, so a test can tell a credit set at
// once from one counted up. The per-frame update is left out of the log.
class RecordingCreditView : public Feed::ILittlePirrinGameCreditView {
 public:
  explicit RecordingCreditView(std::shared_ptr<CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void OnUpdate(float) override {}
  void SetNumberWithoutAnimation(int number) override { recorder_->Record(fmt::format("Credit {}", number)); }
  void SetNumberWithIncreasingAnimation(int number) override {
    recorder_->Record(fmt::format("Credit up {}", number));
  }

 private:
  std::shared_ptr<CallRecorder> recorder_;
};

// Stands in for the view behind the intimacy presenter, so the log shows when the number on screen
// changes relative to the other steps.
class RecordingIntimacyView : public GameUI::IIntimacyUIView {
 public:
  explicit RecordingIntimacyView(std::shared_ptr<CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void SetNumber(int number) override { recorder_->Record(fmt::format("Intimacy {}", number)); }

 private:
  std::shared_ptr<CallRecorder> recorder_;
};

// Logs entering only. Updating and leaving stay silent, so a transition adds exactly one line to
// the log.
class RecordingState : public Machine::State {
 public:
  RecordingState(std::string name, std::shared_ptr<CallRecorder> recorder)
      : State(std::move(name)), recorder_(std::move(recorder)) {}
  void OnEnter() override { recorder_->Record("Enter " + GetName()); }
  void OnUpdate() override {}
  void OnLeave() override {}

 private:
  std::shared_ptr<CallRecorder> recorder_;
};

struct ForceFeedEndTest : ::testing::Test {
  // The module binds the command over the game's services, as the feed room would.
  explicit ForceFeedEndTest(std::vector<int> settingCredits = {30, 70}) {
    // One recorder instance is bound and also passed to each fake, which is what puts all calls
    // into a single ordered list.
    kernel->Bind<CallRecorder>().ToConstant(recorder);
    kernel->Bind<Feed::ILittlePirrinGameCreditView>().ToConstant(
        std::make_shared<RecordingCreditView>(recorder));
    kernel->Bind<Feed::LittlePirrinGameCreditPresenter>().ToSelf().InSingletonScope();
    kernel->Bind<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>().ToSelf().InSingletonScope();
    kernel->Bind<GameUI::IIntimacyUIView>().ToConstant(std::make_shared<RecordingIntimacyView>(recorder));
    kernel->Bind<GameUI::IntimacyUIPresenter>().ToSelf().InSingletonScope();
    kernel->Bind<GameLogic::AchievementSystem::FeedAwardScoreRecorder>().ToSelf().InSingletonScope();
    kernel->Bind<Feed::LittlePirrinGameNotMeetToPlayConditionsObserver>().ToSelf().InSingletonScope();
    kernel->Bind<Feed::LittleGameCatPresenter>().ToConstant(
        std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder));
    playing = std::make_shared<RecordingState>("Playing", recorder);
    auto init = std::make_shared<RecordingState>("Init", recorder);
    machine->AddState(init);
    machine->AddState(playing);
    // This is the only transition, so the init trigger has an effect only while the machine is in
    // Playing.
    machine->AddTransition(playing, "init", init);
    machine->SetInitState(playing);
    // The machine is bound for targets tagged as the game's state machine; a request without that
    // tag does not match this binding.
    kernel->Bind<Machine::StateMachine>()
        .ToConstant(machine)
        .WhenTargetHas<Feed::LittlePirrinGameStateMachine>();
    auto* module = runtime.CreateObject("Modules").AddComponent<Feed::ForceFeedEndModule>();
    // The presets are handed over before Load, so they are in place when the command is bound and
    // first resolved.
    module->SetForceEndIntimacy(std::move(settingCredits));
    module->SetKernel(kernel);
    module->Load();
    // Credit, intimacy and scores are singletons, so the objects fetched here are the ones the
    // command changes, and the tests can read its results from them.
    credit = kernel->Get<Feed::LittlePirrinGameCreditPresenter>();
    intimacy = kernel->Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>();
    scores = kernel->Get<GameLogic::AchievementSystem::FeedAwardScoreRecorder>();
    command = kernel->Get<Feed::ForceFeedEndCommand>();
    // The subscription is kept in a member so that the registration lasts as long as the fixture.
    notMet = kernel->Get<Feed::LittlePirrinGameNotMeetToPlayConditionsObserver>()
                 ->RegisterCreditNotEnoughOneBetEvent(
                     [calls = recorder] { calls->Record("CreditNotEnoughOneBet"); });
  }
  // A game under way: 500 credits left after 200 spent, 40 intimacy won, scores on two lamps.
  void PlaySomeRounds() {
    credit->SetEnterFeedRoomCredits(700);
    credit->DecreaseCredit(200);
    intimacy->AddIntimacy(40);
    // The list has one score per lamp, 14 in all; the 10 and the 30 sit at indexes 0 and 5, so a
    // reset that missed either would show.
    scores->IncreaseAwardScore({10, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0});
    // Clearing comes last, so the log that a test reads holds only what the command causes.
    recorder->Clear();
  }

  // The kernel, recorder and machine are created by these initializers before the constructor body
  // runs, which uses them from its first line.
  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<CallRecorder> recorder = std::make_shared<CallRecorder>();
  std::shared_ptr<Machine::StateMachine> machine = std::make_shared<Machine::StateMachine>();
  std::shared_ptr<RecordingState> playing;
  std::shared_ptr<Feed::LittlePirrinGameCreditPresenter> credit;
  std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder> intimacy;
  std::shared_ptr<GameLogic::AchievementSystem::FeedAwardScoreRecorder> scores;
  std::shared_ptr<Feed::ForceFeedEndCommand> command;
  Engine::Subscription notMet;
};

TEST_F(ForceFeedEndTest, ExecuteEndsTheGameInItsOrder) {
  PlaySomeRounds();
  command->Execute();
  EXPECT_EQ(recorder->Calls(), (Strings{"Credit 0", "Intimacy 30", "Enter Init",
                                        "LittleGameCatPresenter.PlayEatFruitAnim", "CreditNotEnoughOneBet"}));
  EXPECT_EQ(credit->GetCurrentCredits(), 0);
  // The remaining 500 count as spent along with the earlier 200, so the total equals the 700
  // brought in.
  EXPECT_EQ(credit->GetSpendCredits(), 700);
  // The intimacy won so far is replaced by the preset one, on the first lamp alone.
  EXPECT_EQ(intimacy->GetIncreaseIntimacyAmount(), 30);
  // The scores of 10 and 30 from the rounds must be gone: index 0 holds the preset 30, not 10 +
  // 30.
  std::vector<int> expected(14, 0);
  expected[0] = 30;
  EXPECT_EQ(scores->GetAwardScores(), expected);
}

TEST_F(ForceFeedEndTest, EachExecuteTakesTheNextPresetInTurn) {
  std::vector<int> granted;
  // Three runs over two presets show the wrap-around: 30, then 70, then 30 again.
  for (int run = 0; run < 3; ++run) {
    PlaySomeRounds();
    // The previous run left the machine in Init, from where no transition leads on, so it is put
    // back to Playing.
    machine->SetInitState(playing);
    command->Execute();
    granted.push_back(intimacy->GetIncreaseIntimacyAmount());
  }
  EXPECT_EQ(granted, (std::vector<int>{30, 70, 30}));
  EXPECT_TRUE(kernel->Get<Feed::ForceFeedEndCommand>() == command);  // one command for the scene
}

// Runs the same set-up with an empty preset list, the case where there is no next preset to take.
struct ForceFeedEndWithoutPresetsTest : ForceFeedEndTest {
  ForceFeedEndWithoutPresetsTest() : ForceFeedEndTest({}) {}
};

TEST_F(ForceFeedEndWithoutPresetsTest, NoPresetGrantsNothingInsteadOfFailing) {
  PlaySomeRounds();
  // An assertion rather than an expectation, because the values below mean nothing if the command
  // threw halfway.
  ASSERT_NO_THROW(command->Execute());
  // The 40 intimacy and the lamp scores from the rounds are still replaced, here by zero, and the
  // credit is emptied as usual.
  EXPECT_EQ(intimacy->GetIncreaseIntimacyAmount(), 0);
  EXPECT_EQ(scores->GetTotalAwardScore(), 0);
  EXPECT_EQ(credit->GetCurrentCredits(), 0);
}

}  // namespace
