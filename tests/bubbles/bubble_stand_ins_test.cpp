// The pet bubbles' stand-ins record what the rest of the game asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/pet_bubble_setters.h"
#include "framework/call_recorder.h"

namespace {

using Strings = std::vector<std::string>;
namespace Bubbles = GameLogic::PetBubbleSystem;

TEST(BubbleStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Bubbles::PetBubbleFacade facade(recorder);
  facade.SetUp();
  // The argument becomes part of the entry; 0.5 has an exact float value, so its text is plainly
  // "0.5".
  facade.OnUpdate(0.5f);
  facade.StartBubbleTimer();
  facade.ResetBubbleOpenEventWithApplicationFocus();
  facade.RegulateConversationBubbleEvent();
  Bubbles::PetAwardCreditEventHandler credit(recorder);
  credit.IncreaseImmediatelyCredit(30);
  credit.StartInvokeOpenBubbleEvent();
  Bubbles::PetBubblePresenter presenter(recorder);
  presenter.Show();
  presenter.Hide();
  // The setter is a temporary and is gone after this line; its entry stays, because the recorder
  // is shared and the test holds it too.
  Bubbles::PetBubbleSetter(recorder).SetUp();
  // The whole list is compared, so an extra entry, for example from a constructor, fails the test
  // as surely as a missing one.
  EXPECT_EQ(
      recorder->Calls(),
      (Strings{"PetBubbleFacade.SetUp", "PetBubbleFacade.OnUpdate(0.5)", "PetBubbleFacade.StartBubbleTimer",
               "PetBubbleFacade.ResetBubbleOpenEventWithApplicationFocus",
               "PetBubbleFacade.RegulateConversationBubbleEvent",
               "PetAwardCreditEventHandler.IncreaseImmediatelyCredit(30)",
               "PetAwardCreditEventHandler.StartInvokeOpenBubbleEvent", "PetBubblePresenter.Show",
               "PetBubblePresenter.Hide", "PetBubbleSetter.SetUp"}));
}

}  // namespace
