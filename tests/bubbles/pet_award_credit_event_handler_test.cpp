// The coin bubbles: a timer per cat until its cycle is due, the tap's grant on the local server, the collect
// button and the card.
#include "bubbles/pet_award_credit_event_handler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

#include "bubble_rig.h"
#include "bubbles/activation/pet_bubble_activation.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "network/commands/currency_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/awardcredit/pet_award_credit_time_model.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/select_pet_content.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "ui/currency/add_currency_handler.h"

namespace {

using namespace GameLogic::PetBubbleSystem;
using BubbleTest::Strings;
using GameLogic::PetRoomSystem::PetModel;
using std::chrono::seconds;

// Seconds. The table row and the time models in SetUp both use it and have to agree.
constexpr int kCycle = 60;

// Cat 1: a minute's cycle of 50 coins at level 1 and 80 at level 2; cat 2 has no row.
std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditTable> Table() {
  // The list is indexed by level minus 1: levels 1 and 2 pay 50 and 80, levels 3 to 100 pay 0, and
  // level 101 lies beyond the list.
  auto table = std::make_shared<GameLogic::PetSlotSystem::PetAwardCreditTable>();
  std::vector<int> amounts(100, 0);
  amounts[0] = 50;
  amounts[1] = 80;
  table->Add({1, kCycle, amounts});
  return table;
}

// Runs the real handler, activator and currency commands against a local server, with recording
// doubles for the card and the bubble layer. Time moves just when Run advances the fake clock, so
// due times can be compared exactly.
struct CoinBubbles : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("coin-bubbles");
    // The handler and the activator share this setting; it has to match the two pets made below.
    amount->PetAmount = 2;
    // Pins the server time to kStart at the device clock's present reading. From then on,
    // advancing the fake clock moves the server time by the same amount.
    dateTime->SetServerFocusTime(kStart);
    dateTime->SetClientFocusTime(GameNetwork::DeviceLocalNow(*clock));
    for (int slot = 0; slot < 2; ++slot) {
      auto clockModel = std::make_shared<GameLogic::PetSlotSystem::PetAwardCreditTimeModel>(store, table);
      clockModel->changeDuration = kCycle;
      auto pet = std::make_shared<PetModel>(std::make_shared<GameLogic::PetRoomSystem::PetIntimacyModel>(), 0,
                                            slot, clockModel);
      roomModel->AddRoomPet(pet);
      pets.push_back(pet);
    }
    // The counters must exist before the number writer below is built, as it is given the
    // pointers.
    for (auto& counter : counters)
      counter = std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
    auto currency = std::make_shared<GameUI::AddCurrencyHandler>(
        account, rig.Make<GameNetwork::AddPlayerCreditCommand>(),
        rig.Make<GameNetwork::AddPlayerDiamondCommand>(), rig.Make<GameNetwork::AddPlayerYarnCommand>(),
        rig.Make<GameNetwork::AddPlayerSilverVineCommand>(),
        std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(
            std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
                rig.Make<GameNetwork::GetAccountInfoCommand>(), account),
            std::make_shared<GameNetwork::GameCurrencyNumberWriter>(account, counters[0], counters[1],
                                                                    counters[2], counters[3])));
    // The card and the layer get the same recorder, so the tests see their calls in one list.
    auto card = std::make_shared<GameLogic::PetSlotSystem::SelectPetCreditPresenter>(
        std::make_shared<BubbleTest::RecordingSelectPetCreditView>(recorder));
    auto presenter = std::make_shared<BubbleTest::RecordingBubblePresenter>(recorder);
    activator =
        std::make_shared<PetBubbleActivator>(std::make_shared<PetBubbleActivationEventModel>(
                                                 std::make_shared<PetCreditBubbleActivationSwitcher>(),
                                                 std::make_shared<PetConversationBubbleActivationSwitcher>()),
                                             presenter, card, amount);
    handler = std::make_shared<PetAwardCreditEventHandler>(presenter, card, roomModel, currency, table,
                                                           dateTime, activator, amount);
    handler->SetUp();
    // Drops whatever the setup recorded, so each test's first Calls() starts from an empty list.
    recorder->Clear();
  }
  void TearDown() override { Stop(); }

  // Cat id in slot 0 at a level, its cycle due at `due`.
  void Seat(int slot, int petId, int level, GameFramework::DateTime due) {
    roomModel->SetPetModelState(petId, slot);
    pets[static_cast<std::size_t>(slot)]->SetPetIntimacy(level, 0);
    // Adds to the list and hands the store the whole of it, so a second Seat keeps the first cat's
    // status. Seating the same cat again needs statuses cleared first, or it would be listed
    // twice.
    statuses.push_back({petId, due, false, kStart});
    store->OverridePetsAwardCreditStatus(statuses);
  }
  // Frames of a tenth of a second, the device clock moving with them.
  void Run(float secondsToRun) {
    // Adding a half before the cast rounds to the nearest frame, so a float product slightly below
    // a whole number loses no frame: 1.6 s gives 16 frames.
    for (int i = 0; i < static_cast<int>(secondsToRun * 10 + 0.5f); ++i) {
      // The clock moves before the update, so the handler sees the time at the end of the frame.
      clock->Advance(std::chrono::milliseconds(100));
      handler->OnUpdate(0.1f);
    }
  }
  // Empties the recorder as it reads, so each check covers just the calls since the one before.
  // Tests also call it alone to throw away calls they do not care about.
  Strings Calls() {
    Strings calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }
  // Asks the server for the balance instead of reading the client's counter, so a grant is checked
  // where it is stored.
  int Coins() {
    return nlohmann::json::parse(
               Call("GetAccountInfo", R"({"PlayerID":")" + playerId + R"("})"))["CurrentCredits"]
        .get<int>();
  }
  GameFramework::DateTime Due(int petId) { return store->GetPetAwardCreditStatus(petId).remainUpdateTime; }

  const GameFramework::DateTime kStart = GameFramework::MakeDateTime(2024, 3, 9, 10, 0, 0);
  BubbleTest::Recorder recorder = std::make_shared<TestSupport::CallRecorder>();
  // The device stands on another date than kStart, so a due time compared with the device clock by
  // mistake would not match. The order of these members matters, as several are built from ones
  // declared above them.
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
      std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
  std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditTable> table = Table();
  std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditStatusLocalTxtHolder> store =
      std::make_shared<GameLogic::PetSlotSystem::PetAwardCreditStatusLocalTxtHolder>(
          std::make_shared<GameLogic::PetSlotSystem::PetAwardCreditStatusLocalTempReader>(table, runtime));
  std::vector<GameLogic::PetSlotSystem::PetAwardCreditStatus> statuses;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomModel> roomModel =
      std::make_shared<GameLogic::PetRoomSystem::PetRoomModel>(selection);
  std::vector<std::shared_ptr<PetModel>> pets;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime =
      std::make_shared<GameNetwork::GameDateTimeTempHolder>(
          std::make_shared<GameNetwork::ClientTimeTempHolder>(),
          std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);
  std::shared_ptr<GameLogic::PetRoomSystem::PetInRoomAmountSetting> amount =
      std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>();
  // The number writer's four counters; index 0 is the one that shows the coins.
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> counters[4];
  std::shared_ptr<PetBubbleActivator> activator;
  std::shared_ptr<PetAwardCreditEventHandler> handler;
};

TEST_F(CoinBubbles, NothingIsArmedBeforeTheRoomIsShownThenEachCatOpensWhenDue) {
  Seat(0, 1, 1, kStart + seconds(5));
  // Neither reset arms a timer before StartInvokeOpenBubbleEvent, so the ten seconds run past the
  // due time at 5 s without a call.
  handler->ResetBubbleOpenTimeEvent();
  handler->ResetPetOpenAwardCredit(0);
  Run(10);
  EXPECT_EQ(Calls(), Strings{});
  handler->StartInvokeOpenBubbleEvent();  // at 10 s: due already
  // Arming closes the bubble first, even for a cat already due; it opens in the next frame. Slot 1
  // has no cat and gets no calls.
  EXPECT_EQ(Calls(), (Strings{"Card.CloseAwardCreditHint(0)", "PetBubblePresenter.CloseCreditBubble(0)"}));
  Run(0.1f);
  EXPECT_EQ(Calls(), (Strings{"Card.OpenAwardCreditHint(0)", "PetBubblePresenter.OpenCreditBubble(0)"}));
}

TEST_F(CoinBubbles, ADueCatWithoutAnActivePetIsTestedAgainEachFrameWithoutPilingUpTimers) {
  Seat(0, 1, 1, kStart + seconds(2));
  handler->StartInvokeOpenBubbleEvent();
  pets[0]->LockPetModel();  // the slot was emptied meanwhile
  // 300 frames pass, 28 seconds of them after the due time, and nothing is opened for the locked
  // slot.
  Run(30);
  EXPECT_EQ(Calls(), (Strings{"Card.CloseAwardCreditHint(0)", "PetBubblePresenter.CloseCreditBubble(0)"}));
  pets[0]->UnlockPetModel();
  Run(0.2f);
  // A single pair of calls shows that one timer survived the wait; a timer added per frame would
  // have opened the bubble many times.
  EXPECT_EQ(Calls(), (Strings{"Card.OpenAwardCreditHint(0)", "PetBubblePresenter.OpenCreditBubble(0)"}));
}

TEST_F(CoinBubbles, ATapJustBeforeThePayLimitGrantsTheFullCycleAndRestartsItOnTheAnswer) {
  struct Case {
    int level;
    int remain;  // seconds left when tapped
    int paid;    // -1: nothing paid, the bubble closes until due
  } cases[] = {
      {1, 19, 50},
      {2, 0, 80},
      {1, 20, -1},
      {101, 0, 0},  // a level past the row: 0 coins, the cycle still restarts
  };
  for (const auto& c : cases) {
    statuses.clear();
    // Taken anew for each case, because the frames run by earlier cases have moved the time on.
    const auto now = dateTime->GetAccuracyServerTime();
    Seat(0, 1, c.level, now + seconds(c.remain));
    handler->StartInvokeOpenBubbleEvent();
    Calls();
    const int before = Coins();
    handler->ClickPetAwardCreditButtonEvent(0, pets[0]);
    if (c.paid < 0) {
      EXPECT_EQ(Calls(),
                (Strings{"Card.CloseAwardCreditHint(0)", "PetBubblePresenter.CloseCreditBubble(0)"}));
      // An unpaid tap leaves the due time as it was, so the player loses nothing of the cycle.
      EXPECT_EQ(Due(1), now + seconds(c.remain));
      Run(c.remain + 0.2f);
      // The room's arming and the tap's each add a timer of their own: both open it.
      EXPECT_EQ(Calls(), (Strings{"Card.OpenAwardCreditHint(0)", "PetBubblePresenter.OpenCreditBubble(0)",
                                  "Card.OpenAwardCreditHint(0)", "PetBubblePresenter.OpenCreditBubble(0)"}));
      continue;
    }
    EXPECT_EQ(Calls(), (Strings{"PetBubblePresenter.SetAwardCreditAmount(0," + std::to_string(c.paid) + ")",
                                "PetBubblePresenter.PlayAwardCreditAnimation(0)"}));
    // Reset only after the answer (a grant of 0 asks nothing and ends at once).
    if (c.paid > 0) {
      // The transport has not been polled since the tap, so the answer cannot have arrived yet.
      EXPECT_EQ(Due(1), now + seconds(c.remain));
    }
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return Due(1) != now + seconds(c.remain); }))
        << c.level;
    // Exact equality holds because polling does not move the fake clock. The new cycle counts from
    // the answer, so the seconds left at the tap are not added to it.
    EXPECT_EQ(Due(1), dateTime->GetAccuracyServerTime() + seconds(kCycle));
    EXPECT_EQ(Coins(), before + c.paid);
    // The case that pays 0 sends no grant to refresh the counter, which still shows the balance
    // from the paid cases before it. That row therefore relies on its place in the list.
    EXPECT_EQ(counters[0]->GetCurrentAmount(), before + c.paid);
    // The layer's animation lasts 1.0 s in the recording double; the bubble closes after it, not
    // at the tap.
    Run(1.1f);  // the collect animation
    EXPECT_EQ(Calls(), (Strings{"Card.CloseAwardCreditHint(0)", "PetBubblePresenter.CloseCreditBubble(0)"}));
  }
}

TEST_F(CoinBubbles, ACatWithoutARowCollectsNothingAndARefusedGrantResetsNothing) {
  // Cat 2 has no row in the table, so its yield is 0 whatever its level.
  Seat(1, 2, 1, kStart);
  handler->StartInvokeOpenBubbleEvent();
  handler->ClickPetAwardCreditButtonEvent(1, pets[1]);
  // 0 coins: no request, the cycle restarts at once.
  EXPECT_EQ(Due(2), kStart + seconds(kCycle));

  Seat(0, 1, 1, kStart);
  server.Stop();  // no answer: the connection panel, nothing reset
  handler->ClickPetAwardCreditButtonEvent(0, pets[0]);
  // Up to about a second of real time for the failed request to be reported. There is no event to
  // poll for, as the expected outcome is that nothing changes.
  for (int i = 0; i < 50; ++i) {
    transport->Wait(std::chrono::milliseconds(20));
    transport->Poll();
  }
  EXPECT_EQ(Due(1), kStart);
}

TEST_F(CoinBubbles, TheCardShowsTheSelectedCatsYieldAndTheCollectButtonPaysIt) {
  Seat(0, 1, 1, kStart + seconds(kCycle));
  // The card follows the selected slot, so a slot has to be selected before its yield can be
  // shown.
  selection->SetSelectRoomSlotIndex(0);
  handler->StartInvokeOpenBubbleEvent();
  Calls();
  struct Case {
    float at;  // seconds of the cycle passed
    Strings card;
  } cases[] = {
      {29,
       {"Card.SetButtonAwardCreditAmount(24)", "Card.SetAwardCreditRemainTime(00:00:31)",
        "Card.DisableAwardCreditButton", "Card.OpenRemainTime"}},
      {30,
       {"Card.SetButtonAwardCreditAmount(25)", "Card.SetAwardCreditRemainTime(00:00:30)",
        "Card.EnableAwardCreditButton", "Card.OpenRemainTime"}},
  };
  float passed = 0;
  for (const auto& c : cases) {
    // Each row's time is counted from the start of the cycle, so just the difference is run; the
    // rows have to be in rising order.
    Run(c.at - passed);
    passed = c.at;
    Calls();
    handler->ShowPetAwardCreditRemainTime();
    EXPECT_EQ(Calls(), c.card) << c.at;
  }
  // Together with the 30 s already run this makes 60.2 s, just past the cycle of 60.
  Run(30.2f);  // due: the bubble opened
  ASSERT_EQ(Calls(), (Strings{"Card.OpenAwardCreditHint(0)", "PetBubblePresenter.OpenCreditBubble(0)"}));
  handler->ShowPetAwardCreditRemainTime();
  // Once due, the card shows the full 50 and hides the remaining time instead of counting on.
  EXPECT_EQ(Calls(),
            (Strings{"Card.SetButtonAwardCreditAmount(50)", "Card.SetAwardCreditRemainTime(00:00:00)",
                     "Card.EnableAwardCreditButton", "Card.CloseRemainTime"}));
  const int before = Coins();
  handler->IncreaseImmediatelyCredit(50);
  // Looks at the recorder directly, because Calls() would empty it while waiting.
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return !recorder->Calls().empty(); }));
  // The card is shown again after the new cycle began: 0 coins, a full minute left and the button
  // disabled. The effect opens last and carries the amount set at the start.
  EXPECT_EQ(Calls(), (Strings{"Card.SetEffectAwardCreditAmount(50)", "Card.CloseAwardCreditHint(0)",
                              "PetBubblePresenter.CloseCreditBubble(0)", "Card.SetButtonAwardCreditAmount(0)",
                              "Card.SetAwardCreditRemainTime(00:01:00)", "Card.DisableAwardCreditButton",
                              "Card.OpenRemainTime", "Card.OpenAwardCreditEffect"}));
  EXPECT_EQ(Coins(), before + 50);
  // The recording card gives its effect 1.5 s, so 1.6 s of frames sees it closed once.
  Run(1.6f);
  EXPECT_EQ(Calls(), Strings{"Card.CloseAwardCreditEffect"});
}

}  // namespace
