// Which bubble of a slot shows, and the conversation-bubble timer.
#include "bubbles/activation/pet_bubble_activation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "bubble_rig.h"
#include "bubbles/activation/repeat_open_pet_bubble_game_handler.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "support/captured_log.h"
#include "support/thrown_message.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/tutorial_services.h"

namespace {

using namespace GameLogic::PetBubbleSystem;
using BubbleTest::Strings;

// These tests drive the slot rules and the conversation timer through real activator objects and
// watch the outcome as text. The recording presenter and the recording card view write into one
// shared recorder, so an expected list fixes the order across both of them, not just within each.
// Calls() empties that recorder, which makes every expectation cover just the calls since the last
// read. The timer fixture builds on this one, with a device clock and frame time that a test can
// move together or apart.
struct Activation : ::testing::Test {
  void SetUp() override {
    // Set before SetUp, so the activator has its slot count from the start: three slots, 0 to 2.
    amount->PetAmount = 3;
    activator->SetUp();
  }
  // Reading also clears, so a bare Calls() serves to discard what the arrangement steps recorded.
  Strings Calls() {
    Strings calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }

  // Members initialise in declaration order, and both the recorder and amount are used to build
  // the activator, so they must stay above it.
  BubbleTest::Recorder recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetInRoomAmountSetting> amount =
      std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>();
  std::shared_ptr<PetBubbleActivator> activator = std::make_shared<PetBubbleActivator>(
      std::make_shared<PetBubbleActivationEventModel>(
          std::make_shared<PetCreditBubbleActivationSwitcher>(),
          std::make_shared<PetConversationBubbleActivationSwitcher>()),
      std::make_shared<BubbleTest::RecordingBubblePresenter>(recorder),
      std::make_shared<GameLogic::PetSlotSystem::SelectPetCreditPresenter>(
          std::make_shared<BubbleTest::RecordingSelectPetCreditView>(recorder)),
      amount);
};

TEST_F(Activation, ACoinBubbleWaitsBehindTheConversationBubbleOfItsCat) {
  activator->OpenPetBubble(1, PetBubbleState::Conversation);
  EXPECT_EQ(Calls(), (Strings{"Card.ShowBubbleGameHint(1)", "Card.CloseAwardCreditHint(1)",
                              "PetBubblePresenter.ShowConversationBubble(1)"}));
  // The coin bubble is accepted silently: the request is remembered, and closing the conversation
  // bubble below is what finally opens it.
  activator->OpenPetBubble(1, PetBubbleState::Credit);
  EXPECT_EQ(Calls(), Strings{});
  activator->ClosePetBubble(1, PetBubbleState::Conversation);
  EXPECT_EQ(Calls(), (Strings{"Card.HideBubbleGameHint(1)", "PetBubblePresenter.HideConversationBubble(1)",
                              "Card.OpenAwardCreditHint(1)", "PetBubblePresenter.OpenCreditBubble(1)"}));
}

// The reverse order of arrival: the coin bubble is already up, so it is taken off the head before
// the conversation bubble appears.
TEST_F(Activation, AConversationBubbleHidesTheShownCoinBubbleOnTheCatsHead) {
  activator->OpenPetBubble(0, PetBubbleState::Credit);
  EXPECT_EQ(Calls(), (Strings{"Card.OpenAwardCreditHint(0)", "PetBubblePresenter.OpenCreditBubble(0)"}));
  activator->OpenPetBubble(0, PetBubbleState::Conversation);
  EXPECT_EQ(Calls(),
            (Strings{"PetBubblePresenter.CloseCreditBubble(0)", "Card.ShowBubbleGameHint(0)",
                     "Card.CloseAwardCreditHint(0)", "PetBubblePresenter.ShowConversationBubble(0)"}));
}

TEST_F(Activation, ClosingTheWaitingCoinBubbleDropsIt) {
  activator->OpenPetBubble(2, PetBubbleState::Credit);
  activator->OpenPetBubble(2, PetBubbleState::Conversation);
  Calls();
  // The coin bubble is only waiting here, yet its close calls still go out. Its effect shows two
  // steps later, when closing the conversation bubble is followed by no coin bubble opening.
  activator->ClosePetBubble(2, PetBubbleState::Credit);
  EXPECT_EQ(Calls(), (Strings{"Card.CloseAwardCreditHint(2)", "PetBubblePresenter.CloseCreditBubble(2)"}));
  activator->ClosePetBubble(2, PetBubbleState::Conversation);
  EXPECT_EQ(Calls(), (Strings{"Card.HideBubbleGameHint(2)", "PetBubblePresenter.HideConversationBubble(2)"}));
  // The close events come whether or not the bubble was open.
  activator->ClosePetBubble(2, PetBubbleState::Credit);
  EXPECT_EQ(Calls(), (Strings{"Card.CloseAwardCreditHint(2)", "PetBubblePresenter.CloseCreditBubble(2)"}));
}

TEST_F(Activation, AnUnknownKindIsLoggedAndASlotOutsideTheRoomIsAnError) {
  TestSupport::CapturedLog log;
  // 7 matches no handled kind. Each call logs one error and leaves presenter and card untouched,
  // instead of throwing as a bad slot does.
  activator->OpenPetBubble(0, static_cast<PetBubbleState>(7));
  activator->ClosePetBubble(0, static_cast<PetBubbleState>(7));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot find pet bubble state in open bubble function."),
            1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot find pet bubble state in close bubble function."),
            1);
  EXPECT_EQ(Calls(), Strings{});
  // With three slots, 3 is the first index past the end and -1 the first below the start, so the
  // two calls cover both edges.
  EXPECT_THROW(activator->OpenPetBubble(3, PetBubbleState::Credit), std::out_of_range);
  EXPECT_THROW(activator->ClosePetBubble(-1, PetBubbleState::Conversation), std::out_of_range);
}

struct ConversationTimer : Activation {
  // The arguments of Pet are id, slot and level; a slot of -1 means the cat is in no slot. The
  // same list feeds the timer and the tutorial checker, so a cat's level decides which delay
  // applies.
  void Make(std::vector<GameNetwork::PetState> pets) {
    auto petList = BubbleTest::PetList(std::move(pets));
    timer = std::make_shared<RepeatOpenPetBubbleGameHandler>(
        activator, setting, tutorial, petList,
        std::make_shared<GameLogic::TutorialSystem::TutorialProgressChecker>(petList),
        std::make_shared<Engine::Random>(1), runtime);
  }
  // Frames of a tenth of a second, the device clock moving with them.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, since 29.9f * 10 could land just under 299 and
    // lose a frame when truncated. Run(29.9f) is 299 frames and Run(0.1f) is one.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
      clock->Advance(std::chrono::milliseconds(100));
      timer->OnUpdate(0.1f);
    }
  }
  // Keeps just the conversation openings but drains the whole recorder, so any hide or coin calls
  // made before it are gone for a later Calls().
  Strings Opened() {
    Strings opened;
    for (const auto& call : Calls())
      if (call.starts_with("PetBubblePresenter.ShowConversationBubble")) opened.push_back(call);
    return opened;
  }

  // A fixed starting time keeps the runs repeatable. The runtime is built on this clock, so
  // advancing it is what the timer sees as device time passing.
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
      std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
  // The ordinary wait is 30 seconds, the figure behind the frame counts in the tests below.
  std::shared_ptr<PetBubbleGameSetting> setting =
      std::make_shared<PetBubbleGameSetting>(PetBubbleGameSetting{30});
  // The first number, 5, is the delay in seconds that replaces the 30 during the first tutorial.
  std::shared_ptr<GameLogic::TutorialSystem::SequenceConversationContent> tutorial =
      std::make_shared<GameLogic::TutorialSystem::SequenceConversationContent>(
          GameLogic::TutorialSystem::SequenceConversationContent{5, 100});
  std::shared_ptr<RepeatOpenPetBubbleGameHandler> timer;
};

TEST_F(ConversationTimer, OpensOneBubbleOnAnOccupiedSlotAfterEachStart) {
  // Cat 4 is in no slot, which leaves slot 2 as the one possible pick and makes the random choice
  // predictable.
  Make({BubbleTest::Pet(0, 2, 3), BubbleTest::Pet(4, -1, 2)});
  timer->RegulateRemainTime();  // before the first start: slot 0 counts as open
  // 40 seconds is longer than one wait, so silence here shows that nothing is armed until
  // StartTimer.
  Run(40);
  EXPECT_EQ(Opened(), Strings{});
  timer->StartTimer();
  EXPECT_EQ(Calls(), (Strings{"Card.HideBubbleGameHint(0)", "PetBubblePresenter.HideConversationBubble(0)"}));
  Run(29.9f);
  EXPECT_EQ(Opened(), Strings{});
  // The 300th frame completes the 30 seconds; 299 frames were not enough.
  Run(0.1f);
  EXPECT_EQ(Opened(), Strings{"PetBubblePresenter.ShowConversationBubble(2)"});
  EXPECT_EQ(timer->CurrentTriggerPetSlotIndex(), 2);
  Run(60);  // not armed again
  EXPECT_EQ(Opened(), Strings{});
  // A stop leaves the open bubble; the next start closes it and shows the waiting coin bubble.
  activator->OpenPetBubble(2, PetBubbleState::Credit);
  timer->StopTimer();
  EXPECT_EQ(Calls(), Strings{});
  timer->StartTimer();
  EXPECT_EQ(Calls(), (Strings{"Card.HideBubbleGameHint(2)", "PetBubblePresenter.HideConversationBubble(2)",
                              "Card.OpenAwardCreditHint(2)", "PetBubblePresenter.OpenCreditBubble(2)"}));
  // Cancels the wait that the start just armed; 60 seconds would otherwise be ample for another
  // opening.
  timer->StopTimer();
  Run(60);
  EXPECT_EQ(Opened(), Strings{});
}

TEST_F(ConversationTimer, TheFirstTutorialOpensSlotZeroAfterItsOwnDelay) {
  // The cat has level 1, which selects the tutorial, and sits in slot 1. The bubble still opens on
  // slot 0, so the tutorial does not look for an occupied slot.
  Make({BubbleTest::Pet(0, 1, 1)});
  timer->StartTimer();
  Run(4.8f);
  EXPECT_EQ(Opened(), Strings{});
  // The two runs end at 4.8 and 5.1 seconds, on either side of the 5 second delay, so small float
  // errors in the summed frames cannot change the result.
  Run(0.3f);
  EXPECT_EQ(Opened(), Strings{"PetBubblePresenter.ShowConversationBubble(0)"});
}

// The wait does run out, but with no occupied slot to choose the trigger index ends at -1 instead
// of naming a slot.
TEST_F(ConversationTimer, NoCatInASlotOpensNothing) {
  Make({BubbleTest::Pet(0, -1, 2)});
  timer->StartTimer();
  Run(31);
  EXPECT_EQ(Opened(), Strings{});
  EXPECT_EQ(timer->CurrentTriggerPetSlotIndex(), -1);
}

TEST_F(ConversationTimer, RealigningArmsTheSmallerOfTheTimeLeftAndOneWait) {
  struct Case {
    int movedBackSeconds;  // device clock moved after the start, in whole seconds (negative: back)
    float expectedWait;
  } cases[] = {
      {22, 7},    // 7.9 s left: truncated to 7
      {-15, 30},  // 45 s left with a wait of 30: the clock went back
      {33, 0},    // 3 s past due: at once
  };
  for (const auto& c : cases) {
    // Each case gets a new timer, so no armed wait carries over. The clock is not reset between
    // cases and need not be, because the wait is measured from StartTimer.
    Make({BubbleTest::Pet(0, 1, 2)});
    timer->StartTimer();
    // The extra 100 ms turns 22 into 22.1 seconds, leaving 7.9. Without it exactly 8 would remain
    // and the truncation to 7 would go untested.
    clock->Advance(
        std::chrono::milliseconds(c.movedBackSeconds * 1000 + (c.movedBackSeconds == 22 ? 100 : 0)));
    // Discards the hide calls that StartTimer makes.
    Calls();
    timer->RegulateRemainTime();
    // An overdue bubble opens inside RegulateRemainTime itself, before any frame runs.
    if (c.expectedWait == 0) {
      EXPECT_EQ(Opened(), Strings{"PetBubblePresenter.ShowConversationBubble(1)"}) << c.movedBackSeconds;
      continue;
    }
    // For a wait of 7 this is 69 frames, or 6.9 seconds; the 0.11 frame after it reaches 7.01 and
    // clears rounding error. The clock stands still meanwhile, so an armed wait counts frame time
    // alone.
    for (int i = 0; i < static_cast<int>(c.expectedWait * 10) - 1; ++i) timer->OnUpdate(0.1f);
    EXPECT_EQ(Opened(), Strings{}) << c.movedBackSeconds;
    timer->OnUpdate(0.11f);
    EXPECT_EQ(Opened(), Strings{"PetBubblePresenter.ShowConversationBubble(1)"}) << c.movedBackSeconds;
  }
}

TEST_F(ConversationTimer, RealigningWhileABubbleIsOpenOpensNothingNew) {
  Make({BubbleTest::Pet(0, 1, 2), BubbleTest::Pet(1, 0, 2)});
  timer->StartTimer();
  Run(30);
  // Both slots are occupied and the draw may take either, so only the count is checked.
  ASSERT_EQ(Opened().size(), 1u);
  // Far past due, which would open a bubble at once if none were showing.
  clock->Advance(std::chrono::hours(1));
  timer->RegulateRemainTime();
  Run(60);
  EXPECT_EQ(Opened(), Strings{});
}

}  // namespace
