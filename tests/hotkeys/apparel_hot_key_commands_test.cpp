/*
 * Drives two developer commands, one that gives the selected cat apparel and one that draws ten
 * apparels, against real definition tables and fakes that log into one shared recorder. Each test
 * picks a cat, presses the command with Execute and compares the whole log, so the order of calls
 * across different fakes is checked along with their arguments. IsProgressing must be false
 * afterwards, since these fakes leave no step open. The rig's tables are the same for each test; a
 * test that needs other data passes its own table or selects another cat.
 */
#include "ui/hotkeys/developer/apparel_hot_key_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_initializers.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "petslots/select_pet_content.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "support/apparel_fakes.h"
#include "support/call_recorder.h"
#include "support/gacha_rig.h"
#include "support/shop_fakes.h"

namespace {

using namespace GameUI;
namespace Apparel = GameLogic::ApparelSystem;
namespace Shop = GameLogic::IAPSystem;
using Strings = std::vector<std::string>;

struct ApparelCommandRig {
  ApparelCommandRig() {
    selection->SetSelectPetId(3);
    // The definition's id is only a running row number, 0 to 4, and is separate from apparelId,
    // which is the number that shows up in the expected calls.
    int row = 0;
    // The rows are deliberately not grouped by type: the pants come first here but last in the
    // expected calls, so a command that merely walked the table in order would fail.
    for (auto [type, id] : {std::pair{Apparel::ApparelType::Pants, 60001},
                            {Apparel::ApparelType::Head, 10001},
                            {Apparel::ApparelType::Mouth, 30001},
                            {Apparel::ApparelType::Head, 10002},
                            {Apparel::ApparelType::Mouth, 30002}}) {
      Apparel::ApparelDefinition definition;
      definition.id = row++;
      definition.ApparelType = type;
      definition.apparelId = id;
      definitions->AddApparelDefinition(definition);
    }
    // 30001 is kept from this cat, 10002 from another cat only.
    for (auto [pet, mouth, head] : {std::tuple{3, "30001", "-1"}, {4, "-1", "10002"}}) {
      // Both cats get an entry for all six kinds, and "-1" matches no apparel id in the rig, so it
      // keeps nothing back. The mouth list goes in through AddMouseDecoration.
      roomSettings->AddHeadDecoration(pet, head);
      roomSettings->AddEyeDecoration(pet, "-1");
      roomSettings->AddMouseDecoration(pet, mouth);
      roomSettings->AddBodyDecoration(pet, "-1");
      roomSettings->AddCoatClothes(pet, "-1");
      roomSettings->AddPantsClothes(pet, "-1");
    }
  }

  // Every fake a test builds from the rig must be given this same recorder; with one each, the
  // order between the fakes could not be compared.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  std::shared_ptr<Apparel::ApparelDefinitionTable> definitions =
      std::make_shared<Apparel::ApparelDefinitionTable>();
  std::shared_ptr<Apparel::ApparelRoomSettingTable> roomSettings =
      std::make_shared<Apparel::ApparelRoomSettingTable>();
};

// Five definitions go in and four come out for cat 3: 30001 is dropped by its own mouth list,
// while 10002 stays because only cat 4 lists it. The number before each id is the type, so heads
// (0) precede the mouth (2) and the pants (5).
TEST(GetSelectedPetAllApparelHotKeyCommand, AsksForEveryAllowedApparelByTypeMarkedNewThenEndsWithTheChain) {
  ApparelCommandRig r;
  GetSelectedPetAllApparelHotKeyCommand command(
      r.selection, r.definitions, r.roomSettings,
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(r.recorder),
      std::make_shared<TestSupport::FakeGetSelectedPetApparelConditionalCommandTrigger>(r.recorder));
  command.Execute();
  // The new marks must all be made before the list is handed to the trigger, and Request must come
  // last, after the list it sends has been set.
  EXPECT_EQ(
      r.recorder->Calls(),
      (Strings{
          "NewApparelHintStatusHandler.AddNewApparelInData(3,0,10001)",
          "NewApparelHintStatusHandler.AddNewApparelInData(3,0,10002)",
          "NewApparelHintStatusHandler.AddNewApparelInData(3,2,30002)",
          "NewApparelHintStatusHandler.AddNewApparelInData(3,5,60001)",
          "GetSelectedPetApparelConditionalCommandTrigger.IncreasePlayerPetApparel(0:10001,0:10002,2:30002,"
          "5:60001)",
          "GetSelectedPetApparelConditionalCommandTrigger.Request"}));
  EXPECT_FALSE(command.IsProgressing()) << "ended with the chain";
}

// An empty table gives no marks, yet the trigger still gets its list and its Request. Skipping the
// request for an empty list would change this contract, because the command ends through the
// trigger.
TEST(GetSelectedPetAllApparelHotKeyCommand, WithNoDefinitionsSendsAnEmptyListAndStillEnds) {
  ApparelCommandRig r;
  GetSelectedPetAllApparelHotKeyCommand command(
      r.selection, std::make_shared<Apparel::ApparelDefinitionTable>(), r.roomSettings,
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(r.recorder),
      std::make_shared<TestSupport::FakeGetSelectedPetApparelConditionalCommandTrigger>(r.recorder));
  command.Execute();
  EXPECT_EQ(r.recorder->Calls(),
            (Strings{"GetSelectedPetApparelConditionalCommandTrigger.IncreasePlayerPetApparel()",
                     "GetSelectedPetApparelConditionalCommandTrigger.Request"}));
  EXPECT_FALSE(command.IsProgressing());
}

// Of ten draws two are new, which leaves 10 - 2 = 8 repeats, and 8 x 5 gives the 40 coins in the
// expected text.
TEST(DrawTenApparelsHotKeyCommand, RefreshesTheSelectedCatsBagThenSendsTenDiamondApparelDraws) {
  struct Case {
    int selectedPet;
    bool goodsListed;
    const char* sent;  // nullptr: nothing sent
  };
  // The promise weights give 10101, the ten-draw weights 10102: one new of each, eight repeats worth 5 coins.
  for (const Case& c : {Case{2, true, "pet 2, apparels [10101,10102], coins 40, diamonds 0"},
                        // A missing machine setting is logged and the command ends without a draw.
                        Case{5, false, nullptr}}) {
    // Both rigs are rebuilt for each case, so neither the recorded calls nor the bag contents
    // carry over.
    ApparelCommandRig r;
    TestSupport::GaShaPonRig gacha;
    gacha.AddApparel(10101, 0, 0, 1);
    gacha.AddApparel(10102, 0, 1, 0);
    r.selection->SetSelectPetId(c.selectedPet);
    // The unlisted case still has one row, 11002, so what it lacks is the row 11001 and not a
    // filled table. With a single row front and back are the same element, which is why 11001 is
    // written only when there are two.
    std::vector<Shop::DrawGoodsSetting> settings(c.goodsListed ? 2 : 1);
    settings.back().DrawGoodsId = 11002;
    if (c.goodsListed) settings.front().DrawGoodsId = 11001;
    auto goods = std::make_shared<Shop::DrawGoodsSettingTable>(std::move(settings));
    DrawTenApparelsHotKeyCommand command(
        r.selection, std::make_shared<TestSupport::FakeUpdatePetApparelBagQueueCommand>(r.recorder), goods,
        gacha.processor, std::make_shared<TestSupport::FakePurchaseDrawApparelProtocolSender>(r.recorder));
    command.Execute();
    // The bag refresh is expected in both cases, because it comes before the goods are looked up.
    Strings expected{"UpdatePetApparelBagQueueCommand.Execute(" + std::to_string(c.selectedPet) + ")"};
    if (c.sent != nullptr)
      expected.push_back(std::string("PurchaseDrawApparelProtocolSender.SendProtocol(") + c.sent + ")");
    EXPECT_EQ(r.recorder->Calls(), expected);
    EXPECT_FALSE(command.IsProgressing()) << "ended with the sender";
    // A second press runs again: nothing was left open.
    command.Execute();
    // Only the number of calls is compared: 2 x 2 = 4 when the draw is sent, 2 x 1 = 2 when it is
    // not.
    EXPECT_EQ(r.recorder->Calls().size(), 2 * expected.size());
  }
}

}  // namespace
