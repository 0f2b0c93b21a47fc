// Opening slots over a fake transport: the buttons at login, buying with coins or diamonds, a refused
// unlock, and unlocking by room level with its hint and show.
#include "petslots/unlocking/lock_pet_slot_facade.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "network/commands/pet_commands.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/pet_slot_queue_commands.h"
#include "petslots/recording_pet_room_block.h"
#include "petslots/recording_strip.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"
#include "support/achievement_fakes.h"
#include "support/touch_switch.h"
#include "ui/currency/currency_rig.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Calls = std::vector<std::string>;

// Records into the shared call list as "<Name>.<call>".
struct RecordingTip {
  // One recorder is shared by both dialogs and the other fakes, so a single list shows the order
  // of calls across them. The fixture's constructor fills this and the name after the views are
  // made; both must be set before the first Record.
  std::shared_ptr<TestSupport::CallRecorder> recorder;
  std::string name;
  // Holds the action registered for the confirm button; a test calls confirm() to press it.
  Engine::SingleListener<> confirm;
  // The last message set. It stays out of the call list, so tests compare it separately.
  std::string text;
  void Record(const std::string& call) const { recorder->Record(name + "." + call); }
};

// Only the sprite, amount, show, hide animation and yes sound reach the call list. The other calls
// leave no trace, so an empty list does not rule them out. The cancel action is dropped, so cancel
// cannot be pressed here.
struct FakeUnlockTipView : GameUI::IUnlockTipView, RecordingTip {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()>) override { return {}; }
  void SetConsumeCurrencySprite(const Engine::Sprite& sprite) override {
    Record("Sprite(" + sprite.Name() + ")");
  }
  void SetConsumeCurrencyAmount(int amount) override { Record("Amount(" + std::to_string(amount) + ")"); }
  void SetMessage(const std::string& message) override { text = message; }
  void DisableAllButton() override {}
  void EnableAllButton() override {}
  void PlayHideAnimation() override { Record("Hide"); }
  void PlayShowUISound() override {}
  void PlayYesSound() override { Record("Yes"); }
  void PlayNoSound() override {}
  float GetShowAnimationDuration() const override { return 0; }
  float GetHideAnimationDuration() const override { return 0; }
  void Show() override { Record("Show"); }
  void Hide() override {}
};

// The title lands in text, not in the call list; only Show and the hide animation are recorded.
struct FakeConfirmTipView : GameUI::IConfirmTipView, RecordingTip {
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& message) override { text = message; }
  float GetShowAnimationDuration() const override { return 0; }
  float GetHideAnimationDuration() const override { return 0; }
  void EnableButton() override {}
  void DisableButton() override {}
  void PlayHideAnimation() override { Record("Hide"); }
  void PlayShowUISound() override {}
  void PlayYesSound() override {}
  void Show() override { Record("Show"); }
  void Hide() override {}
};

class LockPetSlotFacadeTest : public ::testing::Test {
 protected:
  LockPetSlotFacadeTest() {
    // The currency number of a table row picks its sprite by position from zero: 2 gives coin, 1
    // gives diamond, 3 gives yarn. Reordering this list would change the picture shown beside a
    // price.
    auto* list = runtime_.CreateObject("Payments").AddComponent<GameUI::SpriteWareHouse>();
    list->SetSprites({Engine::Sprite("usd"), Engine::Sprite("diamond"), Engine::Sprite("coin"),
                      Engine::Sprite("yarn"), Engine::Sprite("silver vine")});
    r_.account->CurrentCredits = 300;
    r_.account->CurrentDiamonds = 20;
    unlockTip_->recorder = confirmTip_->recorder = recorder_;
    unlockTip_->name = "UnlockTip";
    confirmTip_->name = "ConfirmTip";
    // A row is slot, room level, currency, price, and -1 means no level opens the slot. Slot 2 is
    // bought only, for 300 coins. Slot 5 has a lower level than slot 3 but comes later, which lets
    // the room level test tell file order from level order. Slot 6 has no row on purpose.
    table_->AddInformation({2, -1, 2, 300});
    table_->AddInformation({3, 5, 1, 20});
    table_->AddInformation({4, 6, 3, 10});
    table_->AddInformation({5, 3, 2, 100});
    Flags({true, true, false, false, false, false, false});
    auto unlockTipPresenter = std::make_shared<GameUI::UnlockTipPresenter>(unlockTip_);
    unlockTipPresenter->SetUp();
    // The same flags_ goes to the status command, the facade and the performer, so a status reply
    // is what the next offer is based on. The two button recorders are separate objects with one
    // call list, so an expectation does not tell which of them was called.
    facade_ = std::make_shared<LockPetSlotFacade>(
        flags_,
        std::make_shared<GetPetSlotStatusQueueCommand>(r_.rig.Make<GameNetwork::GetPetSlotStatusCommand>(),
                                                       r_.account, flags_),
        std::make_shared<TestSupport::RecordingPetSlotButtons>(recorder_), pets_, roomInfo_, table_,
        unlockTipPresenter, Engine::ComponentHandle<GameUI::SpriteWareHouse>(list).Share(), texts_,
        std::make_shared<GameUI::SimpleTipViewPresenter>(message_),
        std::make_shared<GameUI::ConfirmTipPresenter>(confirmTip_), r_.account,
        r_.rig.Make<GameNetwork::PlayerUseCreditCommand>(),
        r_.rig.Make<GameNetwork::PlayerUseDiamondCommand>(), r_.rig.Make<GameNetwork::UnlockPetSlotCommand>(),
        std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(r_.AccountRefresh(), r_.Writer()),
        std::make_shared<TestSupport::FakeConsumeTreasureRecordHandler>(recorder_),
        std::make_shared<TestSupport::FakeAchievementStatusChecker>(recorder_),
        TestSupport::RecordingTouchSwitch(recorder_,
                                          std::make_shared<TestSupport::RecordingRolling>(recorder_)),
        std::make_shared<UnlockPetSlotPerformer>(
            std::make_shared<PetSlotTest::RecordingPetRoomBlock>(recorder_),
            std::make_shared<TestSupport::RecordingRolling>(recorder_),
            std::make_shared<TestSupport::RecordingPetSlotButtons>(recorder_), flags_),
        r_.rig.console);
    // The callback uses this, so its subscription is kept in the fixture; as the last member it is
    // destroyed first, while the facade and recorder still exist.
    levelEnd_ = facade_->RegisterOnReceivedUnlockSlotWithPetRoomLevelProtocolEvent(
        [this] { recorder_->Record("LevelUnlockEnd"); });
  }
  // The position in the list is the slot id, and its length is the number of slots.
  void Flags(std::vector<bool> flags) { flags_->SetPetSlotStatus(std::move(flags)); }
  // The calls recorded since the last look.
  Calls Take() {
    // Copies before clearing, so each look starts from an empty list. Tests also call Take()
    // without using the result, to drop calls they do not check.
    Calls calls = recorder_->Calls();
    recorder_->Clear();
    return calls;
  }
  // "path body" of the last request.
  std::string Sent() const {
    // Cuts the base address off by its length, which leaves the command name, such as
    // "PlayerUseCredit", before the body.
    const auto& request = r_.rig.transport->LastRequest();
    return request.url.substr(r_.rig.webUrl->GetBaseAddress().size()) + " " + request.body;
  }
  std::size_t Requests() const { return r_.rig.transport->Requests().size(); }
  // The game log's Error lines, without their prefix.
  Calls Errors() const {
    Calls errors;
    for (const auto& line : r_.rig.log->Lines()) {
      // Keeps what follows the last "],", so a logged message that itself held these two
      // characters would lose its beginning.
      if (line.level == Logging::LogLevelEnum::Error)
        errors.push_back(line.text.substr(line.text.rfind("],") + 2));
    }
    return errors;
  }
  void Tick(float deltaTime) { facade_->OnUpdate(deltaTime); }
  // Answers the spend and the unlock with the given result, then the flag refresh with the flags.
  void AnswerSpendAndUnlock(const std::string& spendAnswer, bool result, std::vector<bool> flags) {
    // Each reply triggers the next request, so the order is fixed: spend, unlock, flags. The
    // unlock reply names slot 2, which makes this helper fit only a purchase of that slot.
    r_.Answer(spendAnswer);
    r_.Answer(std::string(R"({"PlayerID":"p1","SlotID":2,"Result":)") + (result ? "true" : "false") + "}");
    std::string states;
    // The text is empty only before the first flag, so commas fall between entries: {true, false}
    // becomes "true,false".
    for (bool flag : flags) states += std::string(states.empty() ? "" : ",") + (flag ? "true" : "false");
    r_.Answer(R"({"PlayerID":"p1","States":[)" + states + "]}");
  }

  // Declared first and so destroyed last: the sprite component created in it outlives the facade
  // that holds a handle to it.
  Engine::Runtime runtime_;
  CurrencyTest::CurrencyRig r_;
  // Taken from r_, which therefore has to be declared above it.
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = r_.recorder;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_ = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<FakeUnlockTipView> unlockTip_ = std::make_shared<FakeUnlockTipView>();
  std::shared_ptr<FakeConfirmTipView> confirmTip_ = std::make_shared<FakeConfirmTipView>();
  std::shared_ptr<CurrencyTest::FakeSimpleTipView> message_ =
      std::make_shared<CurrencyTest::FakeSimpleTipView>();
  std::shared_ptr<GetPetSlotStatusProtocolHolder> flags_ = std::make_shared<GetPetSlotStatusProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> pets_ =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo_ =
      std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>();
  std::shared_ptr<UnlockPetSlotTable> table_ = std::make_shared<UnlockPetSlotTable>();
  // Stays null until the constructor body has filled the sprites, rows and flags.
  std::shared_ptr<LockPetSlotFacade> facade_;
  Engine::Subscription levelEnd_;
};

}  // namespace

// Every open slot is unlocked first, then one empty slot and one locked slot are marked. Slot 0
// holds the listed cat, so slot 1 is the first vacancy; slot 3 is empty too but gets no vacancy
// mark.
TEST_F(LockPetSlotFacadeTest, LoginOpensTheUnlockedSlotsAndOffersTheFirstLockedOne) {
  GameNetwork::GetPlayerPetListResultPackage list;
  list.PetStates = {{0, 1, 0, 0, 0, {}}};
  pets_->SetPetList(list);
  Flags({true, true, false, true, false});
  facade_->InitializeSelectPetSlotStatus();
  EXPECT_EQ(Take(),
            (Calls{"PetSlotButtonPresenter.UnlockToVacancyStatus(0)",
                   "PetSlotButtonPresenter.UnlockToVacancyStatus(1)",
                   "PetSlotButtonPresenter.UnlockToVacancyStatus(3)",
                   "PetSlotButtonPresenter.SetVacancyStatus(1)", "PetSlotButtonPresenter.SetLockStatus(2)"}));
}

// Follows a purchase from click to the next offer, with a balance equal to the price to show that
// 300 of 300 is enough. Each request goes out only after the reply before it, so nothing is
// unlocked before the coins are spent.
TEST_F(LockPetSlotFacadeTest, BuyingWithExactlyTheCoinsUnlocksAndOffersTheNextSlot) {
  facade_->ClickLockSlot(2);
  EXPECT_EQ(Take(), (Calls{"UnlockTip.Sprite(coin)", "UnlockTip.Amount(300)", "UnlockTip.Show"}));
  EXPECT_EQ(unlockTip_->text, "Unlock this slot?");
  unlockTip_->confirm();
  EXPECT_EQ(Take(), Calls{"UnlockTip.Yes"});
  EXPECT_EQ(Sent(), R"(PlayerUseCredit {"PlayerID":"p1","Credits":300})");
  r_.Answer(R"({"PlayerID":"p1","CurrentCredits":0})");
  EXPECT_EQ(Sent(), R"(UnlockPetSlot {"PlayerID":"p1","SlotID":2})");
  r_.Answer(R"({"PlayerID":"p1","SlotID":2,"Result":true})");
  // This look covers the spend reply as well: coins, unlike diamonds, reach neither the treasure
  // record nor the achievement check.
  EXPECT_EQ(Take(), Calls{"UnlockTip.Hide"});
  EXPECT_EQ(Sent(), R"(GetPetSlotStatus {"PlayerID":"p1"})");
  r_.Answer(R"({"PlayerID":"p1","States":[true,true,true,false,false,false,false]})");
  EXPECT_EQ(Sent(), R"(GetAccountInfo {"PlayerID":"p1"})");
  EXPECT_EQ(Take(), Calls{"PetSlotButtonPresenter.PlayUnlockEffect(2)"});
  // The effect runs for two seconds in all; the slot is not offered as vacant a tenth of a second
  // earlier.
  Tick(1.9f);
  EXPECT_EQ(Take(), Calls{});
  Tick(0.1f);
  EXPECT_EQ(Take(),
            (Calls{"PetSlotButtonPresenter.SetVacancyStatus(2)", "PetSlotButtonPresenter.SetLockStatus(3)"}));
  EXPECT_EQ(Errors(), Calls{});
}

// Only four slots exist here. Slot 2 is still locked after slot 3 is bought, yet no lock mark
// follows: the offer after a purchase looks beyond the bought slot and does not go back.
TEST_F(LockPetSlotFacadeTest, DiamondsAreRecordedForTheAchievementsAndTheLastSlotOffersNoFurtherOne) {
  Flags({true, true, false, false});
  facade_->ClickLockSlot(3);
  // Slot 3 has a room level in its row, so the message names it; slot 2, with -1, gets the plain
  // question.
  EXPECT_EQ(unlockTip_->text, "Opens at room level 5. Unlock it now?");
  Take();
  unlockTip_->confirm();
  EXPECT_EQ(Sent(), R"(PlayerUseDiamond {"PlayerID":"p1","Diamonds":20})");
  r_.Answer(R"({"PlayerID":"p1","CurrentDiamonds":0})");
  // The diamonds are recorded once the spend is answered, before the unlock has its reply.
  EXPECT_EQ(Take(), (Calls{"UnlockTip.Yes", "ConsumeTreasureRecordHandler.IncreaseConsumedDiamond(20)",
                           "AchievementStatusChecker.CheckNotify"}));
  r_.Answer(R"({"PlayerID":"p1","SlotID":3,"Result":true})");
  r_.Answer(R"({"PlayerID":"p1","States":[true,true,false,true]})");
  Take();
  Tick(2.0f);
  EXPECT_EQ(Take(), Calls{"PetSlotButtonPresenter.SetVacancyStatus(3)"});
}

// Both shortages give the same coin message, even for diamonds. A yarn price is turned down
// silently, however rich the account.
TEST_F(LockPetSlotFacadeTest, ConfirmingSendsNothingWithoutEnoughOrWithAnotherCurrency) {
  struct Case {
    const char* name;
    int slot;
    int coins;
    int diamonds;
    std::string message;  // of the one-button dialog
  } cases[] = {
      {"one coin short", 2, 299, 20, "Not enough coins."},
      {"one diamond short", 3, 300, 19, "Not enough coins."},
      {"priced in yarn", 4, 1000, 1000, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one message view, so what the previous case left must be wiped for the last
    // one to prove that nothing was shown.
    message_->title.clear();
    message_->shown = false;
    r_.account->CurrentCredits = c.coins;
    r_.account->CurrentDiamonds = c.diamonds;
    facade_->ClickLockSlot(c.slot);
    Take();
    unlockTip_->confirm();
    // Counts requests over all cases so far, since the transport is not reset between them.
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(Take(), Calls{}) << "the unlock dialog stays open";
    EXPECT_EQ(message_->title, c.message);
    EXPECT_EQ(message_->shown, !c.message.empty());
  }
}

// A refusal still refreshes the flags and the account, but plays no unlock effect.
TEST_F(LockPetSlotFacadeTest, AnUnlockRefusedAfterTheSpendIsLoggedNoticedAndNeverShownOpen) {
  facade_->ClickLockSlot(2);
  unlockTip_->confirm();
  Take();
  AnswerSpendAndUnlock(R"({"PlayerID":"p1","CurrentCredits":0})", false,
                       {true, true, false, false, false, false, false});
  EXPECT_TRUE(r_.rig.console->Contains("Unlock failed"));
  EXPECT_EQ(Errors(), Calls{"Unlock failed"});
  EXPECT_EQ(Sent(), R"(GetAccountInfo {"PlayerID":"p1"})") << "the coins stay spent; the counters show it";
  EXPECT_EQ(Take(), Calls{"UnlockTip.Hide"});
  EXPECT_EQ(message_->title, "The slot could not be unlocked.");
  EXPECT_TRUE(message_->shown);
  // Well past the two seconds of the effect, so a late vacancy mark would show up here.
  Tick(5.0f);
  EXPECT_EQ(Take(), Calls{});
}

// Two different reasons: slot 1 is already open, while slot 6 is locked but has no price to offer.
TEST_F(LockPetSlotFacadeTest, AnOpenSlotOrOneWithoutARowOffersNoDialog) {
  facade_->ClickLockSlot(1);
  EXPECT_TRUE(r_.rig.console->Contains("Lock pet slot logic error"));
  facade_->ClickLockSlot(6);
  EXPECT_EQ(Take(), Calls{});
  EXPECT_EQ(Requests(), 0u);
}

// At level 5 slot 3 qualifies exactly (5) and slot 5 easily (3); slot 4 needs 6 and slot 2 has no
// level. Requests go one at a time, and the flags are fetched once, after the last.
TEST_F(LockPetSlotFacadeTest, TheRoomLevelUnlocksItsSlotsOneAfterAnotherThenShowsThemAfterTheHint) {
  roomInfo_->SetPetRoomInfo(5, 0);
  facade_->SendUnlockMaximumLevelSlotProtocol();
  EXPECT_EQ(facade_->GetUnlockSlots(), (std::vector<int>{3, 5}))
      << "file order; level 6 and bought-only rows stay";
  // Touch and rolling are locked from here until after the hint is confirmed, across all the
  // replies in between.
  EXPECT_EQ(Take(), (Calls{"TouchRayCast.DisableRayActive", "RollingPetPresenter.LockRolling"}));
  EXPECT_EQ(Sent(), R"(UnlockPetSlot {"PlayerID":"p1","SlotID":3})");
  r_.Answer(R"({"PlayerID":"p1","SlotID":3,"Result":false})");
  // A refused slot is logged but does not break the chain: slot 5 is still requested.
  EXPECT_EQ(Errors(), Calls{"Unlock pet slot with pet room level logic is wrong."});
  EXPECT_EQ(Sent(), R"(UnlockPetSlot {"PlayerID":"p1","SlotID":5})");
  r_.Answer(R"({"PlayerID":"p1","SlotID":5,"Result":true})");
  EXPECT_EQ(Sent(), R"(GetPetSlotStatus {"PlayerID":"p1"})");
  EXPECT_EQ(Take(), Calls{});
  r_.Answer(R"({"PlayerID":"p1","States":[true,true,false,true,false,true,false]})");
  EXPECT_EQ(Take(), Calls{"LevelUnlockEnd"});

  facade_->ShowUnlockWithPetRoomTipViewAfterCheck();
  // The level comes from the row of slot 5, the last in the list, and not from the room, which is
  // at 5.
  EXPECT_EQ(confirmTip_->text, "Room level 3 reached: new cat slots are open!") << "the last slot's level";
  EXPECT_EQ(Take(), Calls{"ConfirmTip.Show"});
  confirmTip_->confirm();
  EXPECT_EQ(Take(), Calls{"ConfirmTip.Hide"});
  // The show begins 0.7 seconds after the hint is confirmed, and only then is input given back.
  Tick(0.6f);
  EXPECT_EQ(Take(), Calls{});
  Tick(0.1f);
  EXPECT_EQ(Take(), (Calls{"TouchRayCast.EnableRayActive", "RollingPetPresenter.UnlockRolling",
                           "PetRoomBlock.Show", "RollingPetPresenter.IsMoveSamePage(5)",
                           "RollingPetPresenter.PerformanceRollingPageAnimation(5)"}));
  Tick(0.5f);
  Tick(0.3f);
  Tick(2.0f);
  EXPECT_EQ(Take().back(), "PetRoomBlock.Hide");
  // The finished show empties the list, so asking for the hint again does nothing.
  EXPECT_TRUE(facade_->GetUnlockSlots().empty());
  facade_->ShowUnlockWithPetRoomTipViewAfterCheck();
  EXPECT_EQ(Take(), Calls{});
}

// Level 2 lies below the lowest level in the table, 3. Input is never locked on this path, so
// there is nothing to release, but the end event must still fire for whoever waits on it.
TEST_F(LockPetSlotFacadeTest, NoSlotReachedEndsAtOnceWithoutARequest) {
  roomInfo_->SetPetRoomInfo(2, 0);
  facade_->SendUnlockMaximumLevelSlotProtocol();
  EXPECT_EQ(Take(), Calls{"LevelUnlockEnd"});
  EXPECT_EQ(Requests(), 0u);
}
