/*
 * Follows an award from its text code to what the player sees: the card, the request to the
 * server, the refreshed counters and the finished callback. The fixtures build on each other, from
 * a card presenter alone, to the grant services over a fake transport, to the whole grant facade.
 * Requests wait until a test answers them, so a test can look at the state between two replies;
 * the answers must be given in the order the requests go out. Cards, tips and other fakes write to
 * one recorder, which makes their relative order testable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_initializers.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/room_object_commands.h"
#include "petroom/awards/apparel_award_handlers.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/award_processors.h"
#include "petroom/awards/common_award_tool_box.h"
#include "petroom/awards/common_award_types.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_info_finder.h"
#include "petslots/select_pet_content.h"
#include "rewards/milestone_tip_view.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/special_award_card_presenter.h"
#include "shop/draw_goods_setting_table.h"
#include "support/apparel_fakes.h"
#include "support/captured_log.h"
#include "support/facility_fakes.h"
#include "support/reward_fakes.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/currency/currency_rig.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

// The award cards' apparel: a mouth ribbon worth 15 diamonds.
GameLogic::ApparelSystem::PetApparelDefine Ribbon() {
  // Star2 reaches the card as rarity 1, since the card gets the enum's number. The 15 diamonds
  // come back as the conversion (1,15) on the card and as "AddDiamond":15 in the exchange request.
  return {10001,
          GameLogic::ApparelSystem::ApparelType::Mouth,
          "Ribbon",
          Engine::Sprite("RibbonIcon"),
          GameUI::CurrencyType::Diamond,
          15,
          GameLogic::ApparelSystem::ApparelRarity::Star2};
}

using namespace GameLogic::PetRoomSystem;
using CurrencyTest::CurrencyRig;
using Strings = std::vector<std::string>;

TEST(CommonAwardTypeParserTest, EachCodeGivesItsKindAndAnyOtherTextIsALoggedCoin) {
  TestSupport::CapturedLog log;
  CommonAwardTypeParser parser;
  // The codes stand in the order of the enum's values, so the index is the expected number: "P" at
  // index 4 must give 4, which the card tests expect for a cat. A code put in the middle would
  // shift all those after it.
  const char* codes[] = {"C", "D", "Y", "V", "P", "A", "F", "G", "S"};
  for (int type = 0; type < 9; ++type)
    EXPECT_EQ(static_cast<int>(parser.ConvertTextToType(codes[type])), type);
  // Coin is both a proper result and the fallback, so only the empty log shows that "C" was
  // recognised.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Not found CommonAwardType"), 0);
  // Matching is exact: another case, empty text, a leading space or an extra letter all fall back
  // to Coin, with one error each.
  for (const char* other : {"c", "", " C", "CD"}) {
    EXPECT_EQ(parser.ConvertTextToType(other), CommonAwardType::Coin) << other;
  }
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Not found CommonAwardType : "), 4);
  // The log search tells upper from lower case: the message for "CD" does not count as one for
  // "c".
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Not found CommonAwardType : c"), 1);
}

struct CardFixture : ::testing::Test {
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::FakeSpecialAwardCardPresenter> card =
      std::make_shared<TestSupport::FakeSpecialAwardCardPresenter>(recorder);
  std::shared_ptr<ApparelSpecialAwardCardPresenter> presenter =
      std::make_shared<ApparelSpecialAwardCardPresenter>(card);
  PetAwardInformation pet{"Tama", Engine::Sprite("TamaSitting"), 30, PetRarity::Star3};
  GameLogic::ApparelSystem::PetApparelDefine apparel = Ribbon();

  // The full call list for one shown card, in order. Rarity and type are the enum numbers, so a
  // Star3 cat gives 2 and 4. The button is registered last, and the calls for an exchange come
  // after it.
  static Strings Card(const std::string& sprite, const std::string& name, int rarity, int type) {
    return {"SpecialAwardCardPresenter.Open",
            "SpecialAwardCardPresenter.SetAwardSprite(" + sprite + ")",
            "SpecialAwardCardPresenter.SetAwardName(" + name + ")",
            "SpecialAwardCardPresenter.SetAwardRarity(" + std::to_string(rarity) + ")",
            "SpecialAwardCardPresenter.SetCommonAwardType(" + std::to_string(type) + ")",
            "SpecialAwardCardPresenter.PlayOpenSoundAfterDelayTime(1)",
            "SpecialAwardCardPresenter.RegisterOnClickBtn"};
  }
  // Takes the first list by value, so appending changes only the copy that is returned.
  static Strings Plus(Strings calls, const Strings& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
  }
};

TEST_F(CardFixture, EachDisplayFillsTheCardAndAnExchangeAddsItsValueAfterTheDelay) {
  // The first number is the currency, counted differently from the award kinds: silver vine is 4
  // and coin 2 here, while 4 as an award kind means a cat. The 30 is the cat's own exchange
  // amount.
  const Strings conversionOfPet = {"SpecialAwardCardPresenter.SetConversionTreasure(4,30)",
                                   "SpecialAwardCardPresenter.OpenConversionAfterDelayTime"};
  const Strings conversionOfApparel = {"SpecialAwardCardPresenter.SetConversionTreasure(1,15)",
                                       "SpecialAwardCardPresenter.OpenConversionAfterDelayTime"};
  // AwardRarity::None is sent to the card as 5. The currency and the amount of 0 play no part
  // while IsExchanged is false, so no conversion calls are expected.
  SpecialAwardCardInformation facility{
      CommonAwardType::Facility, "Tower", Engine::Sprite("TowerIcon"), AwardRarity::None, false,
      GameUI::CurrencyType::USD, 0};
  // A copy that differs only in the exchange fields, so any extra call on the card comes from
  // them.
  SpecialAwardCardInformation exchanged = facility;
  exchanged.IsExchanged = true;
  exchanged.CurrencyType = GameUI::CurrencyType::Coin;
  exchanged.CurrencyAmount = 500;
  struct Case {
    const char* name;
    // Kept as a callable because each display runs twice, once with the presenter switched on and
    // once with it off.
    std::function<void()> display;
    Strings calls;
  } cases[] = {
      {"pet", [&] { presenter->DisplayPetAwardWindow(pet); }, Card("TamaSitting", "Tama", 2, 4)},
      {"exchanged pet", [&] { presenter->DisplayExchangePet(pet); },
       Plus(Card("TamaSitting", "Tama", 2, 4), conversionOfPet)},
      {"apparel", [&] { presenter->DisplayApparelAwardWindow(apparel); }, Card("RibbonIcon", "Ribbon", 1, 5)},
      {"exchanged apparel", [&] { presenter->DisplayExchangeApparel(apparel); },
       Plus(Card("RibbonIcon", "Ribbon", 1, 5), conversionOfApparel)},
      {"facility", [&] { presenter->PerformanceSpecialAward(facility); }, Card("TowerIcon", "Tower", 5, 6)},
      {"exchanged special", [&] { presenter->PerformanceSpecialAward(exchanged); },
       Plus(Card("TowerIcon", "Tower", 5, 6), {"SpecialAwardCardPresenter.SetConversionTreasure(2,500)",
                                               "SpecialAwardCardPresenter.OpenConversionAfterDelayTime"})},
  };
  for (auto& c : cases) {
    // Clearing before each display lets the whole log be compared, so a stray extra call fails the
    // case too.
    recorder->Clear();
    c.display();
    EXPECT_EQ(recorder->Calls(), c.calls) << c.name;
  }
  // Switched off, no display shows anything; switched on again, they show.
  presenter->SetActive(false);
  recorder->Clear();
  for (auto& c : cases) c.display();
  EXPECT_TRUE(recorder->Calls().empty());
  presenter->SetActive(true);
  cases[0].display();
  EXPECT_EQ(recorder->Calls(), cases[0].calls);
}

TEST_F(CardFixture, TheCardsButtonClosesItThenRunsTheConfirmAction) {
  int confirmed = 0;
  // The action is registered on the presenter before the card opens and has to be kept until the
  // card's button is clicked.
  presenter->RegisterOnClickConfirmButton([&] {
    ++confirmed;
    // Close must already be the latest call when the action runs. In the reverse order, a card
    // opened by the action would be closed again straight away.
    EXPECT_EQ(recorder->Calls().back(), "SpecialAwardCardPresenter.Close");
  });
  presenter->DisplayPetAwardWindow(pet);
  card->ClickButton();
  // Also proves that the check inside the action ran at all.
  EXPECT_EQ(confirmed, 1);
}

// The grant services over the protocol rig's fake transport; the card records on the rig's recorder.
struct GrantFixture : ::testing::Test {
  // Both cats are in the info table, but the player's list holds only cat 3. So cat 3 takes the
  // exchange path and cat 4 the join path. The last two values of each row are the rarity and the
  // exchange amount, 25 for cat 3.
  GrantFixture() {
    pets->Add({3, 0, 0, 0, PetRarity::Star2, 25});
    pets->Add({4, 0, 0, 0, PetRarity::Star4, 40});
    GameNetwork::GetPlayerPetListResultPackage reply;
    reply.PetStates = {{3, 1, 0, 0, 0, {}}};
    petList->SetPetList(reply);
  }
  // Makes a new handler on each call, but all of them share the rig's account and transport, so
  // their requests land in the same list.
  std::shared_ptr<GameUI::AddCurrencyHandler> CurrencyHandler() {
    return std::make_shared<GameUI::AddCurrencyHandler>(
        r.account, r.rig.Make<GameNetwork::AddPlayerCreditCommand>(),
        r.rig.Make<GameNetwork::AddPlayerDiamondCommand>(), r.rig.Make<GameNetwork::AddPlayerYarnCommand>(),
        r.rig.Make<GameNetwork::AddPlayerSilverVineCommand>(), Display());
  }
  // This is the step that reads the account again after a grant and writes the new balances to the
  // counters.
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> Display() {
    return std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(r.AccountRefresh(), r.Writer());
  }
  // Gives only the newest request, so a grant's body has to be read before its answer sets off the
  // next request.
  std::string LastBody() const { return r.rig.transport->LastRequest().body; }

  // Must stay the first member: the initialisers below use it, both directly and through
  // CurrencyHandler() and Display(), while the fixture is still being built.
  CurrencyRig r;  // its protocol rig keeps the game log
  std::shared_ptr<PetInfoTable> pets = std::make_shared<PetInfoTable>();
  // The text handler gets no texts, so names appear as their keys.
  std::shared_ptr<PetInfoFinder> finder = std::make_shared<PetInfoFinder>(
      pets, std::make_shared<PetExternalSettingTable>(ShippedPetExternalSettings()),
      std::make_shared<GameFramework::LocalizationTextHandler>(nullptr));
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GameLogic::RewardSystem::SpecialAwardCardPresenter> card =
      std::make_shared<TestSupport::FakeSpecialAwardCardPresenter>(r.recorder);
  std::shared_ptr<ApparelSpecialAwardCardPresenter> presenter =
      std::make_shared<ApparelSpecialAwardCardPresenter>(card);
  // Shares petList with the list command, so what that command reads from the server is what the
  // processor's ownership check sees next.
  PetAwardProcessor processor{finder,
                              petList,
                              presenter,
                              CurrencyHandler(),
                              r.rig.Make<GameNetwork::AddNewPetCommand>(),
                              std::make_shared<GetPlayerPetListQueueCommand>(
                                  r.rig.Make<GameNetwork::GetPlayerPetListCommand>(), petList, r.account),
                              r.account};
};

TEST_F(GrantFixture, AnOwnedCatIsPaidInSilverVineWithItsExchangeCardAndNoJoin) {
  processor.AddAwardPet(3);
  // Seven calls for the card and two for the conversion, all made before the server has answered.
  // The size is asserted because the indexes below would otherwise read past the end.
  ASSERT_EQ(r.recorder->Calls().size(), 9u);
  // Star2 becomes 1, and below, the table's 25 becomes the conversion amount.
  EXPECT_EQ(r.recorder->Calls()[3], "SpecialAwardCardPresenter.SetAwardRarity(1)");
  EXPECT_EQ(r.recorder->Calls()[7], "SpecialAwardCardPresenter.SetConversionTreasure(4,25)");
  // No "AddNewPet" is sent for a cat the player has.
  EXPECT_EQ(r.Paths(), Strings{"AddPlayerSilverVine"});
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","AddSilverVine":25,"ActionID":0})");
  // The first answer closes the grant, which sends the account read; the second supplies the
  // balances. Balances takes coin, diamond, yarn and silver vine in that order, and the counters
  // follow it, so the last 25 shows up in counter 3.
  r.Answer();
  r.Answer(CurrencyRig::Balances(0, 0, 0, 25));
  EXPECT_EQ(r.Paths(), (Strings{"AddPlayerSilverVine", "GetAccountInfo"}));
  EXPECT_EQ(r.counters[3]->GetCurrentAmount(), 25);
}

TEST_F(GrantFixture, ANewCatJoinsThenTheListIsReadBeforeItsCardShows) {
  processor.AddAwardPet(4);
  EXPECT_EQ(r.Paths(), Strings{"AddNewPet"});
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","PetID":4})");
  // Unlike the exchange, a join shows nothing until the server has agreed and the list has been
  // read again.
  EXPECT_TRUE(r.recorder->Calls().empty());
  r.Answer(R"({"PlayerID":"p1","PetID":4,"Result":true})");
  EXPECT_EQ(r.Paths(), (Strings{"AddNewPet", "GetPlayerPetList"}));
  EXPECT_TRUE(r.recorder->Calls().empty());
  // The new cat arrives in slot -1, which is enough for it to count as owned.
  r.Answer(
      R"({"PlayerID":"p1","PetStates":[{"PetID":3,"Level":1,"RoomSlot":0},{"PetID":4,"Level":1,"RoomSlot":-1}]})");
  EXPECT_TRUE(petList->IsPlayerOwnedPet(4));
  // Seven calls mean a plain card with no conversion.
  ASSERT_EQ(r.recorder->Calls().size(), 7u);
  EXPECT_EQ(r.recorder->Calls()[3], "SpecialAwardCardPresenter.SetAwardRarity(3)");
  EXPECT_EQ(r.recorder->Calls()[4], "SpecialAwardCardPresenter.SetCommonAwardType(4)");
  // Neither a currency grant nor an account read follows a join.
  EXPECT_EQ(r.Paths().size(), 2u);
}

TEST_F(GrantFixture, ARefusedJoinIsLoggedAndShowsNothing) {
  processor.AddAwardPet(4);
  r.Answer(R"({"PlayerID":"p1","PetID":4,"Result":false})");
  EXPECT_EQ(r.rig.log->Count(Logging::LogLevelEnum::Error, "Error add new pet form common command"), 1);
  // The list is not read again after a refusal, so the chain ends with the one request.
  EXPECT_EQ(r.Paths(), Strings{"AddNewPet"});
  EXPECT_TRUE(r.recorder->Calls().empty());
}

// The grant facade over the rig, with the apparel feature's stand-ins.
struct AcquiredFixture : GrantFixture {
  // The selected cat is 0, while the tests grant to cats 3 and 4. That difference shows whose bag
  // is being read in the calls recorded below.
  struct SelectedCat : GameLogic::PetSlotSystem::ISelectPetContent {
    int GetSelectPetID() const override { return 0; }
    int GetSelectRoomSlotIndex() const override { return 0; }
  };
  std::shared_ptr<CurrencyTest::FakeSimpleTipView> tipView =
      std::make_shared<CurrencyTest::FakeSimpleTipView>();
  std::shared_ptr<GameLogic::ApparelSystem::PetApparelBagProtocolHolder> bag =
      std::make_shared<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>(
          std::make_shared<GameLogic::ApparelSystem::ApparelTypeConverter>());
  std::shared_ptr<TestSupport::FakePetApparelInfoFinder> apparels =
      std::make_shared<TestSupport::FakePetApparelInfoFinder>();
  // The same object goes to the treasure handler and to the apparel handler, so the log holds the
  // reads made before a grant as well as those made after it.
  std::shared_ptr<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand> bagRefresh =
      std::make_shared<TestSupport::FakeUpdatePetApparelBagQueueCommand>(r.recorder);
  // Its own Display() and CurrencyHandler() are separate objects from those of the processor, but
  // act on the same account and counters.
  std::shared_ptr<IncreaseTreasureHandler> treasure = std::make_shared<IncreaseTreasureHandler>(
      r.rig.Make<GameNetwork::AddTreasureAwardCommand>(), Display(), CurrencyHandler(), r.account,
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(r.recorder), bagRefresh,
      std::make_shared<SelectedCat>(), std::make_shared<GameUI::SimpleTipViewPresenter>(tipView),
      std::make_shared<GameFramework::LocalizationTextHandler>(nullptr));
  // The facilities' own classes: the new-facility record in memory, the function bar's dot, the bag.
  Engine::Runtime runtime;
  // The view sits on an object created in runtime, so runtime has to be declared first. The
  // fixture keeps only a raw pointer and passes it on through NonOwning, which leaves the view's
  // lifetime with the runtime.
  GameLogic::PetRoomSystem::FunctionUIView* functionView =
      GameLogic::PetRoomSystem::FunctionUIViewTemplate()
          .InstantiateAs<GameLogic::PetRoomSystem::FunctionUIView>(runtime.CreateObject("Canvas"));
  std::shared_ptr<GameLogic::FacilitySystem::NewFacilityHintLocalTxtHolder> newFacilities =
      std::make_shared<GameLogic::FacilitySystem::NewFacilityHintLocalTxtHolder>(
          std::make_shared<GameLogic::FacilitySystem::NewFacilityHintLocalTempReader>());
  // The link between two steps: the queue command stores the server's list here, and the
  // initializer then builds the bag from it.
  std::shared_ptr<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoProtocolHolder> ownedFacilities =
      std::make_shared<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoProtocolHolder>();
  std::shared_ptr<GameLogic::FacilitySystem::FacilityBagPresenter> facilityBag =
      std::make_shared<GameLogic::FacilitySystem::FacilityBagPresenter>(
          std::make_shared<GameLogic::FacilitySystem::FacilityBagModel>(), nullptr);
  // Built from the members above, so it has to come after them. It shares treasure, bag and
  // presenter with the fixture, which lets a test prepare or inspect them from outside.
  AwardAcquiredHandler acquired{
      treasure,
      std::make_shared<GameLogic::FacilitySystem::NewFacilityHintHandler>(
          newFacilities, std::make_shared<GameLogic::PetRoomSystem::FunctionButtonPresenter>(
                             std::make_shared<GameLogic::PetRoomSystem::FunctionButtonModel>(),
                             Engine::DI::NonOwning(functionView))),
      r.rig.Make<GameNetwork::AddPlayerSceneObjectCommand>(),
      std::make_shared<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>(
          r.rig.Make<GameNetwork::GetPlayerOwnedFacilityInfoCommand>(), r.account, ownedFacilities),
      std::make_shared<GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer>(ownedFacilities,
                                                                                      facilityBag),
      r.account,
      std::make_shared<ApparelAcquiredHandler>(
          apparels, bag, bagRefresh, treasure,
          std::make_shared<TestSupport::FakeOpenSelectPetNewApparelHintHandler>(r.recorder)),
      std::make_shared<ApparelExchangeHandler>(presenter, CurrencyHandler()),
      presenter};
  GameLogic::ApparelSystem::PetApparelDefine ribbon = Ribbon();
};

TEST_F(AcquiredFixture, TreasureGrantsSendTheirKindAndAnswerOnce) {
  int acquiredCount = 0;
  // Registered once for the whole test, so the count runs on from one grant to the next and each
  // check compares with the total so far.
  acquired.RegisterOnIncreasedFinishedEvent([&] { ++acquiredCount; });

  // The id and the amount travel as ItemID 5 and TreasureItemCount 3. TreasureItemType tells the
  // grants apart: 0 for coins, 1 for diamonds, 2 for items and, in a later test, 3 for apparel.
  acquired.AddItem(5, 3);
  EXPECT_EQ(
      LastBody(),
      R"({"PlayerID":"p1","TreasureItemType":2,"PetID":0,"ItemType":0,"ItemID":5,"TreasureItemCount":3})");
  r.Answer(R"({"PlayerID":"p1","Result":true})");
  // An item changes none of the shown currencies, so no account read stands between the reply and
  // the callback.
  EXPECT_EQ(acquiredCount, 1);  // at once

  acquired.AddCoin(100);
  EXPECT_EQ(
      LastBody(),
      R"({"PlayerID":"p1","TreasureItemType":0,"PetID":0,"ItemType":0,"ItemID":0,"TreasureItemCount":100})");
  r.Answer(R"({"PlayerID":"p1","Result":true})");
  EXPECT_EQ(r.Paths().back(), "GetAccountInfo");
  EXPECT_EQ(acquiredCount, 1);  // only after the shown currencies are refreshed
  r.Answer(CurrencyRig::Balances(100, 0, 0, 0));
  EXPECT_EQ(acquiredCount, 2);
  EXPECT_EQ(r.counters[0]->GetCurrentAmount(), 100);

  acquired.AddDiamond(7);
  EXPECT_NE(LastBody().find(R"("TreasureItemType":1,)"), std::string::npos);
  r.Answer(R"({"PlayerID":"p1","Result":false})");  // a refusal answers like a grant
  // The account is read again even after the refusal, and the callback waits for that read.
  r.Answer(CurrencyRig::Balances(100, 7, 0, 0));
  EXPECT_EQ(acquiredCount, 3);

  const auto sentBefore = r.Paths().size();
  // Zero must still call back, or a caller waiting for the end of the grant would never go on.
  acquired.AddSilverVine(0);  // nothing to grant: finished at once
  EXPECT_EQ(acquiredCount, 4);
  EXPECT_EQ(r.Paths().size(), sentBefore);
  acquired.AddYarn(4);
  // Yarn has its own request and body and does not go out as a treasure award.
  EXPECT_EQ(r.Paths().back(), "AddPlayerYarn");
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","AddYarn":4,"ActionID":0})");
  // Taken after the yarn request went out, so the one further path allowed below is the account
  // read.
  const auto sent = r.Paths().size();
  r.Answer();
  r.Answer(CurrencyRig::Balances(100, 7, 4, 0));
  EXPECT_EQ(acquiredCount, 5);
  EXPECT_EQ(r.Paths().size(), sent + 1);

  // A facility: marked new, added, read back and the bag rebuilt before the acquired answer; no card.
  r.recorder->Clear();
  // The view is set up before the grant, because the grant lights the dot on its facility button.
  functionView->SetUp();
  acquired.AddFacility(6);
  // The mark and the dot are there before the server has answered anything.
  EXPECT_EQ(newFacilities->GetNewFacilityIds(), std::vector<int>{6});
  EXPECT_TRUE(functionView->GetGameObject()
                  .FindChild("facilityButton_")
                  ->FindChild("newFacilityHintObject_")
                  ->ActiveSelf());
  EXPECT_EQ(r.Paths().back(), "AddPlayerSceneObject");
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","ObjectID":6})");
  r.Answer(R"({"PlayerID":"p1","ObjectID":6,"TotalAmount":1})");
  EXPECT_EQ(r.Paths().back(), "GetPlayerOwnedFacilityInfo");
  // The first reply only confirms the adding. The count stays at 5 and the bag empty until the
  // owned list has been read.
  EXPECT_EQ(acquiredCount, 5);
  EXPECT_TRUE(facilityBag->GetBag().empty());
  r.Answer(R"({"PlayerID":"p1","AmountInfos":[{"ObjectID":6,"TotalAmount":1,"AvlAmount":1}]})");
  EXPECT_EQ(acquiredCount, 6);
  ASSERT_EQ(facilityBag->GetBag().size(), 1u);
  EXPECT_EQ(facilityBag->GetBag()[0].facilityId, 6);
  EXPECT_EQ(facilityBag->GetBag()[0].facilityAmount, 1);
  // The facade has a card presenter, and its card writes to this recorder, so the empty log shows
  // that AddFacility opens no card.
  EXPECT_TRUE(r.recorder->Calls().empty());
}

}  // namespace

namespace {

using namespace GameLogic::PetRoomSystem;
using CurrencyTest::CurrencyRig;
using Strings = std::vector<std::string>;

// The fixtures come from the first unnamed namespace of this source; all such blocks in one
// translation unit are the same namespace.
TEST_F(AcquiredFixture, AnOwnedApparelIsExchangedWithoutATreasureRequest) {
  bag->AddPet(3);
  // Puts the ribbon in cat 3's bag, which is what sends the award down the exchange path.
  bag->AddApparel(3, GameLogic::ApparelSystem::ApparelType::Mouth, 10001);
  int acquiredCount = 0, exchanged = 0;
  acquired.RegisterOnIncreasedFinishedEvent([&] { ++acquiredCount; });
  // AcquiredApparel only reports that the ribbon is owned. The payment comes from the
  // ExchangeApparel call made here, which is why a single diamond request goes out.
  acquired.RegisterOnExchangedApparelEvent([&] {
    ++exchanged;
    acquired.ExchangeApparel(ribbon);
  });
  acquired.AcquiredApparel(3, ribbon);
  EXPECT_EQ(exchanged, 1);
  // The cat's bag is read before ownership is judged, and the conversion on the card is the last
  // thing shown.
  EXPECT_EQ(r.recorder->Calls().front(), "UpdatePetApparelBagQueueCommand.Execute(3)");
  EXPECT_EQ(r.recorder->Calls().back(), "SpecialAwardCardPresenter.OpenConversionAfterDelayTime");
  EXPECT_EQ(r.Paths(), Strings{"AddPlayerDiamond"});  // the apparel's value, no "AddTreasureAward"
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","AddDiamond":15,"ActionID":0})");
  r.Answer();
  // As with other currency grants, the callback waits for the account read that follows the first
  // answer.
  EXPECT_EQ(acquiredCount, 0);
  r.Answer(CurrencyRig::Balances(0, 15, 0, 0));
  EXPECT_EQ(acquiredCount, 1);
}

TEST_F(AcquiredFixture, ANewApparelIsGrantedToItsCatThenTheSelectedCatsBagIsReadAndTheCardShows) {
  // The overload that takes an id needs the definition to be findable, since the request also
  // carries the apparel's type.
  apparels->Add(ribbon);
  int acquiredCount = 0;
  acquired.RegisterOnIncreasedFinishedEvent([&] { ++acquiredCount; });
  // The 7 is dropped, and TreasureItemCount goes out as 1.
  acquired.AcquiredApparel(4, 10001, 7);  // by id: the amount is not used, and no card
  EXPECT_EQ(
      LastBody(),
      R"({"PlayerID":"p1","TreasureItemType":3,"PetID":4,"ItemType":2,"ItemID":10001,"TreasureItemCount":1})");
  // Both calls are made before the reply: cat 4's bag is read for the ownership check, and the
  // room's hint is looked at.
  EXPECT_EQ(r.recorder->Calls(), (Strings{"UpdatePetApparelBagQueueCommand.Execute(4)",
                                          "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint"}));
  r.recorder->Clear();
  r.Answer(R"({"PlayerID":"p1","Result":true})");
  // Only an accepted grant marks the apparel as new. Here 4 is the cat that received it, 2 the
  // mouth type and 10001 the ribbon.
  EXPECT_EQ(r.recorder->Calls(),
            (Strings{"NewApparelHintStatusHandler.AddNewApparelInData(4,2,10001)",
                     "UpdatePetApparelBagQueueCommand.Execute(0)"}));  // the selected cat's
  EXPECT_EQ(acquiredCount, 1);
  EXPECT_TRUE(acquired.IsLastAwardAccepted());

  r.recorder->Clear();
  acquired.AcquiredApparel(4, ribbon);  // by definition: the card shows before the acquired action
  // Replaces the earlier callback and does not add to it: the count goes from 1 to 2, where two
  // callbacks would make it 3. It may be registered after the request, as it is called only when
  // the answer comes.
  acquired.RegisterOnIncreasedFinishedEvent([&] {
    ++acquiredCount;
    // Registering the button is the last call of a card, so the whole card is up by now.
    EXPECT_EQ(r.recorder->Calls().back(), "SpecialAwardCardPresenter.RegisterOnClickBtn");
  });
  r.Answer(R"({"PlayerID":"p1","Result":true})");
  EXPECT_EQ(acquiredCount, 2);
}

TEST_F(AcquiredFixture, ARefusedApparelIsLoggedAndToldWithNoCardNorMarkAndStillAnswers) {
  int acquiredCount = 0;
  acquired.RegisterOnIncreasedFinishedEvent([&] { ++acquiredCount; });
  acquired.AcquiredApparel(4, ribbon);
  // Drops the bag read and hint check made before the request, so that the empty log below speaks
  // only of what the refusal caused.
  r.recorder->Clear();
  r.Answer(R"({"PlayerID":"p1","Result":false})");
  // The callback does not mean success; a caller has to ask IsLastAwardAccepted for that.
  EXPECT_EQ(acquiredCount, 1);
  EXPECT_FALSE(acquired.IsLastAwardAccepted());
  EXPECT_TRUE(r.recorder->Calls().empty());  // no card, no new-apparel mark, no bag refresh
  EXPECT_EQ(
      r.rig.log->Count(Logging::LogLevelEnum::Error, "AddTreasureAward refused apparel 10001 for pet 4"), 1);
  EXPECT_TRUE(tipView->shown);
  // The title is the text key itself, as no texts are loaded.
  EXPECT_EQ(tipView->title, "AddApparelAwardFailed");
  acquired.AddCoin(1);  // the next grant starts accepted
  // Checked while the coin request is still unanswered: the flag is reset when a grant starts, not
  // when it succeeds.
  EXPECT_TRUE(acquired.IsLastAwardAccepted());
}

}  // namespace

namespace {

using namespace GameLogic::PetRoomSystem;

TEST(CommonAwardToolBoxTest, EachKindHasItsPictureAndRarityCardAndThePassGrantIsHandedOn) {
  Engine::Runtime runtime;
  auto* payments = runtime.CreateObject("Payments").AddComponent<GameUI::SpriteWareHouse>();
  // The order follows the currency numbers, from usd at 0 to silver vine at 4. Award kinds count
  // differently, so the parser has to translate: a Coin award is kind 0 but needs the picture at
  // 2.
  payments->SetSprites({Engine::Sprite("usd"), Engine::Sprite("diamond"), Engine::Sprite("coin"),
                        Engine::Sprite("yarn"), Engine::Sprite("silver vine")});
  auto pets = std::make_shared<PetInfoTable>();
  // Star4 for the cat and Star3 for the ribbon differ from each other and from the default of
  // Star1, so a mixed-up lookup would show.
  pets->Add({3, 0, 0, 0, PetRarity::Star4, 25});
  auto externals = ShippedPetExternalSettings();
  auto finder =
      std::make_shared<PetInfoFinder>(pets, std::make_shared<PetExternalSettingTable>(externals),
                                      std::make_shared<GameFramework::LocalizationTextHandler>(nullptr));
  auto apparels = std::make_shared<TestSupport::FakePetApparelInfoFinder>();
  apparels->Add({10001, GameLogic::ApparelSystem::ApparelType::Mouth, "Ribbon", Engine::Sprite("RibbonIcon"),
                 GameUI::CurrencyType::Diamond, 15, GameLogic::ApparelSystem::ApparelRarity::Star3});
  auto facilities = std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>();
  facilities->Add({6, "TowerName", Engine::Sprite("TowerIcon"), {}});
  GameLogic::IAPSystem::DrawGoodsSetting machine;
  machine.DrawGoodsId = 9;
  machine.ProductIcon = Engine::Sprite("GoodsIcon");
  auto goods = std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
      std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{machine});
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  CommonAwardToolBox box(
      std::make_shared<CommonAwardTypeParser>(),
      std::make_shared<CommonAwardSpriteParser>(
          Engine::ComponentHandle<GameUI::SpriteWareHouse>(payments).Share(), finder, apparels, facilities,
          goods),
      std::make_shared<CommonAwardCardSettingParser>(
          std::make_shared<PetRaritySettingTable>(ShippedPetRaritySettings()), finder, apparels),
      std::make_shared<TestSupport::FakeSeasonPassAwardCommandPattern>(recorder));

  // Cats and apparel take their rarity from their own data, and the other kinds use Star1.
  // Currencies ignore the award id, as Yarn with id 5 shows. The cat's expected picture is asked
  // of the finder, so the test does not depend on a sprite's name. Special has a sprite without a
  // name.
  struct Case {
    CommonAwardType type;
    int awardId;
    std::string sprite;
    PetRarity rarity;
  } cases[] = {
      {CommonAwardType::Coin, 0, "coin", PetRarity::Star1},
      {CommonAwardType::Diamond, 0, "diamond", PetRarity::Star1},
      {CommonAwardType::Yarn, 5, "yarn", PetRarity::Star1},
      {CommonAwardType::SilverVile, 0, "silver vine", PetRarity::Star1},
      {CommonAwardType::Pet, 3, finder->FindSittingIcon(3).Name(), PetRarity::Star4},
      {CommonAwardType::Apparel, 10001, "RibbonIcon", PetRarity::Star3},
      {CommonAwardType::Facility, 6, "TowerIcon", PetRarity::Star1},
      {CommonAwardType::GaSha, 9, "GoodsIcon", PetRarity::Star1},
      {CommonAwardType::Special, 1, "", PetRarity::Star1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box.GetAwardSprite(c.type, c.awardId).Name(), c.sprite) << static_cast<int>(c.type);
    EXPECT_EQ(box.GetRaritySetting(c.type, c.awardId).Rarity, c.rarity) << static_cast<int>(c.type);
  }
  EXPECT_EQ(box.ConvertTextToType("G"), CommonAwardType::GaSha);
  // The kinds run from 0 to 8, so 9 is the first value above them and -1 the first below. Both
  // must throw and not fall back to a default as the text parser does.
  EXPECT_THROW(box.GetAwardSprite(static_cast<CommonAwardType>(9), 0),
               GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(box.GetRaritySetting(static_cast<CommonAwardType>(-1), 0),
               GameFramework::ArgumentOutOfRangeException);

  // Recorded as (4,3,0): 4 is the number of the Pet kind, followed by the last two values of the
  // award.
  box.ExecuteSeasonPass({CommonAwardType::Pet, 2, true, 3, 0});
  EXPECT_EQ(recorder->Calls(), std::vector<std::string>{"SeasonPassAwardCommandPattern.Execute(4,3,0)"});
}

}  // namespace

namespace {

using namespace GameLogic::PetRoomSystem;
using CurrencyTest::CurrencyRig;
using Strings = std::vector<std::string>;

TEST_F(GrantFixture, ACurrencyGrantOpensTheGainTipAfterTheRefreshAndAFacilityShowsItsCard) {
  Engine::Runtime runtime;
  auto* payments = runtime.CreateObject("Payments").AddComponent<GameUI::SpriteWareHouse>();
  payments->SetSprites({Engine::Sprite("usd"), Engine::Sprite("diamond"), Engine::Sprite("coin"),
                        Engine::Sprite("yarn"), Engine::Sprite("silver vine")});
  auto tipView = std::make_shared<TestSupport::FakeMileStoneTipView>(r.recorder);
  // The tip presenter and the currency handler meet only here: the processor fills the tip, sends
  // the grant and opens the tip when the handler has finished.
  CurrencyAwardProcessor currency(std::make_shared<GainAwardTipPresenter>(tipView), CurrencyHandler(),
                                  Engine::ComponentHandle<GameUI::SpriteWareHouse>(payments).Share());
  currency.AddCurrency(GameUI::CurrencyType::Yarn, 8);
  // The amount and picture are set at once, but the tip itself stays closed.
  EXPECT_EQ(r.recorder->Calls(), (Strings{"MileStoneTipView.SetAwardStatus(8,yarn)"}));
  EXPECT_EQ(r.Paths(), Strings{"AddPlayerYarn"});
  // Answers the grant only. The tip opens after the next answer, when the new balances have
  // arrived.
  r.Answer();
  EXPECT_EQ(r.recorder->Calls().size(), 1u);  // not before the refresh
  r.Answer(CurrencyRig::Balances(0, 0, 8, 0));
  EXPECT_EQ(r.recorder->Calls(),
            (Strings{"MileStoneTipView.SetAwardStatus(8,yarn)", "MileStoneTipView.OpenSuccessHint",
                     "MileStoneTipView.PlayObtainAwardSound", "MileStoneTipView.ShowAnim"}));
  r.recorder->Clear();
  // Leaving plays the button's sound before the closing animation starts.
  tipView->ClickLeaveButton();
  EXPECT_EQ(r.recorder->Calls(),
            (Strings{"MileStoneTipView.PlayClickOkButtonSound", "MileStoneTipView.HideAnim"}));

  auto facilities = std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>();
  facilities->Add({6, "TowerName", Engine::Sprite("TowerIcon"), {}});
  // Uses fakes for the hint and the bag, so that their calls share the card's log and can be put
  // in order with it.
  FacilityAwardProcessor facility(
      r.rig.Make<GameNetwork::AddPlayerSceneObjectCommand>(),
      std::make_shared<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>(
          r.rig.Make<GameNetwork::GetPlayerOwnedFacilityInfoCommand>(), r.account,
          std::make_shared<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoProtocolHolder>()),
      facilities, std::make_shared<GameFramework::LocalizationTextHandler>(nullptr), presenter, r.account,
      std::make_shared<TestSupport::FakeNewFacilityHintHandler>(r.recorder),
      std::make_shared<TestSupport::FakePlayerOwnedFacilityInfoInitializer>(r.recorder));
  r.recorder->Clear();
  facility.AddFacilityAward(6);
  EXPECT_EQ(r.Paths().back(), "AddPlayerSceneObject");
  r.Answer(R"({"PlayerID":"p1","ObjectID":6,"TotalAmount":1})");
  EXPECT_EQ(r.Paths().back(), "GetPlayerOwnedFacilityInfo");
  // Here the new mark waits for both answers, whereas the facade's AddFacility sets it before the
  // first one.
  EXPECT_TRUE(r.recorder->Calls().empty());
  // The reply carries no AmountInfos, and the chain must still run to its end.
  r.Answer(R"({"PlayerID":"p1"})");
  // Marked new and in the bag before its card.
  ASSERT_EQ(r.recorder->Calls().size(), 9u);
  // Two calls come before the card's seven, so each card call sits two places later than in a
  // plain card: Open is at 2 and the sprite at 3.
  EXPECT_EQ(r.recorder->Calls()[0], "NewFacilityHintHandler.WriteNewFacility(6)");
  EXPECT_EQ(r.recorder->Calls()[1], "PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo");
  EXPECT_EQ(r.recorder->Calls()[3], "SpecialAwardCardPresenter.SetAwardSprite(TowerIcon)");
  EXPECT_EQ(r.recorder->Calls()[4], "SpecialAwardCardPresenter.SetAwardName(TowerName)");  // no texts loaded
  // A facility has no rarity, which the card receives as 5.
  EXPECT_EQ(r.recorder->Calls()[5], "SpecialAwardCardPresenter.SetAwardRarity(5)");

  // Switched off, the card stays shut while the grant still goes to the server.
  presenter->SetActive(false);
  // Cleared so that the comparison below covers the second grant alone; the exact list leaves no
  // room for a card call.
  r.recorder->Clear();
  facility.AddFacilityAward(6);
  r.Answer(R"({"PlayerID":"p1","ObjectID":6,"TotalAmount":2})");
  r.Answer(R"({"PlayerID":"p1"})");
  EXPECT_EQ(r.Paths().back(), "GetPlayerOwnedFacilityInfo");
  EXPECT_EQ(r.recorder->Calls(),
            (Strings{"NewFacilityHintHandler.WriteNewFacility(6)",
                     "PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo"}));
}

}  // namespace
