#include "ui/hotkeys/developer/apparel_hot_key_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_initializers.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "framework/call_recorder.h"
#include "petslots/select_pet_content.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gasha_pon_draw_stand_ins.h"
#include "support/apparel_fakes.h"
#include "support/shop_fakes.h"

namespace {

using namespace GameUI;
namespace Apparel = GameLogic::ApparelSystem;
namespace Shop = GameLogic::IAPSystem;
using Strings = std::vector<std::string>;

struct ApparelCommandRig {
  ApparelCommandRig() {
    selection->SetSelectPetId(3);
    for (auto [type, id] : {std::pair{Apparel::ApparelType::Type5, 601},
                            {Apparel::ApparelType::Type0, 101},
                            {Apparel::ApparelType::Type2, 301},
                            {Apparel::ApparelType::Type0, 102},
                            {Apparel::ApparelType::Type2, 302}})
      definitions->Add(type, id);
    roomSettings->Disable(3, 301);  // kept from this cat
    roomSettings->Disable(4, 102);  // kept from another cat only
  }

  std::shared_ptr<GameFramework::CallRecorder> recorder = std::make_shared<GameFramework::CallRecorder>();
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  std::shared_ptr<Apparel::ApparelDefinitionTable> definitions =
      std::make_shared<Apparel::ApparelDefinitionTable>();
  std::shared_ptr<Apparel::ApparelRoomSettingTable> roomSettings =
      std::make_shared<Apparel::ApparelRoomSettingTable>();
};

TEST(GetSelectedPetAllApparelHotKeyCommand, AsksForEveryAllowedApparelByTypeMarkedNewThenEndsWithTheChain) {
  ApparelCommandRig r;
  GetSelectedPetAllApparelHotKeyCommand command(
      r.selection, r.definitions, r.roomSettings,
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(r.recorder),
      std::make_shared<TestSupport::FakeGetSelectedPetApparelConditionalCommandTrigger>(r.recorder));
  command.Execute();
  EXPECT_EQ(
      r.recorder->Calls(),
      (Strings{
          "NewApparelHintStatusHandler.AddNewApparelInData(3,0,101)",
          "NewApparelHintStatusHandler.AddNewApparelInData(3,0,102)",
          "NewApparelHintStatusHandler.AddNewApparelInData(3,2,302)",
          "NewApparelHintStatusHandler.AddNewApparelInData(3,5,601)",
          "GetSelectedPetApparelConditionalCommandTrigger.IncreasePlayerPetApparel(0:101,0:102,2:302,5:601)",
          "GetSelectedPetApparelConditionalCommandTrigger.Request"}));
  EXPECT_FALSE(command.IsProgressing()) << "ended with the chain";
}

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

TEST(DrawTenApparelsHotKeyCommand, RefreshesTheSelectedCatsBagThenSendsTenDiamondApparelDraws) {
  struct Case {
    int selectedPet;
    bool goodsListed;
    const char* sent;
  };
  for (const Case& c : {Case{2, true, "goods 11001, pet 2, 10 times, type 0"},
                        // A missing goods row sends the table's blank setting, as the gacha would.
                        Case{5, false, "goods 0, pet 5, 10 times, type 0"}}) {
    ApparelCommandRig r;
    r.selection->SetSelectPetId(c.selectedPet);
    auto goods = std::make_shared<Shop::DrawGoodsSettingTable>();
    if (c.goodsListed) goods->Add({11001, {}});
    goods->Add({11002, {}});
    DrawTenApparelsHotKeyCommand command(
        r.selection, std::make_shared<TestSupport::FakeUpdatePetApparelBagQueueCommand>(r.recorder), goods,
        std::make_shared<Shop::GaShaPonDataProcessor>(),
        std::make_shared<TestSupport::FakePurchaseDrawApparelProtocolSender>(r.recorder));
    command.Execute();
    EXPECT_EQ(r.recorder->Calls(),
              (Strings{"UpdatePetApparelBagQueueCommand.Execute(" + std::to_string(c.selectedPet) + ")",
                       std::string("PurchaseDrawApparelProtocolSender.SendProtocol(") + c.sent + ")"}));
    EXPECT_FALSE(command.IsProgressing()) << "ended with the sender";
    // A second press runs again: nothing was left open.
    command.Execute();
    EXPECT_EQ(r.recorder->Calls().size(), 4u);
  }
}

}  // namespace
